#pragma once
// UTF-8 as it comes from outside (URLs, stored documents, other players), read strictly: cut or
// overlong sequences, surrogates and code points past U+10FFFF are not well formed.
#include <cstddef>
#include <string_view>

namespace Engine {

class Utf8 {
public:
    // Length of the well-formed sequence that starts at text[at]; 0 when there is none.
    static std::size_t SequenceLength(std::string_view text, std::size_t at);
    // The code point of the well-formed sequence of that length at text[at].
    static char32_t CodePoint(std::string_view text, std::size_t at, std::size_t length);
    static bool IsWellFormed(std::string_view text);
};

} // namespace Engine
