// The ads manager: one configuration of the SDK per manager, the hand-over of the SDK's
// completion to the main thread, the test-mode decision, a newcomer replacing an older manager,
// lookups that answer none, and the shared ad delay with its writers.
#include "AdsFixture.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Tessivar/Ads/AdsManagerTemplate.h"
#include "Tessivar/Ads/DelayedAdButton.h"

#include <set>
#include <thread>

namespace AdsTests {
namespace {

using Tessivar::Ads::AdsManager;

// Notes how and where the manager started it.
class ProbeUnit : public Tessivar::Ads::AdUnit {
public:
    int starts = 0;
    std::thread::id thread;

protected:
    std::string TestUnitAndroid() const override { return "probe-test"; }
    std::string TestUnitIOS() const override { return "probe-test-ios"; }
    void OnInitialize() override {
        ++starts;
        thread = std::this_thread::get_id();
    }
};

// A unit class that no ads object carries.
class MissingUnit : public ProbeUnit {};

using AdsManagerTest = AdsFixture;

// WaitForInitialization runs no frame, so it catches the moment when the SDK has finished on its
// own thread and the units still wait for the next Step.
TEST_F(AdsManagerTest, TheSdkIsConfiguredOnceAndTheUnitsStartOnTheMainThreadAfterItsCompletion) {
    auto* object = BuildAdsObject();
    // Added after the ads object was built, yet in time: the units start only at the Step below.
    auto* probe = object->AddComponent<ProbeUnit>();
    manager->tagForChild = Engine::TagForChildDirectedTreatment::True;

    ASSERT_TRUE(network->WaitForInitialization());
    EXPECT_NE(network->InitializationThread(), std::this_thread::get_id());
    EXPECT_EQ(probe->starts, 0) << "the completion only hands the start over";
    runtime.Step(k_frame);
    EXPECT_EQ(probe->starts, 1);
    EXPECT_EQ(probe->thread, std::this_thread::get_id());

    // Asking again must leave the count at 1 and start no unit a second time, which the ten frames
    // of Frames(1) give time to show.
    manager->Initialize();
    EXPECT_EQ(network->InitializeCount(), 1);
    EXPECT_EQ(network->Configuration().testDeviceIds, std::vector<std::string>{"SIMULATOR"});
    EXPECT_TRUE(network->RaisesEventsOnMainThread());
    EXPECT_TRUE(network->PausesAppOnFullScreenAd());
    Frames(1);
    EXPECT_EQ(probe->starts, 1);
}

TEST_F(AdsManagerTest, ListedDevicesAndForcedTestAdsLoadThePublicTestIds) {
    struct Case {
        const char* what;
        bool force;
        bool listed;
        bool expectTestIds;
    };
    const Case cases[] = {{"an ordinary device", false, false, false},
                          {"a listed device", false, true, true},
                          {"every device, forced", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The foreign id keeps the list filled in all three cases, so the ordinary device shows
        // that a list without its own id changes nothing.
        std::vector<std::string> devices{"someone-else"};
        if (c.listed)
            devices.push_back(device.DeviceUniqueIdentifier());
        // The network serves all the cases and its request list keeps growing; requests from this
        // index on belong to the current case.
        const std::size_t before = network->LoadRequests().size();
        auto* object = BuildAdsObject(c.force, devices);
        StartAds();
        Frames(41); // the app-open unit loads last, 40 s after the start
        std::map<AdFormat, std::string> ids;
        // emplace keeps the first id of each format, so reloads during the 41 s do not matter.
        for (std::size_t i = before; i < network->LoadRequests().size(); ++i)
            ids.emplace(network->LoadRequests()[i].format, network->LoadRequests()[i].adUnitId);
        const std::map<AdFormat, std::string> expected =
            c.expectTestIds
                ? std::map<AdFormat, std::string>{{AdFormat::Rewarded,
                                                   "ca-app-pub-3940256099942544/5224354917"},
                                                  {AdFormat::Interstitial,
                                                   "ca-app-pub-3940256099942544/1033173712"},
                                                  {AdFormat::AppOpen,
                                                   "ca-app-pub-3940256099942544/9257395921"},
                                                  {AdFormat::Banner,
                                                   "ca-app-pub-3940256099942544/6300978111"}}
                : std::map<AdFormat, std::string>{{AdFormat::Rewarded, "prod-rewarded"},
                                                  {AdFormat::Interstitial, "prod-interstitial"},
                                                  {AdFormat::AppOpen, "prod-open"},
                                                  {AdFormat::Banner, "prod-banner"}};
        // Comparing whole maps also fails when a format made no request or an unexpected one did.
        EXPECT_EQ(ids, expected);
        Engine::Object::Destroy(object);
        runtime.Step(k_frame);
    }
}

TEST_F(AdsManagerTest, TheGamesAdsObjectCarriesEveryUnitAndPlaysOnTheTestIds) {
    // The template builds its own object, so the fixture's manager and unit pointers stay null and
    // the units are reached through the static lookups.
    auto* gameManager = Tessivar::Ads::AdsManagerTemplate::Create();
    StartAds();
    EXPECT_EQ(AdsManager::Instance(), gameManager);
    EXPECT_TRUE(AdsManager::AdDelayer());
    EXPECT_TRUE(AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>());
    EXPECT_TRUE(AdsManager::GetAdUnit<Tessivar::Ads::InterstitialAdUnit>());
    EXPECT_TRUE(AdsManager::GetAdUnit<Tessivar::Ads::OpenAdUnit>());
    EXPECT_TRUE(AdsManager::GetAdUnit<Tessivar::Ads::BannerAdUnit>());
    Frames(41);
    std::set<AdFormat> loaded;
    for (const auto& request : network->LoadRequests()) {
        // Searching back from index 0 can match only at the start, so 0 means that the id begins
        // with this prefix.
        EXPECT_EQ(request.adUnitId.rfind("ca-app-pub-3940256099942544/", 0), 0u);
        loaded.insert(request.format);
    }
    EXPECT_EQ(loaded.size(), 4u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(AdsManagerTest, ASecondManagerReplacesTheFirstAndInitialisesTheSdkAgain) {
    auto* first = BuildAdsObject();
    // Kept aside because the second BuildAdsObject puts the newcomer into the fixture's manager.
    auto* firstManager = manager;
    StartAds();
    EXPECT_EQ(AdsManager::Instance(), firstManager);

    // The Ref can be asked after the object is destroyed; the raw pointer could not.
    Engine::Ref<Engine::Object> firstObject(first);
    BuildAdsObject(true);
    EXPECT_EQ(AdsManager::Instance(), manager) << "the newcomer, at once";
    runtime.Step(k_frame);
    EXPECT_FALSE(firstObject) << "the earlier manager's whole object is gone";
    EXPECT_EQ(network->InitializeCount(), 2);
    EXPECT_EQ(AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>(), rewarded);
}

TEST_F(AdsManagerTest, AnInactiveManagerIsFoundActivatedAndKeptAcrossSceneLoads) {
    Engine::SceneManager::Current().Register("Other", [] {});
    {
        Engine::ConstructionBatch batch;
        auto* object = Engine::Object::Create("Ads");
        // Switched off before the manager is added, so that finding and activating it is left to
        // Instance().
        object->SetActive(false);
        object->AddComponent<AdsManager>();
    }
    auto* found = AdsManager::Instance();
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->GetObject()->ActiveInHierarchy());
    // No frame has run yet: the activation inside Instance() has itself set the SDK going, once.
    EXPECT_EQ(network->InitializeCount(), 1);
    Engine::SceneManager::Current().LoadScene("Other");
    runtime.Step(k_frame);
    EXPECT_EQ(AdsManager::Instance(), found);
}

TEST_F(AdsManagerTest, LookupsAnswerNoneAndAMissingUnitIsLoggedOncePerCall) {
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    EXPECT_EQ(AdsManager::GetAdUnit<Tessivar::Ads::RewardedAdUnit>(), nullptr);
    EXPECT_EQ(AdsManager::AdDelayer(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "no manager is no error";

    BuildAdsObject();
    // MissingUnit derives from ProbeUnit, and no such unit is on the object. Two calls must log
    // twice, so the error is not remembered between them.
    EXPECT_EQ(AdsManager::GetAdUnit<MissingUnit>(), nullptr);
    EXPECT_EQ(AdsManager::GetAdUnit<MissingUnit>(), nullptr);
    // The text carries a plain T, not the name of the class asked for.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "T have not been added yet!"), 2);
    EXPECT_EQ(AdsManager::GetAdUnit<Tessivar::Ads::BannerAdUnit>(), banner);
}

TEST_F(AdsManagerTest, AManagerWithoutTheSharedDelayHoldsInterstitialsBack) {
    auto* object = BuildAdsObject();
    Engine::Object::Destroy(delay);
    delay = nullptr;
    StartAds();
    ASSERT_EQ(AdsManager::AdDelayer(), nullptr);
    Frames(20);
    // The qualified call skips InterstitialAdUnit's own check and asks the base class whether an
    // ad is loaded. With the interval passed too, the missing delay is the one thing left that can
    // hold the ad back.
    ASSERT_TRUE(interstitial->FullScreenAdUnit::IsAdAvailable()) << "loaded long since";
    ASSERT_TRUE(interstitial->CheckInterval());
    EXPECT_FALSE(interstitial->IsAdAvailable());
    // The same object with the delay shows it.
    object->AddComponent<Tessivar::Ads::AdDelayUpdater>();
    // Checked without a frame in between: a fresh delay is found at once and is not delaying.
    EXPECT_TRUE(interstitial->IsAdAvailable());
}

TEST_F(AdsManagerTest, TheSharedDelayCountsGameTimeAndEveryWriterReplacesWhatRemained) {
    auto* object = BuildAdsObject();
    StartAds();
    EXPECT_EQ(AdsManager::AdDelayer(), delay);
    EXPECT_FALSE(delay->IsDelaying());

    // A button that leads out of the game: 30 s, replacing the 5 s that remained.
    auto* canvas = Engine::Object::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* buttonObject = Engine::Object::Create("Link", canvas);
    // Fills the canvas, so that the press at (540, 960) lands on the button.
    buttonObject->Transform().Stretch();
    buttonObject->AddComponent<Engine::Image>();
    Tessivar::Ads::DelayedAdButton* link;
    {
        Engine::ConstructionBatch batch;
        link = buttonObject->AddComponent<Tessivar::Ads::DelayedAdButton>();
        link->button = buttonObject->AddComponent<Engine::Button>();
        link->seconds = 30;
    }
    // Set first so that the press shows replacement: adding would give 35, replacing gives 30.
    delay->SetDelayAdsInSeconds(5);
    ui.Events().QueuePointerDown({540, 960});
    ui.Events().QueuePointerUp({540, 960});
    runtime.Step(k_frame);
    // The press and one frame of counting fall in the same Step: 30 - 0.1 = 29.9.
    EXPECT_NEAR(delay->delaySeconds, 30 - k_frame, 1e-4);

    Engine::Time::timeScale = 0.5f;
    Frames(10);
    // 10 s at half speed take off 5 s: 29.9 - 5 = 24.9.
    EXPECT_NEAR(delay->delaySeconds, 25 - k_frame, 1e-3) << "game time";
    // The scale is static, so it would carry over into later steps and tests.
    Engine::Time::timeScale = 1;

    // A rewarded ad closing sets it back to 15.
    UntilLoaded(AdFormat::Rewarded);
    rewarded->ShowAd({}, {});
    Frames(1.5);
    network->FinishAd();
    runtime.Step(k_frame);
    // The tolerance of 0.11 leaves room for one 0.1 s frame counted after the reset.
    EXPECT_NEAR(delay->delaySeconds, 15, 0.11);

    delay->SetDelayAdsInSeconds(0.01f);
    // A frame longer than the remainder takes it to about -0.01; it is not held at 0, and
    // IsDelaying must still answer false.
    runtime.Step(0.02);
    EXPECT_LT(delay->delaySeconds, 0);
    EXPECT_FALSE(delay->IsDelaying());

    // Without a manager the button does nothing.
    Engine::Object::Destroy(object);
    runtime.Step(k_frame);
    ui.Events().QueuePointerDown({540, 960});
    ui.Events().QueuePointerUp({540, 960});
    runtime.Step(k_frame);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
}

} // namespace
} // namespace AdsTests
