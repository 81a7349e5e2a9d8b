#pragma once
// Text, optionally rich (see RichText.h), laid out in its rectangle: wrapped at spaces, aligned
// horizontally and vertically, with a line spacing. With automatic sizing on, the font size is
// the largest whole size between the minimum and the maximum at which the text fits the
// rectangle. The layout and the mesh are kept until text, style, rectangle or canvas scale
// change, so an unchanged label costs nothing but its draw.
//
// The label's colour is the colour of text without a colour tag; its alpha fades everything,
// tags included.
#include "Engine/UI/Font.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/TextLayout.h"

#include <memory>
#include <string>

namespace Engine {

class Label : public Graphic, public ILayoutElement {
public:
    Label();

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    const std::shared_ptr<Font>& GetFont() const { return m_font; }
    void SetFont(std::shared_ptr<Font> font);
    // The size in use: with automatic sizing, the size it chose.
    float FontSize() const;
    void SetFontSize(float size);
    bool AutoSizing() const { return m_autoSizing; }
    void SetAutoSizing(bool on);
    float FontSizeMin() const { return m_sizeMin; }
    float FontSizeMax() const { return m_sizeMax; }
    void SetFontSizeRange(float min, float max);
    void SetBold(bool bold);
    void SetWrapping(bool wrap);
    void SetRichText(bool rich);
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    void SetLineSpacing(float lineSpacing);

    HorizontalAlignment Alignment() const { return m_alignment; }
    // The width of some plain text on one line in this label's font, size and style.
    float MeasureWidth(const std::string& plain) const;

    // Lays the text out now, for code that reads the results right after a change.
    void ForceUpdate() const;
    int LineCount() const;
    // The laid-out text in block space (see TextLayout).
    const TextLayoutResult& Layout() const;

    // Width of the text on one line; height of the text wrapped to the current width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    bool SnapsToPixels() const override { return true; }
    Color DrawTint() const override { return transitionTint.WithAlpha(transitionTint.a * color.a); }

protected:
    void PopulateMesh(Mesh& mesh, const Rect& rect, float canvasScale) override;
    bool MeshIsStale() const override;

private:
    void Changed();
    float CanvasScale() const;
    TextLayoutResult LayoutAt(const std::vector<RichTextRun>& runs, float size, float width,
                              float scale, bool wrap) const;
    TextLayoutResult LayoutAt(float size, float width, float scale, bool wrap) const;
    void EnsureLayout(float width, float scale) const;

    std::string m_text;
    std::shared_ptr<Font> m_font;
    float m_fontSize = 42;
    bool m_autoSizing = false;
    float m_sizeMin = 10, m_sizeMax = 72;
    bool m_bold = false;
    bool m_wrap = true;
    bool m_rich = true;
    HorizontalAlignment m_alignment = HorizontalAlignment::Left;
    VerticalAlignment m_verticalAlignment = VerticalAlignment::Top;
    float m_lineSpacing = 1;

    // What the current layout was made for.
    mutable std::vector<RichTextRun> m_runs;
    mutable TextLayoutResult m_layout;
    mutable bool m_layoutValid = false;
    mutable float m_layoutWidth = -1, m_layoutScale = -1, m_resolvedSize = 0;
    Color m_meshColor;
    std::uint64_t m_meshGeneration = 0;
};

} // namespace Engine
