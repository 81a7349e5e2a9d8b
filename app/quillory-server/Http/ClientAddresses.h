#pragma once
// Who a request comes from. A connection from a trusted proxy (a reverse proxy in front of the
// servers, which must set X-Forwarded-For rather than add to what the client sent) names its
// client: the first entry of X-Forwarded-For, when that is an address. Any other connection,
// and a proxy's without such an entry, is its own client.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Quillory::Server {

class ClientAddresses {
public:
    explicit ClientAddresses(const std::vector<std::string>& trustedProxies);

    bool IsTrustedProxy(const std::string& connectionAddress) const;
    std::string ClientOf(const std::string& connectionAddress, std::string_view forwardedFor) const;

    // The address in its usual text form (an IPv4-mapped IPv6 address as IPv4); none when the
    // text is no IP address.
    static std::optional<std::string> Normalised(std::string_view text);

private:
    std::set<std::string> m_trustedProxies;
};

} // namespace Quillory::Server
