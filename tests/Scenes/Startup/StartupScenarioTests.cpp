// The first and the second start of the game through the frame loop, from the loading scene to
// the main menu: the popups in order, the daily verses scheduled, the music, the loading
// screen's six seconds.
#include "Scenes/Game/GameScenes.h"

#include "Engine/Services/Localization/Localization.h"
#include "Game/Daily/DailyVerse.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/LoadingAnim.h"
#include "Game/Shell/MainMenuView.h"
#include "Game/Shell/ViewManager.h"
#include "Game/Sound/BackgroundMusicManager.h"
#include "Scenes/Game/GameRun.h"
#include "Tessivar/Ads/AdUtils.h"

#include <set>

using namespace Halvane::Quillory;
using TestSupport::ClockDeviceInfo;

namespace {

using StartupScenario = SceneTests::GameRun;

} // namespace

TEST_F(StartupScenario, TheFirstStartAsksItsQuestionsSchedulesTheVersesAndPlaysMusic) {
    const auto now = ClockDeviceInfo::At(2026, 12, 24, 20, 9);
    Launch(now);
    EXPECT_EQ(SaveSystem::LoadApp().SessionCount, 1);

    // The loading screen holds for six seconds at least.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == GameScenes::k_gameScene; }, 8));
    EXPECT_GE(elapsed, 6.0);
    EXPECT_LT(elapsed, 6.6);
    // The translation default that no language offers became the language's first one.
    EXPECT_EQ(SaveSystem::LoadApp().TranslationCode, "en-kjv");

    EXPECT_EQ(AnswerPopupsUntilTheMenu(), (std::vector<std::string>{"language", "notifications"}))
        << "this build answers the tracking consent as the Android build: nothing to ask";
    ASSERT_TRUE(RunUntil(MusicStarted, 1));
    const auto& clips = BackgroundMusicManager::GetClips();
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(Music()->Clip()->Name(), clips.front()->Name());
    EXPECT_TRUE(Music()->Loop());
    EXPECT_TRUE(dynamic_cast<MainMenuView*>(ViewManager::Instance()->PeekOnCurrentStack()));
    // A full-screen ad opening shows the game's loading overlay, and hides it after.
    Tessivar::Ads::AdUtils::OnLoadingChange(true);
    EXPECT_TRUE(LoadingAnim::Instance()->GetObject()->ActiveSelf());
    Tessivar::Ads::AdUtils::OnLoadingChange(false);
    EXPECT_FALSE(LoadingAnim::Instance()->GetObject()->ActiveSelf());

    // 24 verses of the player's translation, one a day at 20:10 from today, each another: the
    // verse of that day's daily puzzle.
    auto scheduled = Engine::LocalNotifications::Instance().Scheduled();
    ASSERT_EQ(scheduled.size(), 24u);
    const std::vector<LevelInfo> pool = DailyVerse::Pool("en-kjv");
    std::set<std::string> verses;
    for (std::size_t k = 0; k < scheduled.size(); ++k) {
        const auto& n = scheduled[k].notification;
        EXPECT_EQ(n.fireTime, ClockDeviceInfo::At(2026, 12, 24, 20, 10) + std::chrono::days(k));
        EXPECT_EQ(scheduled[k].channelId, "channel_id");
        const LevelInfo& daily =
            pool[DailyVerse::IndexFor(DailyVerse::DayOf(n.fireTime), "en-kjv", pool.size())];
        EXPECT_EQ(n.text, DailyVerse::Quotation(daily));
        EXPECT_EQ(n.title, daily.Author);
        verses.insert(n.text);
    }
    EXPECT_EQ(verses.size(), 24u);
    // The timers follow the schedule, so the verses arrive while the game is closed.
    EXPECT_EQ(facility.timers->timers.size(), 24u);
}

TEST_F(StartupScenario, TheSecondStartAsksNothingAndReplacesTheSchedule) {
    Launch(ClockDeviceInfo::At(2026, 12, 24, 9, 0));
    RunUntil([&] { return ActiveScene() == GameScenes::k_gameScene; }, 8);
    AnswerPopupsUntilTheMenu();
    ASSERT_TRUE(RunUntil(MusicStarted, 1));

    Launch(ClockDeviceInfo::At(2026, 12, 24, 21, 0));
    EXPECT_EQ(SaveSystem::LoadApp().SessionCount, 2);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == GameScenes::k_gameScene; }, 8));
    EXPECT_TRUE(AnswerPopupsUntilTheMenu().empty());
    ASSERT_TRUE(RunUntil(MusicStarted, 1));
    auto scheduled = Engine::LocalNotifications::Instance().Scheduled();
    ASSERT_EQ(scheduled.size(), 24u);
    EXPECT_EQ(scheduled.front().notification.fireTime, ClockDeviceInfo::At(2026, 12, 25, 20, 10))
        << "started after 20:10, the first verse comes tomorrow";
}
