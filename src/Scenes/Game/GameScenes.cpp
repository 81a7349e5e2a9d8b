#include "Scenes/Game/GameScenes.h"

#include "Engine/Core/SceneManager.h"
#include "Game/Accessibility/BackOnEscape.h"
#include "Game/Ads/BannerAdObject.h"
#include "Game/Coins/StoreView.h"
#include "Game/Daily/DailyPlay.h"
#include "Game/Save/SaveNotice.h"
#include "Game/Shell/ViewManager.h"
#include "Game/Startup/AppStarter.h"
#include "Scenes/Accessibility/AccessibilityPopupTemplate.h"
#include "Scenes/Accessibility/FocusRingTemplate.h"
#include "Scenes/Backgrounds/BackgroundCatalogue.h"
#include "Scenes/Backgrounds/BackgroundViewTemplate.h"
#include "Scenes/Backgrounds/UnlockBackgroundPopupTemplate.h"
#include "Scenes/Board/GameplaceTemplate.h"
#include "Scenes/Coins/CoinAnimTemplate.h"
#include "Scenes/Coins/CoinBarTemplate.h"
#include "Scenes/Coins/StoreViewTemplate.h"
#include "Scenes/Coins/WatchAdsPopupTemplate.h"
#include "Scenes/Daily/DailyVerseCardTemplate.h"
#include "Scenes/Game/PersistentObjects.h"
#include "Scenes/Hints/HintButtonsTemplate.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Leaderboard/ChangeUsernamePopupTemplate.h"
#include "Scenes/Leaderboard/LeaderboardPopupTemplate.h"
#include "Scenes/Levels/LevelOptionsTemplate.h"
#include "Scenes/Levels/PreviewImagePopupTemplate.h"
#include "Scenes/Levels/ScoreBarTemplate.h"
#include "Scenes/Rewards/RewardVictoryTemplate.h"
#include "Scenes/Rewards/VictoryTemplate.h"
#include "Scenes/Settings/InformationPopupTemplates.h"
#include "Scenes/Settings/LanguagePopupTemplate.h"
#include "Scenes/Settings/Settings2PopupTemplate.h"
#include "Scenes/Settings/SettingsPopupTemplate.h"
#include "Scenes/Sharing/DownloadImagePopupTemplate.h"
#include "Scenes/Sharing/ReportPopupTemplate.h"
#include "Scenes/Sharing/RequestReviewPopupTemplate.h"
#include "Scenes/Shell/LoadingAnimTemplate.h"
#include "Scenes/Shell/MainMenuTemplate.h"
#include "Scenes/Shell/ToastTemplate.h"
#include "Scenes/Startup/LoadingSceneTemplate.h"
#include "Scenes/Startup/QuestionPopupTemplates.h"
#include "Scenes/Tools/Tools_ModifySaveTemplate.h"
#include "Tessivar/Ads/AdUtils.h"
#include "Tessivar/ImageRequester/ImageGarbageRecycler.h"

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
    // The chosen background, on a canvas of its own behind every view.
    BackgroundCatalogue::CreateManager();
    Kit::CanvasFrame canvas("GameCanvas", Kit::Backdrop::None);
    // Views first, then what lies over them: popups, the toast, the loading overlay, the tools.
    Engine::Object* views = Kit::Node(canvas, "Views", Place::Fill());
    views->AddComponent<ViewManager>();
    // The requester's memory cache is swept while the game runs.
    views->AddComponent<Tessivar::ImageRequester::ImageGarbageRecycler>();
    LevelOptionsView* levelOptions = LevelOptionsTemplate::Create(views);
    MainMenuView* menu = MainMenuTemplate::Create(views, levelOptions);
    CoinBarTemplate::Create(menu->GetObject()->Find(MainMenuTemplate::k_coinBarPlace));
    ScoreBarTemplate::Create(menu->GetObject()->Find(MainMenuTemplate::k_scorePlace));
    DailyVerseCardTemplate::Create(menu->GetObject()->Find(MainMenuTemplate::k_dailyVersePlace));
    GameplaceView* gameplace = GameplaceTemplate::Create(views);
    gameplace->GetObject()->AddComponent<DailyPlay>(DailyPlay::Parts{
        .events = gameplace->Controller()->GetComponent<GameplaceEventsHandler>()});
    gameplace->Controller()->victoryRoute = RewardVictoryView::VictoryRoute();
    CoinBarTemplate::Create(gameplace->GetObject()->Find(GameplaceTemplate::k_coinBarPlace));
    HintButtonsTemplate::Create(gameplace);
    RewardVictoryView* reward = RewardVictoryTemplate::Create(views);
    // The coin shower flies to this counter.
    CoinBarTemplate::Create(reward->GetObject()->Find(RewardVictoryTemplate::k_coinBarPlace));
    VictoryTemplate::Create(views);
    BackgroundViewTemplate::Create(views);
    // Over whatever view is on screen.
    StoreViewTemplate::Create(views);

    Engine::Object* popups = Kit::Node(canvas, "Popups", Place::Fill());
    LanguagePopupTemplate::Create(popups);
    LeaderboardPopupTemplate::Create(popups);
    SettingsPopupTemplate::Create(popups);
    UnlockBackgroundPopupTemplate::Create(popups, [] {
        if (auto* manager = ViewManager::Instance())
            manager->OpenIndependently<StoreView>();
    });
    Settings2PopupTemplate::Create(popups);
    ChangeUsernamePopupTemplate::Create(popups);
    ReportPopupTemplate::Create(popups,
                                gameplace->Controller()->GetComponent<GameplaceEventsHandler>());
    RequestReviewPopupTemplate::Create(popups);
    MoreGamesPopupTemplate::Create(popups);
    MusicLicensesPopupTemplate::Create(popups);
    RequestTrackingPopupTemplate::Create(popups);
    RequestNotificationPopupTemplate::Create(popups);
    AccessibilityPopupTemplate::Create(popups);
    WatchAdsPopupTemplate::Create(popups);
    PreviewImagePopupTemplate::Create(popups);
    DownloadImagePopupTemplate::Create(popups);
    // Over the popups: the coins fly to the counter on screen.
    CoinAnimTemplate::Create(canvas, nullptr);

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
    // What the player needs to know of the save: restored, or not saved just now and why.
    canvas.Root()->AddComponent<SaveNotice>();
    // The banner shows at the bottom of every screen of the game; they keep its room free.
    canvas.Root()->AddComponent<BannerAdObject>();
}

} // namespace Halvane::Quillory::GameScenes
