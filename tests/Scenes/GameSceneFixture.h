#pragma once
// The whole game scene in a scene test's world (SceneFixture): StartGame builds it as the game
// does and leads a returning player to the main menu, answering the start's questions with
// Escape, with an accessibility option on when asked.
#include "Scenes/SceneFixture.h"

#include "Engine/Core/Scene.h"
#include "Game/Accessibility/AccessibilityOptions.h"
#include "Game/Accessibility/BackOnEscape.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Settings/LanguagePopup.h"
#include "Game/Shell/MainMenuView.h"
#include "Game/Shell/ViewManager.h"
#include "Game/Startup/RequestNotificationPopup.h"
#include "Game/Startup/RequestTrackingPopup.h"
#include "Scenes/Game/GameScenes.h"
#include "Scenes/Game/PersistentObjects.h"

#include <cmath>
#include <optional>

namespace SceneTests {

class GameSceneFixture : public SceneFixture {
protected:
    GameSceneFixture(int width, int height) : SceneFixture(width, height) {
        Halvane::Quillory::SaveSystem::UnloadApp();
    }
    ~GameSceneFixture() override {
        Halvane::Quillory::SaveSystem::UnloadApp();
        Halvane::Quillory::QuestionManager::Clear();
        Halvane::Quillory::CategoryManager::Clear();
    }

    // Long frames: what settles is the end of animations, not their course.
    void Settle(double seconds) {
        for (int i = 0, n = int(std::ceil(seconds / 0.25)); i < n; ++i)
            runtime.Step(0.25);
    }

    // The game scene as a returning player of the King James Version meets it, with the option
    // on, at the main menu.
    void StartGame(std::optional<Halvane::Quillory::AccessibilityOption> option) {
        using namespace Halvane::Quillory;
        WaitForLanguages();
        AppSaveData& app = SaveSystem::LoadApp();
        app.SessionCount = 5; // no language question
        app.TranslationCode = "en-kjv";
        SaveSystem::Save(app);
        if (option)
            AccessibilityOptions::Set(*option, true);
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
        ASSERT_EQ(ViewManager::Instance()->PeekOnCurrentStack(),
                  Engine::Scene::Find<MainMenuView>());
    }

    static bool Shown(Engine::Component* popup) {
        return popup && popup->GetObject()->ActiveSelf();
    }
    // Whether a question of the start is open.
    static bool OpenPopup() {
        using namespace Halvane::Quillory;
        return Shown(RequestNotificationPopup::Instance()) ||
               Shown(RequestTrackingPopup::Instance()) || Shown(LanguagePopup::Instance());
    }
};

} // namespace SceneTests
