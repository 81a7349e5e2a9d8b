#pragma once
// Percent-encoding as URIs write data: every byte except the unreserved characters (letters
// A–Z and a–z, digits, '-', '.', '_', '~') and those of alsoKept becomes %XX (upper-case hex).
#include <string>
#include <string_view>

namespace Engine {

std::string PercentEncode(std::string_view text, std::string_view alsoKept = {});

} // namespace Engine
