#pragma once
// Lays rich-text runs out in lines: words wrap at spaces and line breaks, a word never breaks
// inside, each line is aligned within the given width. Works in the pixels of the canvas scale
// it is given (so pieces are shaped and rasterised at the size they are shown) and reports in
// canvas units, in a block whose origin is its top left with y down.
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/RichText.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextLayoutSettings {
    Font* font = nullptr;
    float fontSize = 36;
    float scale = 1; // pixels per canvas unit
    bool bold = false;
    bool wrap = true;
    float width = 0;       // canvas units: the wrapping and alignment width
    float lineSpacing = 1; // times the font's line height
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    Color color = Color::White(); // of text without a colour tag
};

struct TextLayoutResult {
    struct Piece {
        TTF_Font* face = nullptr;
        std::string text;
        Rect rect; // block space: top left origin, y down
        Color color;
    };
    struct Bar {
        Rect rect;
        Color color;
    };
    struct Sprite {
        std::string name;
        Rect rect;
        Color color;
    };
    std::vector<Piece> pieces; // visible pieces only: transparent runs leave a gap
    std::vector<Bar> bars;     // underlines
    std::vector<Sprite> sprites;
    float width = 0;      // the widest line
    float height = 0;     // all lines
    float widestWord = 0; // what wrapping cannot make narrower
    int lineCount = 0;
};

class TextLayout {
public:
    static TextLayoutResult Run(const std::vector<RichTextRun>& runs,
                                const TextLayoutSettings& settings);
};

} // namespace Engine
