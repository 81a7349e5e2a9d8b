/*
 * Tells trusted proxies from other connections by comparing address text, so both sides must be in
 * the one form that Normalised() gives. The constructor puts the configured proxies in that form;
 * a caller has to do the same with a connection's address before asking.
 */
#include "Http/ClientAddresses.h"

#include <boost/asio/ip/address.hpp>

namespace Quillory::Server {

ClientAddresses::ClientAddresses(const std::vector<std::string>& trustedProxies) {
    // An entry that is no IP address, such as a host name, is skipped without an error.
    for (const std::string& proxy : trustedProxies)
        if (auto address = Normalised(proxy))
            m_trustedProxies.insert(*address);
}

bool ClientAddresses::IsTrustedProxy(const std::string& connectionAddress) const {
    return m_trustedProxies.contains(connectionAddress);
}

std::string ClientAddresses::ClientOf(const std::string& connectionAddress,
                                      std::string_view forwardedFor) const {
    if (!IsTrustedProxy(connectionAddress))
        return connectionAddress;
    // Without a comma find() gives npos and the whole text is taken. An empty first entry is no
    // address, so the connection's own is returned.
    std::string_view first = forwardedFor.substr(0, forwardedFor.find(','));
    while (!first.empty() && (first.front() == ' ' || first.front() == '\t'))
        first.remove_prefix(1);
    while (!first.empty() && (first.back() == ' ' || first.back() == '\t'))
        first.remove_suffix(1);
    return Normalised(first).value_or(connectionAddress);
}

std::optional<std::string> ClientAddresses::Normalised(std::string_view text) {
    boost::system::error_code error;
    boost::asio::ip::address address = boost::asio::ip::make_address(std::string(text), error);
    if (error)
        return std::nullopt;
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    return address.to_string();
}

} // namespace Quillory::Server
