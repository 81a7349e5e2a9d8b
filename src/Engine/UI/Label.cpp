/*
 * Lays out text lazily and turns the result into quads. Setters call Changed, which drops the
 * cached layout and asks for a new mesh and layout pass. EnsureLayout rebuilds only when the cache
 * is invalid or the width or scale differs, choosing the font size as well when automatic sizing
 * is on. Size and line queries go through ForceUpdate, while PopulateMesh uses the rectangle and
 * scale it is handed. The caches are mutable so that const queries can fill them.
 */
#include "Engine/UI/Label.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Render/TextAtlas.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/InlineSprites.h"
#include "Engine/UI/LayoutSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

Label::Label() : m_font(Font::Get("Lato")) {}

void Label::Changed() {
    m_layoutValid = false;
    SetVerticesDirty();
    if (GetObject())
        LayoutSystem::MarkLayoutForRebuild(Transform());
}

void Label::SetText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    // Parsed runs depend only on the text and the rich flag, so only those two setters clear them;
    // other changes reuse them.
    m_runs.clear();
    Changed();
}

void Label::SetFont(std::shared_ptr<Font> font) {
    m_font = font ? std::move(font) : Font::Get("Lato");
    Changed();
}

void Label::SetFontSize(float size) {
    // Rejects zero, negative, NaN and infinite sizes, leaving the current one in place.
    if (!(size > 0) || !std::isfinite(size))
        return;
    m_fontSize = size;
    Changed();
}

void Label::SetAutoSizing(bool on) {
    m_autoSizing = on;
    Changed();
}

void Label::SetFontSizeRange(float min, float max) {
    if (!(min > 0) || !std::isfinite(min) || !std::isfinite(max))
        return;
    m_sizeMin = min;
    // A maximum below the minimum is raised to it: (20, 10) becomes 20 to 20.
    m_sizeMax = std::max(min, max);
    Changed();
}

void Label::SetBold(bool bold) {
    m_bold = bold;
    Changed();
}

void Label::SetWrapping(bool wrap) {
    m_wrap = wrap;
    Changed();
}

void Label::SetRichText(bool rich) {
    m_rich = rich;
    m_runs.clear();
    Changed();
}

void Label::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    m_alignment = horizontal;
    m_verticalAlignment = vertical;
    Changed();
}

void Label::SetLineSpacing(float lineSpacing) {
    m_lineSpacing = lineSpacing;
    Changed();
}

// Falls back to 1 without an object, a canvas or a positive factor, so the result can be divided
// by.
float Label::CanvasScale() const {
    if (!GetObject())
        return 1;
    auto* canvas = GetComponentInParent<Canvas>();
    return canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
}

TextLayoutResult Label::LayoutAt(float size, float width, float scale, bool wrap) const {
    // Parses on first use after the runs were cleared.
    if (m_runs.empty() && !m_text.empty())
        m_runs = m_rich ? RichText::Parse(m_text) : RichText::Plain(m_text);
    return LayoutAt(m_runs, size, width, scale, wrap);
}

TextLayoutResult Label::LayoutAt(const std::vector<RichTextRun>& runs, float size, float width,
                                 float scale, bool wrap) const {
    TextLayoutSettings s;
    s.font = m_font.get();
    s.fontSize = size;
    s.scale = scale;
    s.bold = m_bold;
    s.wrap = wrap;
    s.width = width;
    s.lineSpacing = m_lineSpacing;
    s.alignment = m_alignment;
    s.color = color;
    return TextLayout::Run(runs, s);
}

// Uses its own plain runs, so the label's parsed text is untouched. Width 0 has no effect on
// wrapping as that is off.
float Label::MeasureWidth(const std::string& plain) const {
    return LayoutAt(RichText::Plain(plain), FontSize(), 0, CanvasScale(), false).width;
}

void Label::EnsureLayout(float width, float scale) const {
    // Besides giving a usable width, this keeps the cache working: NaN never equals itself and
    // would force a new layout on each call.
    if (!std::isfinite(width) || width < 0)
        width = 0;
    if (m_layoutValid && width == m_layoutWidth && scale == m_layoutScale)
        return;
    m_layoutWidth = width;
    m_layoutScale = scale;
    m_layoutValid = true;
    if (!m_autoSizing) {
        m_resolvedSize = m_fontSize;
        m_layout = LayoutAt(m_fontSize, width, scale, m_wrap);
        return;
    }
    // The largest whole size that fits, found by bisection (fitting only gets easier as the
    // size shrinks).
    float height = GetObject() ? Transform().LocalRect().height : 0;
    auto fits = [&](const TextLayoutResult& r) {
        // Wrapping can break lines between words but not inside one, so only the widest word must
        // fit across; the height test covers the rest. The 0.01 absorbs rounding.
        float across = m_wrap ? r.widestWord : r.width;
        return across <= width + 0.01f && r.height <= height + 0.01f;
    };
    // Rounds inwards to whole sizes: 10.5 to 20.7 searches 11 to 20. A range holding no whole
    // size, such as 10.2 to 10.8, becomes just 11.
    int low = int(std::ceil(m_sizeMin)), high = int(std::floor(m_sizeMax));
    high = std::max(high, low);
    m_resolvedSize = float(low);
    m_layout = LayoutAt(float(low), width, scale, m_wrap);
    // Even the smallest size is too big; it is kept and the text overflows.
    if (!fits(m_layout))
        return;
    while (low < high) {
        // Rounds up so that each step makes progress: with low 41 and high 42, rounding down would
        // try 41 again forever. For 10 to 72 the first trial is 41.
        int mid = (low + high + 1) / 2;
        TextLayoutResult trial = LayoutAt(float(mid), width, scale, m_wrap);
        if (fits(trial)) {
            low = mid;
            m_resolvedSize = float(mid);
            m_layout = std::move(trial);
        } else {
            high = mid - 1;
        }
    }
}

void Label::ForceUpdate() const {
    EnsureLayout(GetObject() ? Transform().LocalRect().width : 0, CanvasScale());
}

float Label::FontSize() const {
    if (!m_autoSizing)
        return m_fontSize;
    // The chosen size is known only after a layout.
    ForceUpdate();
    return m_resolvedSize;
}

int Label::LineCount() const {
    ForceUpdate();
    return m_layout.lineCount;
}

// The reference points at the cache, which the next new layout overwrites.
const TextLayoutResult& Label::Layout() const {
    ForceUpdate();
    return m_layout;
}

// Runs a separate unwrapped layout on each call and leaves the cached one alone.
float Label::PreferredWidth() const {
    return LayoutAt(FontSize(), 0, CanvasScale(), false).width;
}

// Depends on the current width, which is why widths must be set before heights are asked for.
float Label::PreferredHeight() const {
    ForceUpdate();
    return m_layout.height;
}

bool Label::MeshIsStale() const {
    // Alpha is left out because DrawTint applies it, so a fade needs no new mesh. A new atlas
    // generation does, since the mesh holds atlas pages and coordinates.
    return !(color.WithAlpha(1) == m_meshColor) ||
           m_meshGeneration != TextAtlas::Shared().Generation();
}

void Label::PopulateMesh(Mesh& mesh, const Rect& rect, float canvasScale) {
    // color is a plain field with no setter to call Changed, and the laid-out pieces carry their
    // colours, so a new colour has to be noticed here.
    if (!(color.WithAlpha(1) == m_meshColor))
        m_layoutValid = false;
    m_meshColor = color.WithAlpha(1);
    EnsureLayout(rect.width, canvasScale);
    TextAtlas& atlas = TextAtlas::Shared();
    float share = m_verticalAlignment == VerticalAlignment::Top      ? 0
                  : m_verticalAlignment == VerticalAlignment::Middle ? 0.5f
                                                                     : 1;
    // Top of the text block, with y running up. A block of 40 in a rectangle of 100 from 0 starts
    // at 100, 70 or 40 for top, middle and bottom.
    float top = rect.y + rect.height - (rect.height - m_layout.height) * share;
    float left = rect.x;
    float k = 1 / canvasScale;
    auto place = [&](const Rect& r) {
        // Block space runs down from the top, so y is flipped: a piece at 10 with height 20 under
        // a top of 100 lands at 70.
        return Rect{left + r.x, top - r.y - r.height, r.width, r.height};
    };
    for (const auto& p : m_layout.pieces) {
        const AtlasPiece* piece = atlas.Piece(p.face, p.text);
        if (!piece)
            continue;
        // Atlas pieces are sized in pixels: 64 pixels at scale 2 cover 32 units.
        Rect r{p.rect.x, p.rect.y, piece->width * k, piece->height * k};
        mesh.AddQuad(piece->page, place(r), piece->uv, p.color);
    }
    for (const auto& bar : m_layout.bars) {
        // Bars are solid, so a single white texel is stretched over each and tinted.
        AtlasPiece white = atlas.WhiteTexel();
        mesh.AddQuad(white.page, place(bar.rect), white.uv, bar.color);
    }
    for (const auto& s : m_layout.sprites) {
        auto sprite = InlineSprites::Find(s.name);
        // An unknown sprite is left out while the rest of the text keeps its place.
        if (!sprite || !sprite->texture)
            continue;
        float tw = float(sprite->texture->Width()), th = float(sprite->texture->Height());
        Rect uv{sprite->x / tw, sprite->y / th, sprite->width / tw, sprite->height / th};
        mesh.AddQuad(sprite->texture, place(s.rect), uv, s.color);
    }
    m_meshGeneration = atlas.Generation();
}

} // namespace Engine
