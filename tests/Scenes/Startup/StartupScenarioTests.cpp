// The first and the second start of the game through the frame loop, from the loading scene to
// the main menu: the popups in order, the notifications scheduled, the music, the loading
// screen's six seconds.
#include "Scenes/Game/GameScenes.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/UI/UISystem.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Settings/LanguagePopup.h"
#include "Game/Shell/LoadingAnim.h"
#include "Game/Shell/MainMenuView.h"
#include "Game/Shell/ViewManager.h"
#include "Game/Sound/BackgroundMusicManager.h"
#include "Game/Sound/SoundManager.h"
#include "Game/Startup/QuoteManager.h"
#include "Game/Startup/RequestNotificationPopup.h"
#include "Game/Startup/RequestTrackingPopup.h"
#include "Support/FakeDesktop.h"
#include "Support/ServiceTestFolder.h"
#include "Tessivar/Ads/AdUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace Halvane::Quillory;
using TestSupport::ClockDeviceInfo;

namespace {

constexpr double k_frame = 0.1;

class StartupScenario : public ::testing::Test {
protected:
    StartupScenario() {
        folder.Environment().Set("QUILLORY_ASSET_DIR", std::string(QUILLORY_ASSET_DIR));
    }
    ~StartupScenario() override { Quit(); }

    // Starts the game as a player does, the clock at now.
    void Launch(Engine::LocalDateTime now) {
        Quit();
        ServiceTests::ServiceTestFolder::ResetServices();
        Engine::DeviceInfo::Install(std::make_unique<ClockDeviceInfo>(now));
        facility.Install();
        runtime = std::make_unique<Engine::Runtime>();
        ui = std::make_unique<Engine::UISystem>(*runtime);
        GameScenes::Register(runtime->Scenes());
        runtime->Scenes().LoadScene(GameScenes::k_loadingScene);
        elapsed = 0;
    }
    void Quit() {
        ui.reset();
        runtime.reset();
        SaveSystem::UnloadApp();
        BackgroundMusicManager::Clear();
    }
    // Frames until the condition holds; false when it did not within the seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (double t = 0; t < seconds; t += k_frame) {
            if (condition())
                return true;
            runtime->Step(k_frame);
            elapsed += k_frame;
        }
        return condition();
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    std::string ActiveScene() const { return runtime->Scenes().ActiveScene().Name(); }
    template <class Popup> static bool Open() {
        Popup* popup = Popup::Instance();
        return popup && popup->GetObject()->ActiveSelf() && popup->Interactable();
    }
    void Press(Engine::Object* object) {
        ASSERT_TRUE(object);
        auto c = object->Transform().WorldCorners();
        ui->Events().QueuePointerDown((c[0] + c[2]) / 2);
        ui->Events().QueuePointerUp((c[0] + c[2]) / 2);
        runtime->Step(k_frame);
    }
    // The popup that is open, by name, or "" when none is.
    std::string OpenPopup() const {
        if (Open<LanguagePopup>())
            return "language";
        if (Open<RequestTrackingPopup>())
            return "tracking";
        if (Open<RequestNotificationPopup>())
            return "notifications";
        return "";
    }
    // The button of that name on the popup's card.
    template <class P> static Engine::Object* Answer(const char* name) {
        return P::Instance()->GetObject()->Find(std::string("Panel/Card/Body/Content/") + name);
    }
    // Walks to the main menu, answering every popup that opens; the popups in their order.
    std::vector<std::string> AnswerPopupsUntilTheMenu() {
        std::vector<std::string> order;
        for (int step = 0; step < 6; ++step) {
            if (!RunUntil([&] { return !OpenPopup().empty() || MusicStarted(); }, 3))
                break;
            std::string popup = OpenPopup();
            if (popup.empty())
                break;
            order.push_back(popup);
            if (popup == "language")
                Press(Answer<LanguagePopup>("Select"));
            else if (popup == "notifications")
                Press(Answer<RequestNotificationPopup>("Answer"));
            else
                Press(Answer<RequestTrackingPopup>("Answer"));
            RunUntil([&] { return OpenPopup().empty(); }, 2);
        }
        return order;
    }
    // The music source of the sound manager the loading scene made.
    static Engine::AudioSource* Music() {
        SoundManager* sound = SoundManager::Instance();
        Engine::Object* music = sound ? sound->GetObject()->Find("Music") : nullptr;
        return music ? music->GetComponent<Engine::AudioSource>() : nullptr;
    }
    static bool MusicStarted() { return Music() && Music()->Clip(); }

    ServiceTests::ServiceTestFolder folder;
    TestSupport::FakeNotificationFacility facility;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::UISystem> ui;
    double elapsed = 0;
};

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

    // 24 verses of the interface language, one a day at 20:10 from today, each another.
    auto scheduled = Engine::LocalNotifications::Instance().Scheduled();
    ASSERT_EQ(scheduled.size(), 24u);
    auto quotes = QuoteManager::GetQuotes("en");
    ASSERT_TRUE(quotes);
    std::set<std::string> verses;
    for (std::size_t k = 0; k < scheduled.size(); ++k) {
        const auto& n = scheduled[k].notification;
        EXPECT_EQ(n.fireTime, ClockDeviceInfo::At(2026, 12, 24, 20, 10) + std::chrono::days(k));
        EXPECT_EQ(scheduled[k].channelId, "channel_id");
        EXPECT_TRUE(std::find(quotes->begin(), quotes->end(), Quote(n.text, n.title)) !=
                    quotes->end())
            << n.title;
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
