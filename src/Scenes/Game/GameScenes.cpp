#include "Scenes/Game/GameScenes.h"

#include "Engine/Core/SceneManager.h"
#include "Game/Accessibility/BackOnEscape.h"
#include "Game/App/AppStarter.h"
#include "Game/Buttons/PlayCurrentLevelButton.h"
#include "Game/Gameplace/HomeAfterVictory.h"
#include "Game/Views/ViewManager.h"
#include "Scenes/Game/PersistentObjects.h"
#include "Scenes/FocusRing/FocusRingTemplate.h"
#include "Scenes/Gameplace/GameplaceTemplate.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Leaderboard/LeaderboardPopupTemplate.h"
#include "Scenes/Loading/LoadingAnimTemplate.h"
#include "Scenes/Loading/LoadingSceneTemplate.h"
#include "Scenes/MainMenu/MainMenuTemplate.h"
#include "Scenes/Popups/AccessibilityPopupTemplate.h"
#include "Scenes/Popups/ChangeUsernamePopupTemplate.h"
#include "Scenes/Popups/LanguagePopupTemplate.h"
#include "Scenes/Popups/QuestionPopupTemplates.h"
#include "Scenes/Toast/ToastTemplate.h"
#include "Scenes/Tools/Tools_ModifySaveTemplate.h"
#include "Tessivar/Ads/AdUtils.h"

namespace Halvane::Quillory::GameScenes {

void Register(Engine::SceneManager& scenes) {
    scenes.Register(k_loadingScene, BuildLoadingScene);
    scenes.Register(k_gameScene, BuildGameScene);
}

void BuildLoadingScene() {
    PersistentObjects::Create();
    LoadingSceneTemplate::Create(k_gameScene);
}

void BuildGameScene() {
    Kit::CanvasFrame canvas("GameCanvas");
    // Views first, then what lies over them: popups, the toast, the loading overlay, the tools.
    Engine::Object* views = Kit::Node(canvas, "Views", Place::Fill());
    views->AddComponent<ViewManager>();
    MainMenuView* menu = MainMenuTemplate::Create(views);
    GameplaceView* gameplace = GameplaceTemplate::Create(views);
    gameplace->Controller()->victoryRoute = HomeAfterVictory::Route();
    // Until the level selection exists, Play opens the player's current level.
    if (Engine::Object* play = menu->GetObject()->Find("PlayButton")) {
        Kit::SetEnabled(play->GetComponent<Engine::Button>(), true);
        play->AddComponent<PlayCurrentLevelButton>();
    }

    Engine::Object* popups = Kit::Node(canvas, "Popups", Place::Fill());
    LanguagePopupTemplate::Create(popups);
    LeaderboardPopupTemplate::Create(popups);
    ChangeUsernamePopupTemplate::Create(popups);
    RequestTrackingPopupTemplate::Create(popups);
    RequestNotificationPopupTemplate::Create(popups);
    AccessibilityPopupTemplate::Create(popups);

    ToastTemplate::Create(canvas);
    LoadingAnimTemplate::Create(canvas);
    // Full-screen ads show the loading overlay while they open.
    Tessivar::Ads::AdUtils::SetLoadingOverlay([](bool active) {
        if (auto* loading = LoadingAnim::Instance())
            active ? loading->Show() : loading->Hide();
    });
    Tools_ModifySaveTemplate::Create(canvas);
    // The keyboard's way about: the focus drawn over everything, Escape to go back.
    FocusRingTemplate::Create(canvas);
    canvas.Root()->AddComponent<BackOnEscape>();

    Kit::Node(canvas, "AppStarter", Place::Fill())->AddComponent<AppStarter>();
}

} // namespace Halvane::Quillory::GameScenes
