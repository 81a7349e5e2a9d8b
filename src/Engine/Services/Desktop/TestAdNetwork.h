#pragma once
// The desktop ad network: a small, real network that lives in the game. It serves test ads of
// every format and behaves the way a vendor's SDK does:
//
// - Initialisation completes on a thread of its own after a short delay.
// - A load answers after a realistic time (real seconds, counted by the frame loop) with an ad
//   or an error: no fill, a network error (or whenever the device has no network), an invalid
//   request for an empty ad unit id.
// - A shown full-screen ad lies over everything (TestAdScreen): marked "Test ad", with a
//   countdown and a close button once it may be pressed; a rewarded ad earns its reward only
//   when the countdown has run out. Events come in a vendor's order: opened, impression, paid,
//   (reward), closed; or failed to show.
// - Banners sit at the bottom of the screen at the adaptive height for the screen's width; a
//   new banner view is hidden until shown.
// - The app's focus changes become the background/foreground notifications.
//
// Tests steer it through the control part below instead of waiting for chance.
#include "Engine/Core/Ref.h"
#include "Engine/Services/AdSdk.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace Engine {

class TestAdScreen;

class TestAdNetwork final : public AdSdk {
public:
    struct Behaviour {
        double initializationSeconds = 0.5; // on the initialisation thread
        double minLoadSeconds = 0.4;        // real time, uniform between the two
        double maxLoadSeconds = 2.5;
        double fillRate = 0.97;         // share of requests that reach the network and fill
        double networkErrorRate = 0.01; // share that fail with a network error; the rest: no fill
    };
    // How long each format's test ad runs (real seconds) and when it may be closed.
    struct AdTiming {
        double duration;
        double closableAfter;
    };
    static AdTiming TimingOf(AdFormat format);

    TestAdNetwork();
    explicit TestAdNetwork(Behaviour behaviour);
    ~TestAdNetwork() override;

    // The installed ad SDK when it is this network, else none.
    static TestAdNetwork* Installed();

    void SetAppPauseOnFullScreenAd(bool pause) override { m_pauseOnFullScreenAd = pause; }
    void SetRequestConfiguration(const RequestConfiguration& configuration) override {
        m_configuration = configuration;
    }
    void SetRaiseEventsOnMainThread(bool mainThread) override { m_eventsOnMainThread = mainThread; }
    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    void RunOnMainThread(std::function<void()> job) override;
    void Load(AdFormat format, const std::string& adUnitId, LoadCallback callback) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    AdSize PortraitAnchoredAdaptiveBannerSize(int width) const override;

    // ---- Control, for tests ----

    void SetBehaviour(const Behaviour& behaviour) { m_behaviour = behaviour; }
    // The next load of this format fills, or fails with the code (unless the request cannot
    // reach the network at all: then it fails as a network error and the plan waits).
    void FillNextLoad(AdFormat format);
    void FailNextLoad(AdFormat format, int code = AdError::NoFill);
    // The next show of this format fails with the code.
    void FailNextShow(AdFormat format, int code = AdError::InternalError);
    // The network's servers become unreachable (every load fails as a network error), or
    // reachable again. The device's own reachability is DeviceInfo's.
    void DropNetwork(bool dropped = true) { m_networkDropped = dropped; }
    // Blocks until every initialisation has called back; false after the timeout.
    bool WaitForInitialization(double timeoutSeconds = 5);
    int InitializeCount() const { return m_initializeCount; }
    // The thread the last initialisation callback ran on.
    std::thread::id InitializationThread() const;
    const RequestConfiguration& Configuration() const { return m_configuration; }
    bool RaisesEventsOnMainThread() const { return m_eventsOnMainThread; }
    bool PausesAppOnFullScreenAd() const { return m_pauseOnFullScreenAd; }

    struct LoadRequest {
        AdFormat format;
        std::string adUnitId;
        double gameTime; // Time::time when it was asked
    };
    const std::vector<LoadRequest>& LoadRequests() const { return m_requests; }
    int PendingLoadCount() const { return int(m_loads.size()); }

    // The full-screen ad on screen, if any.
    struct Showing {
        AdFormat format;
        double elapsed; // real seconds since it opened
        double duration;
        bool opened;
        bool canClose;
        bool rewardEarned;
    };
    std::optional<Showing> ShowingAd() const;
    // The ad plays to its end (a rewarded ad earns its reward) and the player closes it.
    void FinishAd();
    // The player closes the ad now; a rewarded ad closed before its end earns nothing. Does
    // nothing while the ad may not be closed yet, unless forced.
    void CloseAd(bool force = true);
    void ClickAd();

    // The banner drawn now: loaded, shown and not destroyed; its size in dp.
    std::optional<AdSize> BannerOnScreen() const;

    // ---- The frame loop's side (TestAdScreen) ----

    // Advances the network's clock: due loads answer, queued events are raised, the countdown
    // of the shown ad runs.
    void Tick(double realSeconds);
    void SetAppFocus(bool hasFocus);

private:
    class Ad;
    class Banner;

    struct PendingLoad {
        double readyAt;
        std::optional<AdError> error;
        std::function<void(std::optional<AdError>)> answer;
    };
    struct Delivery {
        double at;
        std::function<void()> raise;
    };
    struct Presentation {
        std::shared_ptr<Ad> ad;
        std::function<void(const AdReward&)> onReward;
        double elapsed = 0;
        bool opened = false;
        bool rewardEarned = false;
    };

    void EnsureScreen();
    // The outcome of a request made now and how long it takes.
    std::pair<std::optional<AdError>, double> Decide(AdFormat format, const std::string& adUnitId);
    void Schedule(AdFormat format, const std::string& adUnitId,
                  std::function<void(std::optional<AdError>)> answer);
    void Deliver(double delay, std::function<void()> raise);
    void Present(const std::shared_ptr<Ad>& ad, std::function<void(const AdReward&)> onReward);
    void EarnReward();
    void LoadBanner(const std::shared_ptr<Banner>& banner);

    Behaviour m_behaviour;
    RequestConfiguration m_configuration;
    bool m_pauseOnFullScreenAd = false;
    bool m_eventsOnMainThread = false;
    bool m_networkDropped = false;
    bool m_hasFocus = true;
    int m_initializeCount = 0;

    double m_clock = 0; // real seconds ticked
    std::mt19937_64 m_random;
    std::vector<LoadRequest> m_requests;
    std::vector<PendingLoad> m_loads;
    std::deque<Delivery> m_deliveries;
    std::map<AdFormat, std::deque<std::optional<int>>> m_plannedLoads; // none: fill
    std::map<AdFormat, std::deque<int>> m_plannedShowFailures;
    std::optional<Presentation> m_showing;
    std::vector<std::weak_ptr<Banner>> m_banners;
    std::vector<std::weak_ptr<Ad>> m_ads;
    Ref<TestAdScreen> m_screen;

    // Initialisation threads.
    mutable std::mutex m_threadMutex;
    std::condition_variable m_stopSignal;
    bool m_stopping = false;
    int m_initializationsPending = 0;
    std::thread::id m_initializationThread;
    std::vector<std::thread> m_threads;
};

} // namespace Engine
