// Every screen of the game scene with each accessibility option, in a 9:16 and a 3:4 window:
// each is drawn to PNG (build/scene-png/a11y-<screen>-<setting>.png) for a person to look at,
// and each keeps every text and button inside the window. With the keyboard option the focus is
// drawn round a widget of the screen and Tab goes round every button a press could reach; with
// reduced motion a popup fades in at its full size; the puzzle view shows the found word in the
// safe colours with its mark, or in large letters. Escape leads back from each view the way its
// own back or home button does.
#include "Scenes/Game/GameScenes.h"

#include "Scenes/GameSceneFixture.h"

#include "Engine/Core/Scene.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Selectable.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Accessibility/AccessibilityPopup.h"
#include "Game/Accessibility/BackOnEscape.h"
#include "Game/Backgrounds/BackgroundView.h"
#include "Game/Board/GameplaceView.h"
#include "Game/Coins/StoreView.h"
#include "Game/Coins/WatchAdsPopup.h"
#include "Game/Leaderboard/ChangeUsernamePopup.h"
#include "Game/Leaderboard/LeaderboardPopup.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/LevelObject.h"
#include "Game/Levels/LevelOptionsView.h"
#include "Game/Levels/PreviewImagePopup.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Rewards/RewardVictoryView.h"
#include "Game/Rewards/VictoryView.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Settings/LanguagePopup.h"
#include "Game/Settings/PlainPopups.h"
#include "Game/Settings/Settings2Popup.h"
#include "Game/Settings/SettingsPopup.h"
#include "Game/Sharing/ReportPopup.h"
#include "Game/Sharing/RequestReviewPopup.h"
#include "Game/Shell/MainMenuView.h"
#include "Game/Shell/ViewManager.h"
#include "Game/Startup/RequestNotificationPopup.h"
#include "Game/Startup/RequestTrackingPopup.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

using namespace Halvane::Quillory;

namespace {

struct Setting {
    const char* name;
    std::optional<AccessibilityOption> option;
    int width; // of a 1920 pixels tall window: 1080 for 9:16, 1440 for 3:4
};

const Setting k_settings[] = {
    {"plain", std::nullopt, 1080},
    {"plain-3x4", std::nullopt, 1440},
    {"safe-colours", AccessibilityOption::SafeWordColors, 1080},
    {"large-letters", AccessibilityOption::LargeLetters, 1080},
    {"large-letters-3x4", AccessibilityOption::LargeLetters, 1440},
    {"reduced-motion", AccessibilityOption::ReducedMotion, 1080},
    {"keyboard", AccessibilityOption::KeyboardFocus, 1080},
};

class AccessibleScreensTest : public SceneTests::GameSceneFixture,
                              public ::testing::WithParamInterface<Setting> {
protected:
    AccessibleScreensTest() : GameSceneFixture(GetParam().width, 1920) {}

    bool Is(AccessibilityOption option) const { return GetParam().option == option; }

    // Draws the screen, keeps its PNG, and checks what every screen must hold with the option.
    void Look(const std::string& screen) {
        SavePng("a11y-" + screen + "-" + GetParam().name);
        ExpectEverythingInsideTheWindow(screen);
        if (Is(AccessibilityOption::KeyboardFocus)) {
            const Engine::KeyboardFocus& keyboard = ui.Events().Keyboard();
            ASSERT_TRUE(keyboard.Focused()) << screen << ": nothing has the focus";
            EXPECT_TRUE(keyboard.RingShown());
            // The ring's dark band, just outside the focused widget's left edge.
            auto corners = keyboard.Focused()->Transform().WorldCorners();
            const float scale = GetParam().width / Style::k_referenceWidth;
            const Engine::Vector2 band{std::min(corners[0].x, corners[2].x) -
                                           (Style::k_focusGap + Style::k_focusBand / 2) * scale,
                                       (corners[0].y + corners[2].y) / 2};
            EXPECT_TRUE(Near(PixelAt(band), Style::Palette::FocusBand, 0.15f))
                << screen << ": no ring round " << keyboard.Focused()->Name();
            ExpectTabToReachEveryButton(screen);
        }
    }

    // Tab goes round every widget a press at its middle reaches now, back to where it began.
    void ExpectTabToReachEveryButton(const std::string& screen) {
        std::vector<Engine::Object*> pressable;
        std::function<void(Engine::Object*)> walk = [&](Engine::Object* o) {
            if (!o->ActiveInHierarchy())
                return;
            auto* widget = o->GetComponent<Engine::Selectable>();
            if (widget && widget->IsActiveAndEnabled() && widget->IsInteractable()) {
                const Engine::UISystem::Hit hit = ui.Raycast(Centre(o));
                if (hit.graphic && !hit.blocked &&
                    (hit.graphic->GetObject() == o || hit.graphic->GetObject()->IsChildOf(o)))
                    pressable.push_back(o);
            }
            for (const auto& child : o->Children())
                walk(child.get());
        };
        for (Engine::Object* top : runtime.Scenes().ActiveScene().RootObjects())
            walk(top);
        Engine::KeyboardFocus& keyboard = ui.Events().Keyboard();
        Engine::Object* first = keyboard.Focused();
        std::vector<Engine::Object*> seen;
        for (std::size_t i = 0; i < pressable.size() + 40; ++i) {
            ui.Events().QueueKey(Engine::Key::Tab);
            runtime.Step(1 / 60.0);
            if (keyboard.Focused() == first)
                break;
            seen.push_back(keyboard.Focused());
        }
        EXPECT_EQ(keyboard.Focused(), first) << screen << ": Tab came round";
        for (Engine::Object* o : pressable)
            EXPECT_TRUE(o == first || std::ranges::find(seen, o) != seen.end())
                << screen << ": Tab never reached " << o->Name();
    }
    // Frames until the condition holds, in real time too (pictures decode on threads of their
    // own), at most limit seconds.
    void Until(const char* what, const std::function<bool()>& condition, double limit = 10) {
        for (double t = 0; t < limit && !condition(); t += 0.1) {
            runtime.Step(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(condition()) << what;
    }
    ViewBase* Current() const { return ViewManager::Instance()->PeekOnCurrentStack(); }
    // Escape, then the frames to settle what it started.
    void Escape() {
        BackOnEscape::GoBack();
        Settle(1.5);
    }

    // Every visible text and every widget lies inside the window (what a mask clips counts by
    // the mask's own rectangle).
    void ExpectEverythingInsideTheWindow(const std::string& screen) {
        const float w = float(GetParam().width), h = 1920;
        std::function<void(Engine::Object*)> walk = [&](Engine::Object* o) {
            if (!o->ActiveInHierarchy())
                return;
            auto* label = o->GetComponent<Engine::Label>();
            const bool shown = (label && label->IsActiveAndEnabled() && !label->Text().empty() &&
                                label->color.a > 0) ||
                               o->GetComponent<Engine::Selectable>() ||
                               o->GetComponent<Engine::RectMask>();
            if (shown) {
                auto c = o->Transform().WorldCorners();
                for (const auto& p : c)
                    EXPECT_TRUE(p.x >= -1 && p.x <= w + 1 && p.y >= -1 && p.y <= h + 1)
                        << screen << ": " << o->Name() << " reaches " << p.x << ", " << p.y;
            }
            if (o->GetComponent<Engine::RectMask>())
                return;
            for (const auto& child : o->Children())
                walk(child.get());
        };
        for (Engine::Object* top : runtime.Scenes().ActiveScene().RootObjects())
            walk(top);
    }

    template <class Popup> void LookAtPopup(const std::string& screen) {
        Popup* popup = Popup::Instance();
        ASSERT_TRUE(popup) << screen;
        popup->Open({});
        if (Is(AccessibilityOption::ReducedMotion)) {
            Run(0.2);
            SavePng("a11y-" + screen + "-opening-" + GetParam().name);
            EXPECT_EQ(popup->GetObject()->Find("Panel")->Transform().localScale,
                      (Engine::Vector2{1, 1}))
                << screen << ": it fades in at its full size";
            EXPECT_LT(popup->template GetComponent<Engine::CanvasGroup>()->alpha, 1) << screen;
        }
        Settle(1.25);
        Look(screen);
        popup->Close({});
        Settle(0.5);
    }

    // Play, the categories, the first category's levels and the current level's preview; Escape
    // back from each to the menu.
    void LookAtTheLevelChoice() {
        auto* menu = Engine::Scene::Find<MainMenuView>();
        Press(menu->GetObject()->Find("PlayButton"));
        Settle(1.5);
        auto* options = Engine::Scene::Find<LevelOptionsView>();
        ASSERT_EQ(Current(), options);
        Look("categories");
        Press(options->GetObject()
                  ->Find("Panels/CategoriesPanel")
                  ->GetComponentInChildren<Engine::Button>()
                  ->GetObject());
        Settle(1.5);
        ASSERT_FALSE(options->IsOnLevelScreen());
        // The current level, the first of a new player, with its picture.
        LevelObject* current = nullptr;
        Until("the current level's tile", [&] {
            for (LevelObject* tile : Engine::Scene::FindAll<LevelObject>())
                if (tile->GetObject()->ActiveInHierarchy() &&
                    !tile->GetObject()->Find("Card/Locked")->ActiveSelf())
                    current = tile;
            return current && current->HasPicture();
        });
        Settle(1);
        Look("levels");
        Press(current->GetObject());
        Settle(1.5);
        PreviewImagePopup* preview = PreviewImagePopup::Instance();
        ASSERT_TRUE(preview->GetObject()->ActiveSelf());
        Look("preview-popup");
        Escape();
        EXPECT_FALSE(preview->GetObject()->ActiveSelf()) << "Escape closed the preview";
        Escape();
        EXPECT_TRUE(options->IsOnLevelScreen()) << "Escape went back to the categories";
        Escape();
        EXPECT_EQ(Current(), menu);
    }

    // The coin store laid over the menu, and the backgrounds; Escape closes each.
    void LookAtTheStoreAndTheBackgrounds() {
        auto* views = ViewManager::Instance();
        auto* store = Engine::Scene::Find<StoreView>();
        views->OpenIndependently<StoreView>();
        Until("the store",
              [&] { return store->GetObject()->ActiveSelf() && store->Interactable(); });
        Settle(0.5);
        Look("store");
        Escape();
        EXPECT_FALSE(store->GetObject()->ActiveSelf());
        if (Shown(WatchAdsPopup::Instance())) // the parting offer, when an ad is ready
            Escape();
        EXPECT_FALSE(Shown(WatchAdsPopup::Instance()));
        auto* menu = Engine::Scene::Find<MainMenuView>();
        views->OpenWithPush<BackgroundView>();
        auto* backgrounds = Engine::Scene::Find<BackgroundView>();
        Until("the backgrounds", [&] {
            return Current() == backgrounds && backgrounds->GetObject()->ActiveSelf() &&
                   backgrounds->Interactable();
        });
        Settle(0.5);
        Look("backgrounds");
        Escape();
        EXPECT_EQ(Current(), menu);
    }

    void LookAtThePuzzle() {
        const auto levels =
            QuestionManager::GetQuestions("en-kjv", CategoryManager::GetCategories().front().Id());
        ASSERT_TRUE(levels && !levels->empty());
        const LevelAsset& level = levels->front();
        auto* views = ViewManager::Instance();
        ASSERT_TRUE(views);
        views->SetData<GameplaceView>(level);
        views->OpenWithPush<GameplaceView>();
        Settle(2);
        // The first word found, as a drag finds it.
        GameplaceController* controller = views->GetView<GameplaceView>()->Controller();
        const AnswerPosition& answer = level.LetterGrid.Answers[0];
        auto centre = [&](Vector2Int cell) {
            return controller->CurrentState()->LettersArray(cell.x, cell.y)->Transform().Position();
        };
        auto find = [&](const AnswerPosition& answer) {
            ui.Events().QueuePointerDown(centre(answer.StartPosition()));
            Run(0.1);
            ui.Events().QueuePointerMove(centre(answer.LastPosition()));
            Run(0.1);
            ui.Events().QueuePointerUp(centre(answer.LastPosition()));
            Settle(2.5);
        };
        find(answer);
        ASSERT_TRUE(controller->CurrentState()->SolvedMarks[0]);
        Look("puzzle");
        if (Is(AccessibilityOption::SafeWordColors)) {
            const auto* line =
                controller->GetObject()->Parent()->GetComponentInChildren<CorrectLineComponent>(
                    true);
            ASSERT_TRUE(line);
            EXPECT_NE(std::ranges::find(Style::SafeWordColors, line->GetColor()),
                      Style::SafeWordColors.end());
            EXPECT_TRUE(line->GetObject()->Find("Mark")->ActiveSelf());
        }

        // The rest of the words, then the reward and the victory; Escape from it goes home.
        for (std::size_t i = 1; i < level.LetterGrid.Answers.size(); ++i)
            find(level.LetterGrid.Answers[i]);
        auto* reward = Engine::Scene::Find<RewardVictoryView>();
        Until("the reward's buttons", [&] {
            return Current() == reward && reward->Interactable() &&
                   reward->GetObject()->Find("Receive")->ActiveInHierarchy();
        });
        Settle(1);
        Look("reward");
        Press(reward->GetObject()->Find("Receive"));
        auto* victory = Engine::Scene::Find<VictoryView>();
        Until("the victory", [&] {
            return Current() == victory && victory->GetObject()->ActiveSelf() &&
                   victory->Interactable();
        });
        Until("the picture", [&] { return victory->Texture() != nullptr; });
        Settle(1.5);
        Look("victory");
        Escape();
        EXPECT_EQ(Current(), Engine::Scene::Find<MainMenuView>())
            << "at " << (Current() ? Current()->GetObject()->Name() : "none");
    }
};

TEST_P(AccessibleScreensTest, EveryScreenDrawsAndFitsWithTheOption) {
    StartGame(GetParam().option);
    Look("main-menu");
    LookAtTheLevelChoice();
    LookAtThePuzzle();
    LookAtTheStoreAndTheBackgrounds();
    LookAtPopup<SettingsPopup>("settings-popup");
    LookAtPopup<Settings2Popup>("music-popup");
    LookAtPopup<AccessibilityPopup>("accessibility-popup");
    LookAtPopup<LanguagePopup>("language-popup");
    LookAtPopup<ChangeUsernamePopup>("change-username-popup");
    LookAtPopup<RequestNotificationPopup>("notification-popup");
    LookAtPopup<RequestTrackingPopup>("tracking-popup");
    LookAtPopup<LeaderboardPopup>("leaderboard-popup");
    LookAtPopup<ReportPopup>("report-popup");
    LookAtPopup<RequestReviewPopup>("review-popup");
    LookAtPopup<MoreGamesPopup>("more-games-popup");
    LookAtPopup<MusicLicensesPopup>("credits-popup");
}

INSTANTIATE_TEST_SUITE_P(EachOption, AccessibleScreensTest, ::testing::ValuesIn(k_settings),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
