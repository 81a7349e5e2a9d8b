// Labels: rich-text layout (transparent runs, underlines, sprites), wrapping, alignment,
// automatic sizing, caching and bad input.
#include "Engine/UI/Label.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/InlineSprites.h"
#include "Engine/UI/UIFixture.h"

#include <string>

namespace {

using Engine::HorizontalAlignment;
using Engine::Label;
using Engine::VerticalAlignment;

// Counts how often the mesh is really built and leaves the building to Label, so a test can tell a
// kept mesh from a rebuilt one.
class CountingLabel : public Label {
public:
    int meshes = 0;

protected:
    void PopulateMesh(Engine::Mesh& mesh, const Engine::Rect& rect, float scale) override {
        ++meshes;
        Label::PopulateMesh(mesh, rect, scale);
    }
};

class LabelTest : public TestSupport::UIFixture {
protected:
    // T lets a test put a Label subclass through the same setup. The text is set last, and the
    // size of 40 is what later tests compare automatic sizes with.
    template <class T = Label> T* Make(const std::string& text, float w = 600, float h = 200) {
        auto* label = Place(canvasObject, "Label", 0, 0, w, h)->AddComponent<T>();
        label->SetFont(Engine::Font::Get("Lato"));
        label->SetFontSize(40);
        label->SetText(text);
        return label;
    }
    // Finds the first piece whose text matches exactly, or null. Pieces are split at spaces and
    // where the style changes, so "Love" with a styled tail is "L" and "ove". The pointer leads
    // into the label's own layout, so look the piece up again after changing the label.
    static const Engine::TextLayoutResult::Piece* PieceOf(const Label& label,
                                                          const std::string& text) {
        for (auto& p : label.Layout().pieces)
            if (p.text == text)
                return &p;
        return nullptr;
    }
};

TEST_F(LabelTest, TransparentRunKeepsItsWidthAndItsUnderline) {
    auto* plain = Make("Love is kind");
    auto* hidden = Make("L<u color=#FF0000FF><alpha=#00>ove<alpha=#FF></u> is kind");
    const auto* kindPlain = PieceOf(*plain, "kind");
    const auto* kindHidden = PieceOf(*hidden, "kind");
    // Both pointers are dereferenced below, so a missing piece must end the test here.
    ASSERT_TRUE(kindPlain && kindHidden);
    // The word after the hidden letters starts where it does in the plain label, which shows that
    // the transparent run still takes up its width.
    EXPECT_NEAR(kindHidden->rect.x, kindPlain->rect.x, 1.0f);
    EXPECT_EQ(PieceOf(*hidden, "ove"), nullptr) << "the transparent run draws nothing";
    // The alpha changes inside the underlined run must not split its underline into several bars.
    ASSERT_EQ(hidden->Layout().bars.size(), 1u);
    const auto& bar = hidden->Layout().bars[0];
    EXPECT_EQ(bar.color, (Engine::Color{1, 0, 0, 1}));
    const auto* is = PieceOf(*hidden, "is");
    ASSERT_TRUE(is);
    EXPECT_GT(bar.rect.width, 0);
    EXPECT_LT(bar.rect.x + bar.rect.width, is->rect.x) << "the underline stops at the word";
    // The underline begins at the right edge of "L", under letters that have no piece of their
    // own.
    EXPECT_NEAR(bar.rect.x, PieceOf(*hidden, "L")->rect.x + PieceOf(*hidden, "L")->rect.width,
                1.0f);
}

TEST_F(LabelTest, WrapsAtSpacesAndAlignsEachLine) {
    auto* label = Make("one two three four five six seven eight nine ten", 300, 400);
    EXPECT_GT(label->LineCount(), 2);
    // Half a unit of slack over the 300 wide box allows for rounding.
    for (auto& p : label->Layout().pieces)
        EXPECT_LE(p.rect.x + p.rect.width, 300.5f) << p.text;
    label->SetWrapping(false);
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_GT(label->PreferredWidth(), 300);

    auto* centred = Make("centre", 600);
    centred->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    const auto* p = PieceOf(*centred, "centre");
    ASSERT_TRUE(p);
    // Twice the left edge plus the width equals 600 exactly when the gaps on both sides are the
    // same.
    EXPECT_NEAR(p->rect.x * 2 + p->rect.width, 600, 2.0f);
    auto* right = Make("right", 600);
    right->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Top);
    EXPECT_NEAR(PieceOf(*right, "right")->rect.x + PieceOf(*right, "right")->rect.width, 600, 2.0f);

    auto* spaced = Make("a\nb", 600, 400);
    // This is the height of both lines at the default spacing, not of one line.
    float single = spaced->PreferredHeight();
    spaced->SetLineSpacing(2);
    EXPECT_GT(spaced->PreferredHeight(), single * 1.4f);
}

TEST_F(LabelTest, AutoSizingPicksTheLargestSizeThatFitsAndSharesItAcrossLabels) {
    // The common letter size of a board: size the widest label, give the size to all.
    auto* one = Make("W", 60, 60);
    auto* three = Make("WWW", 60, 60);
    three->SetAutoSizing(true);
    // The upper bound of 100 lies above the size of 40 set in Make, so the result below 40 comes
    // from fitting three letters into 60 units.
    three->SetFontSizeRange(10, 100);
    float size = three->FontSize();
    EXPECT_GE(size, 10);
    EXPECT_LT(size, 40);
    EXPECT_LE(three->PreferredWidth(), 60.5f);
    // Turning automatic sizing off makes the fixed size count, so the width can be measured one
    // step above the chosen size.
    three->SetFontSize(size + 1);
    three->SetAutoSizing(false);
    EXPECT_GT(three->PreferredWidth(), 59) << "one size more would not fit";
    one->SetFontSize(size);
    EXPECT_EQ(one->FontSize(), size);

    auto* tiny = Make("far too much text for this box", 20, 10);
    tiny->SetAutoSizing(true);
    tiny->SetFontSizeRange(12, 80);
    EXPECT_EQ(tiny->FontSize(), 12) << "nothing fits: the minimum";
}

TEST_F(LabelTest, UnchangedLabelKeepsItsMeshAndAChangeRebuildsIt) {
    auto* label = Make<CountingLabel>("steady text");
    Frame();
    Frame();
    Frame();
    // Three frames with nothing changed must build the mesh once.
    EXPECT_EQ(label->meshes, 1);
    label->SetText("new text");
    Frame();
    EXPECT_EQ(label->meshes, 2);
    // The colour is assigned directly, with no setter call to announce it, so the label has to
    // notice the difference during the frame.
    label->color = Engine::Color::Black();
    Frame();
    EXPECT_EQ(label->meshes, 3);
    label->color.a = 0.5f; // alpha only tints
    Frame();
    EXPECT_EQ(label->meshes, 3);
}

TEST_F(LabelTest, InlineSpritesTakeRoomInTheLine) {
    Engine::InlineSprites::Register("dot", Engine::ShapeSprites::RoundedRect(8));
    auto* label = Make("a <sprite name=\"dot\"> b");
    ASSERT_EQ(label->Layout().sprites.size(), 1u);
    const auto& sprite = label->Layout().sprites[0];
    EXPECT_GT(sprite.rect.width, 0);
    // The text after the sprite starts beyond its right edge, so the sprite takes part in the line
    // like a word.
    EXPECT_GT(PieceOf(*label, "b")->rect.x, sprite.rect.x + sprite.rect.width);
    // The registry is reached through static calls, so the name is removed before other tests run.
    Engine::InlineSprites::Clear();
}

TEST_F(LabelTest, BadInputNeverBreaksALabel) {
    Engine::LogCapture log;
    auto* missing = Make("still shown");
    missing->SetFont(Engine::Font::Get("No Such Family"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "No Such Family: missing font"), 1);
    EXPECT_TRUE(missing->GetFont()->IsAvailable()) << "another family stands in";
    EXPECT_NE(PieceOf(*missing, "still"), nullptr);

    // Mixes an unclosed tag, a colour that is not hexadecimal, an unregistered sprite and two
    // bytes that are not valid UTF-8. The bad colour tag and its closing tag stay joined to the
    // word as one piece, since no space separates them.
    auto* label = Make("<b>unclosed <color=#zz>bad</color> <sprite name=\"nobody\"> \xFF\xFE end");
    EXPECT_NE(PieceOf(*label, "<color=#zz>bad</color>"), nullptr) << "malformed tags are text";
    // The results of these setters are not checked; the frames below must simply survive whatever
    // they leave behind.
    label->SetFontSize(NAN);
    label->SetFontSize(-3);
    label->SetFontSizeRange(NAN, 5);
    label->SetLineSpacing(NAN);
    // A zero size leaves no room for a letter and a zero scale has no inverse, so layout and
    // drawing both meet their degenerate case in one frame.
    label->Transform().sizeDelta = {0, 0};
    label->Transform().localScale = {0, 0};
    Frame();
    label->Transform().sizeDelta = {NAN, 10};
    Frame();
    label->SetText("");
    Frame();
    // Empty text has no lines at all, not one empty line.
    EXPECT_EQ(label->LineCount(), 0);
}

} // namespace
