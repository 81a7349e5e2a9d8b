#pragma once
// The target of a request, decoded: its path, and the parameters of its query in their order.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillory::Server {

struct RequestTarget {
    std::string path;
    std::vector<std::pair<std::string, std::string>> parameters;

    // The value of the first parameter of that name; none when there is none.
    const std::string* Parameter(std::string_view name) const;

    // None, with the reason in `why`, when the target is not a path from "/", a "%" is not
    // followed by two hexadecimal digits, or a parameter's name or value is not UTF-8.
    static std::optional<RequestTarget> Parse(std::string_view target, std::string& why);
};

} // namespace Quillory::Server
