#pragma once
// The rich-text tags of labels, parsed into runs of uniformly styled text:
//
//   <b>…</b>                       bold
//   <color=#RRGGBBAA>…</color>     text colour (#RRGGBB is opaque)
//   <u>…</u>, <u color=#RRGGBBAA>  underline, in the text's colour or its own
//   <alpha=#AA>                    text alpha from here on (not the underline's)
//   <sprite name="…">              an inline picture
//
// Tags nest. Anything that is not one of these tags, or a closing tag with nothing open, is
// kept as plain text, so a malformed tag is shown rather than lost.
#include "Engine/Math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RichTextRun {
    std::string text; // UTF-8; empty for a sprite
    bool bold = false;
    std::optional<Color> color;
    std::optional<float> alpha;
    bool underline = false;
    std::optional<Color> underlineColor; // none: the text's colour
    std::string sprite;                  // the sprite's name for an inline sprite

    bool SameStyle(const RichTextRun& o) const {
        return bold == o.bold && color == o.color && alpha == o.alpha && underline == o.underline &&
               underlineColor == o.underlineColor;
    }
};

class RichText {
public:
    static std::vector<RichTextRun> Parse(std::string_view text);
    // The text as one plain run (rich text off).
    static std::vector<RichTextRun> Plain(std::string_view text);
    // #RRGGBB or #RRGGBBAA (case-insensitive); none when malformed.
    static std::optional<Color> ParseHexColor(std::string_view hex);
};

} // namespace Engine
