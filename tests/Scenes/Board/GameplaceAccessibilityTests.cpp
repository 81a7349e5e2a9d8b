// The accessibility options on the board, through the frame loop: the safe word colours with
// the word marks (also switched during a level), large letters, reduced motion, and the board
// played with the keyboard.
#include "GameplaceFixture.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Board/GameplaceKeyboard.h"
#include "Game/Board/HintDotSpawner.h"
#include "Game/Board/WordMark.h"
#include "Scenes/Style/Style.h"

#include <algorithm>
#include <set>
#include <span>
#include <tuple>

using namespace GameplaceTests;
using namespace Halvane::Quillory;
using Engine::Color;
using Engine::Key;

namespace {

// Switches accessibility options while a real puzzle view runs, and checks what the board, the
// quotation and the praise show. Tests open a level through the base fixture, act by pointer or by
// PressKey, let frames run, and then read colours, marks, sizes and text from the live components.
// A cell is addressed by row first and column second, so (0, 2) is the third letter of the top
// row. The options are static state shared by all tests, which is why the destructor turns off
// each one used here.
struct AccessibilityTest : GameplaceTest {
    ~AccessibilityTest() override {
        for (auto option : {AccessibilityOption::SafeWordColors, AccessibilityOption::LargeLetters,
                            AccessibilityOption::ReducedMotion, AccessibilityOption::KeyboardFocus})
            AccessibilityOptions::Set(option, false);
    }
    // The lines come in the order in which the words were found.
    std::vector<CorrectLineComponent*> Lines() const {
        return parts.correctLines->GetObject()->GetComponentsInChildren<CorrectLineComponent>();
    }
    // Alpha is set to 1 before comparing, so a translucent line or dot still matches its opaque
    // palette entry.
    static bool InPalette(Color c, std::span<const Color> palette) {
        return std::ranges::find(palette, c.WithAlpha(1)) != palette.end();
    }
    Engine::Image* MarkOf(const CorrectLineComponent* line) const {
        return line->GetObject()->Find("Mark")->GetComponent<Engine::Image>();
    }
    Engine::Label* QuotationLabel() const {
        return parts.questionPanel->GetObject()
            ->Find("Card/Viewport/Quotation")
            ->GetComponent<Engine::Label>();
    }
    // This is the label's raw text with its markup, so tests can search it for sprite tags and
    // colour codes as well as words.
    std::string Quotation() const { return QuotationLabel()->Text(); }
    // A queued key is only delivered by the next frame, so each key gets a frame of its own.
    void PressKey(Engine::Key key) {
        ui.Events().QueueKey(key);
        Frame();
    }
};

TEST_F(AccessibilityTest, SafeColoursAndMarksTellFoundWordsApartAndFollowTheOptionMidLevel) {
    AccessibilityOptions::Set(AccessibilityOption::SafeWordColors, true);
    Open(SmallLevel());
    // The drag is held open before the release because the dragging colour is read while the
    // selection is in progress.
    Press(Centre(0, 0));
    MoveTo(Centre(0, 2));
    EXPECT_TRUE(InPalette(parts.controller->CurrentDraggingColor(), Style::SafeWordColors));
    Release(Centre(0, 2)); // CAT
    DragCells(1, 4, 3, 4); // DOG
    // A hint dot on SUN's first letter, in a colour of the level's free ones.
    auto* dots = parts.view->GetObject()->GetComponentInChildren<HintDotSpawner>(true);
    HintDotComponent* dot = dots->Create();
    // The colour is only copied and stays in the free list. The check on the list's size further
    // down therefore relies on the switch rebuilding that list from the new palette.
    const Color reserved = parts.controller->CurrentState()->CurrentRandomColors.front();
    dot->SetIndex(2, parts.events);
    dot->SetColor(reserved);
    dot->SetSize(CellWidth());
    // The map is keyed by a word's first letter. This entry ties the dot's colour to SUN, so that
    // a later selection starting there takes it.
    parts.controller->CurrentState()->UsedColorsByLetter[Cell(2, 0)] = reserved;
    Run(0.5);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(InPalette(lines[i]->GetColor(), Style::SafeWordColors));
        EXPECT_TRUE(MarkOf(lines[i])->GetObject()->ActiveInHierarchy());
        // The loop index can stand for the answer's index only because CAT (0) and DOG (1) were
        // found in that order.
        EXPECT_EQ(MarkOf(lines[i])->GetSprite(), WordMark::Picture(int(i)));
    }
    EXPECT_NE(lines[0]->GetColor(), lines[1]->GetColor());
    EXPECT_NE(Quotation().find(WordMark::SpriteName(0)), std::string::npos);
    EXPECT_NE(Quotation().find(WordMark::SpriteName(1)), std::string::npos);
    EXPECT_EQ(Quotation().find(WordMark::SpriteName(2)), std::string::npos) << "SUN is unfound";
    EXPECT_EQ(dot->GetObject()->Find("Mark")->GetComponent<Engine::Image>()->GetSprite(),
              WordMark::Picture(2));

    // Switched off during the level: every colour in use moves to the usual palette, each to
    // one of its own, the quotation follows, and the marks go.
    AccessibilityOptions::Set(AccessibilityOption::SafeWordColors, false);
    Frame();
    const GameplaceState& state = *parts.controller->CurrentState();
    const Color moved = state.UsedColorsByLetter.at(Cell(2, 0));
    // Tuples give the set an ordering to tell colours apart by, and leave alpha out of the
    // comparison.
    std::set<std::tuple<float, float, float>> used;
    for (Color c : {lines[0]->GetColor(), lines[1]->GetColor(), moved, dot->GetColor()}) {
        EXPECT_TRUE(InPalette(c, Style::WordColors));
        used.insert({c.r, c.g, c.b});
    }
    // Four colours go in and three must remain: the dot and the reserved entry have to move to the
    // same new colour, or the hint would no longer match its word.
    EXPECT_EQ(used.size(), 3u) << "two lines and the reserved colour, the dot with it";
    EXPECT_EQ(dot->GetColor(), moved);
    for (Color free : state.CurrentRandomColors) {
        EXPECT_TRUE(InPalette(free, Style::WordColors));
        EXPECT_FALSE(used.contains({free.r, free.g, free.b}));
    }
    // The free list is the whole usual palette less the three colours in use.
    EXPECT_EQ(state.CurrentRandomColors.size(), Style::WordColors.size() - 3);
    // The quotation writes a found word in a darkened form of its line's colour, so the search is
    // for that code and not for the line's own.
    EXPECT_NE(Quotation().find(QuestionPanelManager::HexOf(Style::Darkened(lines[0]->GetColor()))),
              std::string::npos);
    EXPECT_EQ(Quotation().find("<sprite"), std::string::npos);
    for (const CorrectLineComponent* line : lines)
        EXPECT_FALSE(MarkOf(line)->GetObject()->ActiveInHierarchy());

    // The next selection from the hinted letter takes the moved colour.
    Press(Centre(2, 0));
    // Two letters, S and U, are enough: the colour depends on where the selection starts, not on a
    // complete word.
    MoveTo(Centre(3, 1));
    EXPECT_EQ(parts.controller->CurrentDraggingColor(), moved);
}

TEST_F(AccessibilityTest, LargeLettersGrowTheBoardsLettersAndALongQuotationScrollsAtAnySize) {
    LevelAsset level = SmallLevel();
    std::string longText = "The {0}, the {1} and the {2}";
    for (int i = 0; i < 12; ++i)
        longText += " and a long line of words that will not fit the card at large sizes";
    // Only the quotation is replaced. The answers and the grid stay those of the small level, so
    // the three placeholders still have words to stand for.
    LevelInfo info = level.LevelInfo;
    info.FormattedQuestion = longText + ".";
    Open(LevelAsset(info, level.LetterGrid));
    Engine::Label* quotation = QuotationLabel();
    // Sizes are recorded before the option changes, as the baseline for the growth here and for
    // the return to normal at the end.
    const float letterSize = Cell(0, 0)->TextComponent()->FontSize();
    const auto board = parts.view->GetObject()->Find("Board")->Transform().WorldCorners();
    const float viewport = quotation->Transform().ParentRect().height;
    // Too long for the card even at the smallest plain size: it grows, and the card scrolls.
    const float plainHeight = quotation->Transform().LocalRect().height;
    EXPECT_GT(plainHeight, viewport);
    // The text has shrunk to its lower limit and still does not fit, so the label has to grow
    // beyond the viewport.
    EXPECT_EQ(quotation->FontSize(), Style::TypeSize::Small);

    AccessibilityOptions::Set(AccessibilityOption::LargeLetters, true);
    Run(0.2);
    EXPECT_NEAR(Cell(0, 0)->TextComponent()->FontSize(), letterSize * 1.3f, 0.01f);
    for (const LetterComponent* cell : parts.controller->CurrentState()->LettersArray.Cells())
        EXPECT_EQ(cell->TextComponent()->FontSize(), Cell(0, 0)->TextComponent()->FontSize());
    // The letters grow inside their cells; the board itself must not move or resize.
    EXPECT_EQ(parts.view->GetObject()->Find("Board")->Transform().WorldCorners(), board);
    EXPECT_GE(quotation->FontSize(), Style::TypeSize::LargeQuotationMin);
    EXPECT_GT(quotation->Transform().LocalRect().height, plainHeight) << "grown further";

    // A short quotation fits the card at a large size and does not scroll.
    Open(SmallLevel());
    Run(0.2);
    EXPECT_GE(quotation->FontSize(), Style::TypeSize::LargeQuotationMin);
    // A label exactly as high as the viewport leaves nothing to scroll.
    EXPECT_NEAR(quotation->Transform().LocalRect().height, viewport, 0.5f);
    AccessibilityOptions::Set(AccessibilityOption::LargeLetters, false);
    Run(0.2);
    // The small level uses the same grid as the long one, so the size recorded at the start is
    // still the right one to compare with.
    EXPECT_NEAR(Cell(0, 0)->TextComponent()->FontSize(), letterSize, 0.01f);
    EXPECT_LE(quotation->FontSize(), Style::TypeSize::Quotation);
}

TEST_F(AccessibilityTest, WithReducedMotionTheViewOnlyFadesInAndThePraiseIsBrief) {
    AccessibilityOptions::Set(AccessibilityOption::ReducedMotion, true);
    Engine::RectTransform& question = parts.view->GetObject()->Find("Question")->Transform();
    Engine::RectTransform& grid = parts.view->GetObject()->Find("Board")->Transform();
    // The resting positions are taken before opening. With reduced motion the panels must already
    // be there partway through, instead of sliding in.
    const Engine::Vector2 q = question.anchoredPosition, g = grid.anchoredPosition;
    parts.view->SetData(SmallLevel());
    parts.view->OpenAnim({});
    // Stops partway through the opening, while the alpha is still between its two ends.
    Run(0.3);
    EXPECT_EQ(question.anchoredPosition, q);
    EXPECT_EQ(grid.anchoredPosition, g);
    EXPECT_GT(parts.view->GetComponent<Engine::CanvasGroup>()->alpha, 0.1f);
    EXPECT_LT(parts.view->GetComponent<Engine::CanvasGroup>()->alpha, 0.9f) << "it still fades";
    // Lets the opening finish, 1.2 s in all, before the board is used.
    Run(0.9);

    Engine::Object* praise = parts.view->GetObject()->Find("Board/Praise");
    DragCells(0, 0, 0, 2);
    EXPECT_TRUE(praise->ActiveSelf());
    EXPECT_FALSE(praise->Find("Band")->ActiveSelf()) << "no band sweeping across";
    Run(CorrectAnim::k_briefDuration + 0.1);
    EXPECT_FALSE(praise->ActiveSelf()) << "over well before the usual 1.8 s";
}

// A level played with the keyboard alone: Tab reaches the board, the arrows move the cursor,
// Space starts and ends each selection, Escape gives one up.
TEST_F(AccessibilityTest, TheKeyboardPlaysTheBoardToTheEnd) {
    Open(SmallLevel());
    auto* keyboard = parts.view->GetObject()->GetComponentInChildren<GameplaceKeyboard>(true);
    int incorrect = 0, victories = 0;
    std::vector<int> correct;
    parts.events->OnAnswerIncorrect.Add([&] { ++incorrect; });
    parts.events->OnAnswerCorrect.Add([&](int i) { correct.push_back(i); });
    parts.events->OnVictory.Add([&] { ++victories; });
    std::vector<Engine::Key> unused;
    // Collects keys that nothing handled. It is attached before the first Tab, so the whole game
    // is covered.
    ui.Events().UnusedKey.Add([&](Engine::Key k) { unused.push_back(k); });

    // Tab may pass other controls first, so up to four presses are allowed, and the loop stops as
    // soon as the board has the focus.
    for (int i = 0; i < 4 && ui.Events().Keyboard().Focused() != keyboard->GetObject(); ++i)
        PressKey(Key::Tab);
    ASSERT_EQ(ui.Events().Keyboard().Focused(), keyboard->GetObject());
    Engine::Object* cursor = keyboard->GetObject()->Find("Cursor");
    EXPECT_TRUE(cursor->ActiveSelf());
    EXPECT_NEAR(Engine::Vector2::Distance(cursor->Transform().Position(), Centre(0, 0)), 0, 0.5f);

    auto walk = [&](std::initializer_list<Engine::Key> keys) {
        for (Engine::Key k : keys)
            PressKey(k);
    };
    // C A T across the top; then D O given up with Escape.
    walk({Key::Space, Key::Right, Key::Right, Key::Space});
    // From (0, 2) the cursor goes to (1, 4), starts on D and moves to O at (2, 4). Escape counts
    // as one incorrect answer and leaves the cursor where it is.
    walk({Key::Down, Key::Right, Key::Right, Key::Space, Key::Down, Key::Escape});
    EXPECT_EQ(correct, std::vector<int>{0});
    EXPECT_EQ(incorrect, 1);
    EXPECT_EQ(keyboard->CursorCell(), (Vector2Int{2, 4}));
    walk({Key::Up, Key::Space, Key::Down, Key::Down, Key::Space}); // D O G down the last column
    // S U N down the diagonal: the cursor goes down, then right, each step.
    walk({Key::Left, Key::Left, Key::Left, Key::Left, Key::Up, Key::Space, Key::Down, Key::Right,
          Key::Down, Key::Right, Key::Space});
    EXPECT_EQ(correct, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(victories, 1);
    EXPECT_TRUE(unused.empty()) << "the board used every key";
    Run(0.2);
    EXPECT_NE(ui.Events().Keyboard().Focused(), keyboard->GetObject())
        << "a won board takes no more keys";
}

} // namespace
