// Every screen of the game scene with each accessibility option, in a 9:16 and a 3:4 window:
// each is drawn to PNG (build/scene-png/a11y-<screen>-<setting>.png) for a person to look at,
// and each keeps every text and button inside the window. With the keyboard option the focus is
// drawn round a widget of the screen; with reduced motion a popup fades in at its full size; the
// puzzle view shows the found word in the safe colours with its mark, or in large letters.
#include "Scenes/Game/GameScenes.h"

#include "SceneFixture.h"

#include "Engine/Core/Scene.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Selectable.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Accessibility/BackOnEscape.h"
#include "Game/Managers/CategoryManager.h"
#include "Game/Managers/QuestionManager.h"
#include "Game/Popups/AccessibilityPopup.h"
#include "Game/Popups/ChangeUsernamePopup.h"
#include "Game/Popups/LanguagePopup.h"
#include "Game/Popups/LeaderboardPopup.h"
#include "Game/Popups/RequestNotificationPopup.h"
#include "Game/Popups/RequestTrackingPopup.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Views/GameplaceView.h"
#include "Game/Views/MainMenuView.h"
#include "Game/Views/ViewManager.h"
#include "Scenes/Game/PersistentObjects.h"

#include <cmath>
#include <functional>
#include <optional>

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

class AccessibleScreensTest : public SceneTests::SceneFixture,
                              public ::testing::WithParamInterface<Setting> {
protected:
    AccessibleScreensTest() : SceneFixture(GetParam().width, 1920) { SaveSystem::UnloadApp(); }
    ~AccessibleScreensTest() override {
        SaveSystem::UnloadApp();
        QuestionManager::Clear();
        CategoryManager::Clear();
    }

    bool Is(AccessibilityOption option) const { return GetParam().option == option; }
    // Long frames: what settles is the end of animations, not their course.
    void Settle(double seconds) {
        for (int i = 0, n = int(std::ceil(seconds / 0.25)); i < n; ++i)
            runtime.Step(0.25);
    }

    // The game scene as a returning player meets it, with the setting's option on, at the
    // main menu.
    void StartGame() {
        WaitForLanguages();
        AppSaveData& app = SaveSystem::LoadApp();
        app.SessionCount = 5; // no language question
        SaveSystem::Save(app);
        if (GetParam().option)
            AccessibilityOptions::Set(*GetParam().option, true);
        AccessibilityOptions::Apply();
        PersistentObjects::Create();
        GameScenes::BuildGameScene();
        // The questions of the start, answered with Escape.
        for (int i = 0; i < 40; ++i) {
            Settle(0.25);
            if (!OpenPopup())
                break;
            BackOnEscape::GoBack();
        }
        Settle(1);
        ASSERT_EQ(ViewManager::Instance()->PeekOnCurrentStack(), Engine::Scene::Find<MainMenuView>());
    }
    static bool Shown(Engine::Component* popup) {
        return popup && popup->GetObject()->ActiveSelf();
    }
    static bool OpenPopup() {
        return Shown(RequestNotificationPopup::Instance()) ||
               Shown(RequestTrackingPopup::Instance()) || Shown(LanguagePopup::Instance());
    }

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
        }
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
            EXPECT_EQ(popup->panelTrans->localScale, (Engine::Vector2{1, 1}))
                << screen << ": it fades in at its full size";
            EXPECT_LT(popup->fadeComponent->alpha, 1) << screen;
        }
        Settle(1.25);
        Look(screen);
        popup->Close({});
        Settle(0.5);
    }

    void LookAtThePuzzle() {
        const auto levels = QuestionManager::GetQuestions(
            "en-kjv", CategoryManager::GetCategories().front().Id());
        ASSERT_TRUE(levels && !levels->empty());
        const LevelAsset& level = levels->front();
        auto* views = ViewManager::Instance();
        views->SetData<GameplaceView>(level);
        views->OpenWithPush<GameplaceView>();
        Settle(2);
        // The first word found, as a drag finds it.
        GameplaceController* controller = views->GetView<GameplaceView>()->Controller();
        const AnswerPosition& answer = level.LetterGrid.Answers[0];
        auto centre = [&](Vector2Int cell) {
            return controller->CurrentState()->LettersArray(cell.x, cell.y)->Transform().Position();
        };
        ui.Events().QueuePointerDown(centre(answer.StartPosition()));
        Run(0.1);
        ui.Events().QueuePointerMove(centre(answer.LastPosition()));
        Run(0.1);
        ui.Events().QueuePointerUp(centre(answer.LastPosition()));
        Settle(2.5);
        ASSERT_TRUE(controller->CurrentState()->SolvedMarks[0]);
        Look("puzzle");
        if (Is(AccessibilityOption::SafeWordColors)) {
            const auto* line = controller->GetObject()
                                   ->Parent()
                                   ->GetComponentInChildren<CorrectLineComponent>(true);
            ASSERT_TRUE(line);
            EXPECT_NE(std::ranges::find(Style::SafeWordColors, line->GetColor()),
                      Style::SafeWordColors.end());
            EXPECT_TRUE(line->GetObject()->Find("Mark")->ActiveSelf());
        }
        views->CloseWithPop(true);
        Settle(1.5);
    }
};

TEST_P(AccessibleScreensTest, EveryScreenDrawsAndFitsWithTheOption) {
    StartGame();
    Look("main-menu");
    LookAtThePuzzle();
    LookAtPopup<AccessibilityPopup>("accessibility-popup");
    LookAtPopup<LanguagePopup>("language-popup");
    LookAtPopup<ChangeUsernamePopup>("change-username-popup");
    LookAtPopup<RequestNotificationPopup>("notification-popup");
    LookAtPopup<RequestTrackingPopup>("tracking-popup");
    LookAtPopup<LeaderboardPopup>("leaderboard-popup");
}

INSTANTIATE_TEST_SUITE_P(EachOption, AccessibleScreensTest, ::testing::ValuesIn(k_settings),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
