/*
 * Lays out styled runs in three passes that must follow in this order. Tokenize cuts the runs into
 * words, spaces, newlines and sprites and measures them, BreakLines gives the items a line and an
 * x, and Emit turns the placed ones into text pieces, sprites and underline bars. All the work is
 * in pixels at the scaled font size; Emit divides by the scale at the end. Items point into the
 * caller's runs, so those must stay unchanged until the result is built.
 */
#include "Engine/UI/TextLayout.h"

#include "Engine/Render/TextAtlas.h"
#include "Engine/UI/Font.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// One code point from UTF-8 at i (advancing i); malformed bytes read as themselves.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    // Needs i to be inside the string. The high bits of the first byte tell the length of the
    // sequence.
    unsigned char c = static_cast<unsigned char>(s[i]);
    int length = c < 0x80           ? 1
                 : (c >> 5) == 0x6  ? 2
                 : (c >> 4) == 0xE  ? 3
                 : (c >> 3) == 0x1E ? 4
                                    : 1;
    // A sequence cut off by the end of the string is read as one byte, so nothing past the end is
    // touched.
    if (i + length > s.size())
        length = 1;
    // The shift leaves the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. C3 A9 becomes 3 << 6 | 0x29 = 0xE9.
    char32_t cp = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += length;
    return cp;
}

enum class ItemKind { Word, Space, Newline, Sprite };

// A stretch of a word drawn with a single face.
struct Segment {
    TTF_Font* face;
    std::string text;
    float width; // pixels
};

// A line of -1 means not placed, and Emit skips such items. x counts from the line's start, before
// alignment.
struct Item {
    ItemKind kind;
    const RichTextRun* run;
    std::vector<Segment> segments; // words
    float width = 0;               // pixels
    float x = 0;                   // placed position, pixels
    int line = -1;
};

class Builder {
public:
    Builder(const TextLayoutSettings& s) : m_s(s) {
        // Emit divides by the scale, so zero, negative and non-finite values are replaced by 1.
        m_scale = s.scale > 0 && std::isfinite(s.scale) ? s.scale : 1;
        float size = std::isfinite(s.fontSize) ? s.fontSize : 0;
        // A font size of 14 at scale 1.5 gives 21 pixels. The clamp keeps a zero or huge size
        // within what is asked of the font.
        m_px = std::clamp(int(std::lround(size * m_scale)), 1, 2048);
        TTF_Font* face = s.font ? s.font->Face(s.bold, m_px) : nullptr;
        if (face) {
            m_ascent = float(TTF_FontAscent(face));
            m_lineHeight = float(TTF_FontLineSkip(face));
            m_fontHeight = float(TTF_FontHeight(face));
        } else {
            // Without a face the metrics are estimated from the pixel size, so layout still gives
            // usable boxes.
            m_ascent = m_px * 0.8f;
            m_lineHeight = m_fontHeight = m_px * 1.2f;
        }
        // Only the distance between lines is stretched, not the glyph height. A negative spacing
        // counts as 0, which puts all lines on top of each other.
        m_lineHeight *= std::isfinite(s.lineSpacing) ? std::max(s.lineSpacing, 0.0f) : 1;
    }

    TextLayoutResult Build(const std::vector<RichTextRun>& runs) {
        for (const auto& run : runs)
            Tokenize(run);
        BreakLines();
        return Emit();
    }

private:
    bool Bold(const RichTextRun& run) const { return m_s.bold || run.bold; }

    TTF_Font* FaceFor(char32_t cp, const RichTextRun& run) const {
        return m_s.font ? m_s.font->FaceFor(cp, Bold(run), m_px) : nullptr;
    }

    float Measure(TTF_Font* face, const std::string& text) const {
        if (!face)
            return m_px * 0.5f * float(text.size()); // no font at all: an estimate
        return float(TextAtlas::Shared().Width(face, text));
    }

    void Tokenize(const RichTextRun& run) {
        if (!run.sprite.empty()) {
            Item item{ItemKind::Sprite, &run, {}};
            // The sprite's box is square, and Emit uses this width as its height too.
            item.width = m_fontHeight * 0.9f;
            m_items.push_back(std::move(item));
            return;
        }
        const std::string& t = run.text;
        std::size_t i = 0;
        while (i < t.size()) {
            std::size_t start = i;
            char32_t cp = NextCodePoint(t, i);
            if (cp == '\n') {
                m_items.push_back({ItemKind::Newline, &run, {}});
                continue;
            }
            if (cp == ' ' || cp == '\t' || cp == '\r') {
                // Dropped, so "\r\n" makes one line break.
                if (cp == '\r')
                    continue;
                Item item{ItemKind::Space, &run, {}};
                // A tab is as wide as one space.
                item.width = Measure(FaceFor(' ', run), " ");
                m_items.push_back(std::move(item));
                continue;
            }
            // A word of this run: segments cut where the face changes (fallback letters).
            Item word{ItemKind::Word, &run, {}};
            std::size_t segmentStart = start;
            TTF_Font* face = FaceFor(cp, run);
            for (;;) {
                // The letter is read ahead with its own index, and i moves only once the letter
                // belongs to the word. A space or newline that ends the word is thus left for the
                // outer loop.
                std::size_t next = i;
                if (next >= t.size())
                    break;
                char32_t c = NextCodePoint(t, next);
                if (c == '\n' || c == ' ' || c == '\t' || c == '\r')
                    break;
                TTF_Font* f = FaceFor(c, run);
                if (f != face) {
                    word.segments.push_back({face, t.substr(segmentStart, i - segmentStart), 0});
                    segmentStart = i;
                    face = f;
                }
                i = next;
            }
            // The last segment is still open when the loop ends. A word also ends with its run, so
            // a word with one bold letter becomes several items, which BreakLines keeps together.
            word.segments.push_back({face, t.substr(segmentStart, i - segmentStart), 0});
            for (auto& seg : word.segments) {
                seg.width = Measure(seg.face, seg.text);
                word.width += seg.width;
            }
            m_items.push_back(std::move(word));
        }
    }

    void BreakLines() {
        float limit = m_s.width * m_scale;
        bool wrap = m_s.wrap && std::isfinite(limit);
        float x = 0;
        int line = 0;
        std::vector<Item*> spaces; // waiting between the last word and the next
        std::size_t i = 0;
        while (i < m_items.size()) {
            Item& item = m_items[i];
            if (item.kind == ItemKind::Newline) {
                // A newline belongs to the line it ends, so "a\n" has two lines. Spaces waiting
                // before it are never placed.
                item.line = line++;
                x = 0;
                spaces.clear();
                ++i;
                continue;
            }
            if (item.kind == ItemKind::Space) {
                spaces.push_back(&item);
                ++i;
                continue;
            }
            // A glued group: words and sprites with no space between them.
            std::size_t end = i;
            // The group is measured as a whole before any of it is placed, so a style change
            // inside a word cannot become a line break.
            float width = 0;
            while (end < m_items.size() &&
                   (m_items[end].kind == ItemKind::Word || m_items[end].kind == ItemKind::Sprite))
                width += m_items[end++].width;
            m_widestWord = std::max(m_widestWord, width);
            float spaceWidth = 0;
            for (Item* s : spaces)
                spaceWidth += s->width;
            // With a limit of 100, x at 70, a space of 5 and a word of 30, the sum of 105 starts a
            // new line and the space is dropped. At x = 0 nothing wraps: a group wider than the
            // limit stays whole and overflows, and leading spaces are placed as an indent.
            if (wrap && x > 0 && x + spaceWidth + width > limit + 0.01f) {
                ++line;
                x = 0;
            } else {
                for (Item* s : spaces) {
                    s->x = x;
                    s->line = line;
                    x += s->width;
                }
            }
            spaces.clear();
            for (; i < end; ++i) {
                m_items[i].x = x;
                m_items[i].line = line;
                x += m_items[i].width;
            }
        }
        // Text of spaces alone counts as one line, of width 0.
        m_lineCount = m_items.empty() ? 0 : line + 1;
        m_lineWidths.assign(m_lineCount, 0);
        // A line's width runs to the end of its last word or sprite, so trailing spaces do not
        // shift centred or right-aligned text.
        for (const Item& item : m_items)
            if (item.line >= 0 && item.kind != ItemKind::Newline && item.kind != ItemKind::Space)
                m_lineWidths[item.line] = std::max(m_lineWidths[item.line], item.x + item.width);
    }

    Color TextColor(const RichTextRun& run) const {
        // The default colour is taken as opaque, while a colour from a tag keeps its own alpha. An
        // alpha tag overrides both.
        Color c = run.color ? *run.color : m_s.color.WithAlpha(1);
        if (run.alpha)
            c.a = *run.alpha;
        return c;
    }

    TextLayoutResult Emit() {
        TextLayoutResult r;
        float k = 1 / m_scale;
        float widest = 0;
        for (float w : m_lineWidths)
            widest = std::max(widest, w);
        // At least the widest line, so overflowing text never gets a negative offset. A line of
        // 120 in a width of 200 is moved by 40 when centred.
        float alignWidth = std::max(m_s.width * m_scale, widest);
        float share = m_s.alignment == HorizontalAlignment::Left     ? 0
                      : m_s.alignment == HorizontalAlignment::Center ? 0.5f
                                                                     : 1;
        auto offset = [&](int line) { return (alignWidth - m_lineWidths[line]) * share; };
        // Below the baseline by 12% of the pixel size, 2.4 pixels at size 20, and by at least one
        // pixel.
        float underlineY = m_ascent + std::max(1.0f, m_px * 0.12f);
        float thickness = std::max(1.0f, std::round(m_px / 14.0f));
        for (const Item& item : m_items) {
            if (item.line < 0 || item.kind == ItemKind::Newline)
                continue;
            float x = offset(item.line) + item.x, top = item.line * m_lineHeight;
            const RichTextRun& run = *item.run;
            Color color = TextColor(run);
            // Fully transparent words yield no piece, though their underline is still handled
            // below.
            if (item.kind == ItemKind::Word && color.a > 0) {
                float sx = x;
                for (const auto& seg : item.segments) {
                    r.pieces.push_back({seg.face,
                                        seg.text,
                                        {sx * k, top * k, seg.width * k, m_fontHeight * k},
                                        color});
                    sx += seg.width;
                }
            }
            if (item.kind == ItemKind::Sprite) {
                float h = item.width;
                // Centred in the line's height. The text colour does not tint the picture; just
                // the run's alpha applies.
                r.sprites.push_back({run.sprite,
                                     {x * k, (top + (m_lineHeight - h) / 2) * k, h * k, h * k},
                                     Color::White().WithAlpha(run.alpha.value_or(1))});
            }
            // Only spaces between words are ever placed, so underlines never trail.
            if (run.underline && item.width > 0) {
                Color c = run.underlineColor ? *run.underlineColor : color;
                Rect bar{x * k, (top + underlineY) * k, item.width * k, thickness * k};
                // A bar that continues the previous one in the same colour and at the same height
                // extends it, so an underlined phrase gets one bar across its words and spaces.
                // The tolerances absorb rounding from the scaling.
                if (!r.bars.empty() && r.bars.back().color == c &&
                    std::abs(r.bars.back().rect.y - bar.y) < 1e-4f &&
                    std::abs(r.bars.back().rect.x + r.bars.back().rect.width - bar.x) < 1e-3f)
                    r.bars.back().rect.width += bar.width;
                else
                    r.bars.push_back({bar, c});
            }
        }
        // Measured from the lines and not from the width asked for, so it can be smaller or larger
        // than that.
        r.width = widest * k;
        // The last line counts its glyph height, not its line gap, so one line centres by its
        // letters.
        r.height = m_lineCount > 0 ? ((m_lineCount - 1) * m_lineHeight + m_fontHeight) * k : 0;
        r.widestWord = m_widestWord * k;
        r.lineCount = m_lineCount;
        return r;
    }

    // Held by reference: the settings must outlive the builder, which Run ensures by finishing
    // within one expression.
    const TextLayoutSettings& m_s;
    float m_scale = 1;
    int m_px = 1;
    float m_ascent = 0, m_lineHeight = 0, m_fontHeight = 0;
    std::vector<Item> m_items;
    std::vector<float> m_lineWidths;
    float m_widestWord = 0;
    int m_lineCount = 0;
};

} // namespace

TextLayoutResult TextLayout::Run(const std::vector<RichTextRun>& runs,
                                 const TextLayoutSettings& settings) {
    return Builder(settings).Build(runs);
}

} // namespace Engine
