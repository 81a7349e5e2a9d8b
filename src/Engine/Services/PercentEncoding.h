#pragma once
// Percent-encoding as URIs write data: every byte except the unreserved characters (letters
// A–Z and a–z, digits, '-', '.', '_', '~') and those of alsoKept becomes %XX (upper-case hex).
// Decoding turns every %XX (either case) back into its byte, and "+" into a space where a query
// is decoded as a form.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

std::string PercentEncode(std::string_view text, std::string_view alsoKept = {});
// None when a "%" is not followed by two hexadecimal digits.
std::optional<std::string> PercentDecode(std::string_view text, bool plusIsSpace = false);

} // namespace Engine
