// The largest boards, 13 × 13 (where the content's categories end) and 14 × 14, with the longest
// quotation of the content, in a 9:16 window 1080 pixels wide and a 3:4 one, with plain and large
// letters: every cell is at least 64 pixels across on the screen and the widest letters keep a
// gap to their neighbours, across and down. Each is drawn to PNG
// (scene-png/board-<size>-<window>-<letters>.png) for a person to look at. And every quotation of
// the content either fits its card at a plain size or, a longer passage, scrolls in it.
#include "Scenes/Board/GameplaceTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/UI/Label.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Board/QuestionPanelManager.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/ViewManager.h"

#include <algorithm>
#include <functional>

using namespace Halvane::Quillory;
using Engine::Vector2;

namespace {

struct Window {
    const char* name;
    const char* shape; // in the PNG's name
    int width, height;
};
constexpr Window k_phone{"Phone", "9x16", 1080, 1920}, k_tablet{"Tablet", "3x4", 1440, 1920};

struct Board {
    Window window;
    int size;
    bool largeLetters;
};

constexpr float k_smallestCell = 64; // pixels on the screen
constexpr int k_contentsLargestBoard = 13;

// The level of the content with the longest quotation.
LevelInfo LongestLevel() {
    LevelInfo longest;
    for (const Category& category : CategoryManager::GetCategories()) {
        const auto levels = QuestionManager::GetQuestions("en-kjv", category.Id());
        for (const LevelAsset& level : levels ? *levels : std::vector<LevelAsset>{}) {
            if (level.LevelInfo.FormattedQuestion.size() > longest.FormattedQuestion.size())
                longest = level.LevelInfo;
        }
    }
    return longest;
}

class BoardFixture : public SceneTests::SceneFixture {
protected:
    explicit BoardFixture(Window window) : SceneFixture(window.width, window.height) {
        runtime.SetScreenSize({float(window.width), float(window.height)});
        SaveSystem::UnloadApp();
    }
    ~BoardFixture() override {
        AccessibilityOptions::Set(AccessibilityOption::LargeLetters, false);
        SaveSystem::UnloadApp();
        QuestionManager::Clear();
        CategoryManager::Clear();
    }

    // The longest quotation's words one to a row of a grid of the size; below them a row of Q and
    // a last row of W, the letters that reach furthest down and across.
    static LevelAsset LongestOnBoard(int size) {
        const LevelInfo info = LongestLevel();
        LetterGrid grid(size);
        const auto& words = info.AnswerWordListNormalized;
        for (int i = 0; i < int(words.size()); ++i) {
            for (int k = 0; k < int(words[size_t(i)].size()); ++k)
                grid.Characters(i, k) = char16_t(words[size_t(i)][size_t(k)]);
            grid.Answers.emplace_back(int(words[size_t(i)].size()), i, Vector2Int{i, 0},
                                      Vector2Int{0, 1});
        }
        for (int y = 0; y < size; ++y) {
            grid.Characters(size - 2, y) = u'Q';
            grid.Characters(size - 1, y) = u'W';
        }
        return LevelAsset(info, grid);
    }

    GameplaceView* Open(const LevelAsset& level) {
        Engine::Object::Create("ViewManager", canvasObject)->AddComponent<ViewManager>();
        GameplaceView* view = GameplaceTemplate::Create(canvasObject);
        view->SetData(level);
        view->OpenAnim({});
        Run(1.2);
        return view;
    }
};

class LargeBoardTest : public BoardFixture, public ::testing::WithParamInterface<Board> {
protected:
    LargeBoardTest() : BoardFixture(GetParam().window) {}

    // Whether some line between two points, across a band of the given half width, shows only
    // the card: a gap between what is drawn at either end.
    bool GapBetween(Vector2 from, Vector2 to, float halfWidth) const {
        const Vector2 along = to - from;
        const Vector2 across = Vector2{-along.y, along.x} * (halfWidth / along.Length());
        for (float t = 0.2f; t <= 0.8f; t += 0.02f) {
            const Vector2 centre = from + along * t;
            bool clear = true;
            for (float s = -1; s <= 1 && clear; s += 0.05f)
                clear = Near(PixelAt(centre + across * s), Style::Palette::Card, 0.1f);
            if (clear)
                return true;
        }
        return false;
    }
};

TEST_P(LargeBoardTest, CellsStayLargeAndLettersKeepApart) {
    const Board board = GetParam();
    WaitForLanguages();
    Engine::Localization::Instance().SetSelectedLocale("en");
    AccessibilityOptions::Set(AccessibilityOption::LargeLetters, board.largeLetters);
    const LevelAsset level = LongestOnBoard(board.size);
    ASSERT_GE(level.LevelInfo.AnswerWordListNormalized.size(), 8u);
    GameplaceView* view = Open(level);
    SavePng("board-" + std::to_string(board.size) + "-" + board.window.shape +
            (board.largeLetters ? "-large-letters" : "-plain"));

    const auto& cells = view->Controller()->CurrentState()->LettersArray;
    ASSERT_EQ(cells.Cells().size(), size_t(board.size * board.size));
    auto centre = [&](int x, int y) { return cells(x, y)->Transform().Position(); };
    const float pitch = Vector2::Distance(centre(0, 0), centre(0, 1));
    EXPECT_GE(pitch, k_smallestCell);
    for (const LetterComponent* cell : cells.Cells()) {
        for (const Vector2 corner : cell->Transform().WorldCorners()) {
            EXPECT_TRUE(corner.x >= 0 && corner.x <= float(board.window.width) && corner.y >= 0 &&
                        corner.y <= float(board.window.height));
        }
    }
    const int last = board.size - 1;
    for (int y = 0; y + 1 < board.size; ++y) {
        EXPECT_TRUE(GapBetween(centre(last, y), centre(last, y + 1), pitch * 0.35f))
            << "W runs into W at column " << y;
        EXPECT_TRUE(GapBetween(centre(last - 1, y), centre(last, y), pitch * 0.35f))
            << "Q runs into W at column " << y;
    }
}

// Every quotation of every translation in the card at plain sizes in either window: it takes the
// largest size that fits, or, longer than the card holds at the smallest size, at most twice
// what the card shows, and the card scrolls it. The longest grows its text to scroll.
class QuotationCardTest : public BoardFixture, public ::testing::WithParamInterface<Window> {
protected:
    QuotationCardTest() : BoardFixture(GetParam()) {}
};

TEST_P(QuotationCardTest, EveryQuotationOfTheContentFitsOrScrollsInItsCard) {
    WaitForLanguages();
    GameplaceView* view = Open(LongestOnBoard(k_contentsLargestBoard));
    Engine::Label* quotation =
        view->GetObject()->Find("Question/Card/Viewport/Quotation")->GetComponent<Engine::Label>();
    const float viewport = quotation->Transform().ParentRect().height;
    EXPECT_GE(quotation->Transform().LocalRect().height, quotation->PreferredHeight() - 0.5f)
        << "the longest quotation's text grows to be scrolled";
    EXPECT_GT(quotation->Transform().LocalRect().height, viewport);

    auto* panel = view->GetObject()->GetComponentInChildren<QuestionPanelManager>(true);
    int levels = 0, scrolling = 0, tooLong = 0;
    for (const char* translation : {"en-kjv", "en-web", "es-rv1909"}) {
        for (const Category& category : CategoryManager::GetCategories()) {
            const auto list = QuestionManager::GetQuestions(translation, category.Id());
            ASSERT_TRUE(list);
            for (const LevelAsset& level : *list) {
                // The text as the panel writes it and sizes it in its range, before it grows.
                panel->Setup(level);
                quotation->Transform().sizeDelta.y = 0;
                quotation->SetFontSizeRange(panel->textSizes.min, panel->textSizes.max);
                quotation->SetAutoSizing(true);
                quotation->ForceUpdate();
                ++levels;
                const float height = quotation->PreferredHeight();
                scrolling += height > viewport + 0.5f;
                if (height > 2 * viewport && ++tooLong <= 5)
                    ADD_FAILURE() << translation << " " << level.LevelInfo.Author
                                  << " is more than twice as long as its card";
            }
        }
    }
    std::cout << GetParam().name << ": " << scrolling << " of " << levels
              << " quotations scroll in their card\n";
    EXPECT_EQ(tooLong, 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, LargeBoardTest,
                         ::testing::Values(Board{k_phone, 13, false}, Board{k_phone, 13, true},
                                           Board{k_phone, 14, false}, Board{k_phone, 14, true},
                                           Board{k_tablet, 13, false}, Board{k_tablet, 13, true},
                                           Board{k_tablet, 14, false}, Board{k_tablet, 14, true}),
                         [](const auto& info) {
                             return std::string(info.param.window.name) +
                                    std::to_string(info.param.size) +
                                    (info.param.largeLetters ? "Large" : "Plain");
                         });
INSTANTIATE_TEST_SUITE_P(Windows, QuotationCardTest, ::testing::Values(k_phone, k_tablet),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
