#pragma once
// Player names as the leaderboard shows them to other players. A name may hold letters, marks,
// digits, punctuation, symbols and spaces of any script, but nothing that is not seen and
// changes how the text around it shows: no control characters (NUL and line breaks among
// them, and the line and paragraph separators), no marks, embeddings, overrides or isolates of
// the writing direction (U+061C, U+200E, U+200F, U+202A–U+202E, U+2066–U+2069), and no
// zero-width characters (U+200B–U+200D, U+2060, U+FEFF).
#include <string>
#include <string_view>

namespace Tessivar::Utils {

class DisplayName {
public:
    // Well-formed UTF-8 without any such character.
    static bool IsAcceptable(std::string_view name);
    // The name without those characters and without what is not well-formed UTF-8.
    static std::string Stripped(std::string_view name);
};

} // namespace Tessivar::Utils
