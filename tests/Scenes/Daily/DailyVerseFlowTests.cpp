// The daily verse through the whole game: the menu's card in its states, the day's puzzle opened
// from it on the board, its answers kept by the record when the game stops mid-puzzle, and the
// day solved once, paid once.
#include "Scenes/Game/GameScenes.h"

#include "Engine/Services/Localization/Localization.h"
#include "Engine/UI/Label.h"
#include "Game/Board/GameplaceInput.h"
#include "Game/Board/GameplaceView.h"
#include "Game/Daily/DailyProgress.h"
#include "Game/Daily/DailyVerse.h"
#include "Game/Puzzle/Alphabet.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/MainMenuView.h"
#include "Game/Shell/ViewManager.h"
#include "Scenes/Game/GameRun.h"
#include "Scenes/Shell/MainMenuTemplate.h"

using namespace Halvane::Quillory;
using TestSupport::ClockDeviceInfo;

namespace {

class DailyVerseFlow : public SceneTests::GameRun {
protected:
    static ViewBase* Current() { return ViewManager::Instance()->PeekOnCurrentStack(); }
    static Engine::Object* Card() {
        auto* menu = dynamic_cast<MainMenuView*>(Current());
        return menu ? menu->GetObject()->Find(std::string(MainMenuTemplate::k_dailyVersePlace) +
                                              "/DailyVerseCard/Button")
                    : nullptr;
    }
    static std::string CardText() {
        Engine::Object* card = Card();
        return card ? card->Find("Face/Label")->GetComponent<Engine::Label>()->Text() : "";
    }
    GameplaceView* OpenFromTheCard() {
        Press(Card());
        GameplaceView* board = nullptr;
        RunUntil(
            [&] {
                board = dynamic_cast<GameplaceView*>(Current());
                return board && board->Controller()->CurrentState();
            },
            3);
        Run(1);
        return board;
    }
    // Selects the answers from first to last on the board, as the keyboard does.
    void Trace(GameplaceView* board, std::size_t first, std::size_t last) {
        const auto& state = board->Controller()->CurrentState();
        auto* input = board->GetObject()->GetComponentInChildren<GameplaceInput>();
        ASSERT_TRUE(input);
        auto cell = [&](Vector2Int p) {
            const auto corners = state->LettersArray(p.x, p.y)->Transform().WorldCorners();
            return (corners[0] + corners[2]) / 2;
        };
        for (std::size_t i = first; i < last; ++i) {
            const AnswerPosition& answer = state->Grid.Answers[i];
            input->Begin(cell(answer.StartPosition()));
            runtime->Step(1 / 60.0);
            input->MoveTo(cell(answer.LastPosition()));
            runtime->Step(1 / 60.0);
            input->End(cell(answer.LastPosition()));
            runtime->Step(1 / 60.0);
        }
        Run(0.5);
        for (std::size_t i = first; i < last; ++i)
            EXPECT_TRUE(state->SolvedMarks[i]) << "word " << i << " not found on the board";
    }
};

} // namespace

TEST_F(DailyVerseFlow, TheCardOpensTheDaysPuzzleWhoseAnswersOutliveTheRunAndWhichPaysOnce) {
    const auto morning = ClockDeviceInfo::At(2027, 1, 1, 9, 0);
    const int day = DailyVerse::DayOf(morning);
    LaunchToTheMenu(morning, true);
    EXPECT_EQ(CardText(), "Daily verse: play today");
    SavePng("daily-card-to-play-en");

    GameplaceView* board = OpenFromTheCard();
    ASSERT_TRUE(board);
    SavePng("daily-board-en");
    const LevelInfo info = board->Controller()->CurrentState()->Info;
    EXPECT_EQ(info.CategoryId, DailyVerse::k_categoryId);
    EXPECT_EQ(board->Controller()->CurrentState()->GridSize, DailyVerse::k_gridSize);
    // The same puzzle as any other device makes for the day and the translation.
    const Engine::Locale* locale = Engine::Localization::Instance().SelectedLocale();
    const auto expected = DailyVerse::ForDay("en-kjv", day, Alphabet::Of(*locale).AlphabetText());
    ASSERT_TRUE(expected);
    EXPECT_EQ(info, expected->LevelInfo);

    Trace(board, 0, 2);
    EXPECT_EQ(DailyProgress::Load().FoundWords, (std::vector<int>{0, 1}));
    Quit();

    // Started again the same day: the answers found are still the day's.
    LaunchToTheMenu(morning + std::chrono::hours(2));
    EXPECT_EQ(DailyProgress::Load().FoundWords, (std::vector<int>{0, 1}));
    EXPECT_EQ(CardText(), "Daily verse: play today");
    board = OpenFromTheCard();
    ASSERT_TRUE(board);
    const int scoreBefore = SaveSystem::LoadApp().Score;
    Trace(board, 0, DailyVerse::k_wordCount);
    ASSERT_TRUE(RunUntil([&] { return !dynamic_cast<GameplaceView*>(Current()); }, 6));
    EXPECT_TRUE(DailyProgress::IsSolved(DailyProgress::Load(), day));
    EXPECT_EQ(SaveSystem::LoadApp().Score, scoreBefore + info.Score) << "the level's usual score";
    Quit();

    LaunchToTheMenu(morning + std::chrono::hours(5), true);
    EXPECT_EQ(CardText(), "Daily verse solved · streak: 1");
    SavePng("daily-card-solved-en");
    // The clock put back to yesterday: still the day already played, nothing to play again.
    Quit();
    LaunchToTheMenu(morning - std::chrono::hours(12));
    EXPECT_EQ(CardText(), "Daily verse solved · streak: 1");
}
