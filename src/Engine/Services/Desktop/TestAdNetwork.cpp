/*
 * Simulates an ad SDK on the desktop: loads, shows, rewards and paid events run on a clock that
 * moves only when Tick is called. Requests are decided at once but wait in a list of loads; the
 * events of a shown ad wait in a second queue, and Tick hands both to the app's handlers. At most
 * one full-screen ad is presented at a time, and its state is what the showing, closing and reward
 * calls work on. Ads and banners belong to the app: the network keeps weak references and clears
 * their back pointers when it is destroyed. Outside the browser, initialization answers on a
 * thread of its own.
 */
#include "Engine/Services/Desktop/TestAdNetwork.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThreadDispatcher.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/Desktop/TestAdScreen.h"
#include "Engine/Services/DeviceInfo.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine {

std::unique_ptr<AdSdk> AdSdk::CreateDefault() {
    return std::make_unique<TestAdNetwork>();
}

// A code without a case of its own keeps its number and gets the internal error text, so a planned
// failure may use any number.
AdError AdError::Of(int code) {
    switch (code) {
    case InvalidRequest:
        return {code, "Invalid request: the ad unit id is missing or malformed."};
    case NetworkError:
        return {code, "Network error: the ad server could not be reached."};
    case NoFill:
        return {code, "No fill: no ad is available for this request."};
    case AdAlreadyUsed:
        return {code, "The ad has already been shown."};
    case AnotherAdShowing:
        return {code, "Another full-screen ad is being shown."};
    case AppNotInForeground:
        return {code, "The app is not in the foreground."};
    default:
        return {code, "Internal error."};
    }
}

namespace {
// What one impression of each format earns, in millionths of a dollar.
constexpr std::int64_t k_paidMicros[] = {21000, 9500, 6000, 800};
// Events of a shown ad arrive one after another, a little apart, as a vendor's do.
constexpr double k_impressionDelay = 0.1;

// The app's handlers run inside the network's frame step: one that throws is logged and the
// step goes on.
template <class F> void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}
} // namespace

// The app holds the owning pointer. Once the network is gone m_network is null, and Show() then
// returns without raising any event. Show() on a used or destroyed ad still reaches Present(),
// which answers with a failure event.
class TestAdNetwork::Ad final : public FullScreenAd, public std::enable_shared_from_this<Ad> {
public:
    Ad(TestAdNetwork* network, AdFormat format) : m_network(network), m_format(format) {}

    AdFormat Format() const override { return m_format; }
    bool CanShowAd() const override { return m_network && !m_used && !m_destroyed; }
    void Show(std::function<void(const AdReward&)> onUserEarnedReward) override {
        if (m_network)
            m_network->Present(shared_from_this(), std::move(onUserEarnedReward));
    }
    void Destroy() override { m_destroyed = true; }

    TestAdNetwork* m_network;
    AdFormat m_format;
    bool m_used = false;
    bool m_destroyed = false;
};

// A banner counts as on screen only while it is loaded, visible and not destroyed, so Show() may
// come before or after the load is answered.
class TestAdNetwork::Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
public:
    Banner(TestAdNetwork* network, std::string adUnitId, AdSize size)
        : m_network(network), m_adUnitId(std::move(adUnitId)), m_size(size) {}

    void LoadAd() override {
        if (m_network && !m_destroyed)
            m_network->LoadBanner(shared_from_this());
    }
    void Show() override { m_visible = true; }
    void Hide() override { m_visible = false; }
    void Destroy() override { m_destroyed = true; }
    AdSize Size() const override { return m_size; }
    bool OnScreen() const { return m_loaded && m_visible && !m_destroyed; }

    TestAdNetwork* m_network;
    std::string m_adUnitId;
    AdSize m_size;
    bool m_loaded = false;
    bool m_visible = false;
    bool m_destroyed = false;
    bool m_impressionPaid = false;
};

// Times in seconds of the ad being open, compared with the elapsed time that Tick adds up.
TestAdNetwork::AdTiming TestAdNetwork::TimingOf(AdFormat format) {
    switch (format) {
    case AdFormat::Rewarded:
        return {15, 5};
    case AdFormat::Interstitial:
        return {5, 5};
    default:
        return {5, 2};
    }
}

TestAdNetwork::TestAdNetwork() : TestAdNetwork(Behaviour{}) {}

TestAdNetwork::TestAdNetwork(Behaviour behaviour)
    : m_behaviour(behaviour), m_random(std::random_device{}()) {}

TestAdNetwork::~TestAdNetwork() {
    {
        // The flag is set under the mutex so that a thread about to wait cannot miss the signal.
        // The lock is released before joining, because each thread needs the mutex to finish.
        std::lock_guard lock(m_threadMutex);
        m_stopping = true;
    }
    m_stopSignal.notify_all();
    for (auto& thread : m_threads)
        thread.join();
    // The app may still hold ads and banners; without this their next Show() or LoadAd() would
    // call into a destroyed network.
    for (auto& ad : m_ads)
        if (auto live = ad.lock())
            live->m_network = nullptr;
    for (auto& banner : m_banners)
        if (auto live = banner.lock())
            live->m_network = nullptr;
    if (m_screen) {
        m_screen->Detach();
        Object::Destroy(m_screen->GetObject());
    }
}

// Null when the installed SDK is of another type.
TestAdNetwork* TestAdNetwork::Installed() {
    return dynamic_cast<TestAdNetwork*>(&AdSdk::Instance());
}

void TestAdNetwork::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    ++m_initializeCount;
    EnsureScreen();
#ifdef __EMSCRIPTEN__
    // A browser page has no threads: the frame loop answers instead, after the same delay.
    m_loads.push_back({m_clock + m_behaviour.initializationSeconds, std::nullopt,
                       [onComplete = std::move(onComplete)](std::optional<AdError>) {
                           if (onComplete)
                               onComplete(InitializationStatus{{{"TestAdNetwork", true}}});
                       }});
#else
    // Held until the thread is stored: the new thread takes the same mutex first, so it cannot go
    // on before this function returns.
    std::lock_guard lock(m_threadMutex);
    ++m_initializationsPending;
    const auto wait = std::chrono::duration<double>(m_behaviour.initializationSeconds);
    m_threads.emplace_back([this, wait, onComplete = std::move(onComplete)] {
        std::unique_lock lock(m_threadMutex);
        // True when the network is being destroyed; the handler is then not called, and the
        // destructor need not sit out the delay.
        const bool stopped = m_stopSignal.wait_for(lock, wait, [this] { return m_stopping; });
        if (!stopped) {
            m_initializationThread = std::this_thread::get_id();
            // The handler runs without the lock, so it may itself call functions that take the
            // mutex, such as InitializationThread(). It runs on this thread, not the main one;
            // RunOnMainThread() is the way back.
            lock.unlock();
            try {
                if (onComplete)
                    onComplete(InitializationStatus{{{"TestAdNetwork", true}}});
            } catch (const std::exception& error) {
                Log::Exception(error);
            }
            lock.lock();
        }
        // Counted down only after the handler has returned, so a successful
        // WaitForInitialization() means the handlers are done. That wait shares this condition
        // variable with the stop signal.
        --m_initializationsPending;
        m_stopSignal.notify_all();
    });
#endif
}

bool TestAdNetwork::WaitForInitialization(double timeoutSeconds) {
    std::unique_lock lock(m_threadMutex);
    return m_stopSignal.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                 [this] { return m_initializationsPending == 0; });
}

// A default id until an initialization handler is about to run; with several, the latest to start
// its handler.
std::thread::id TestAdNetwork::InitializationThread() const {
    std::lock_guard lock(m_threadMutex);
    return m_initializationThread;
}

void TestAdNetwork::RunOnMainThread(std::function<void()> job) {
    MainThreadDispatcher::Post(std::move(job));
}

// Does nothing while no Runtime exists. The calls that need a screen each try again, so one
// appears once there is a Runtime.
void TestAdNetwork::EnsureScreen() {
    if (!m_screen && Runtime::Exists())
        m_screen = TestAdScreen::Create(this);
}

// Picks the outcome and the delay of a request. With load times of 1 to 3 seconds and a draw of
// 0.5 the delay is 2 seconds, or 0.5 for a request that never reaches the server. A maximum below
// the minimum counts as the minimum.
std::pair<std::optional<AdError>, double> TestAdNetwork::Decide(AdFormat format,
                                                                const std::string& adUnitId) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double min = m_behaviour.minLoadSeconds;
    const double latency = min + unit(m_random) * std::max(0.0, m_behaviour.maxLoadSeconds - min);
    // Requests that never reach the ad server are answered quickly.
    if (adUnitId.empty())
        return {AdError::Of(AdError::InvalidRequest), latency / 4};
    if (m_networkDropped || !DeviceInfo::Instance().IsNetworkReachable())
        return {AdError::Of(AdError::NetworkError), latency / 4};
    // Planned outcomes are used first in, first out, an empty one meaning a fill. An empty unit id
    // or a lost network returns earlier and leaves the plan for a later request.
    auto& plan = m_plannedLoads[format];
    if (!plan.empty()) {
        std::optional<int> code = plan.front();
        plan.pop_front();
        return {code ? std::optional(AdError::Of(*code)) : std::nullopt, latency};
    }
    // One draw covers all outcomes. With a fill rate of 0.8 and a network error rate of 0.1, a
    // draw of 0.5 fills, 0.85 is a network error and 0.95 is no fill.
    const double draw = unit(m_random);
    if (draw < m_behaviour.fillRate)
        return {std::nullopt, latency};
    if (draw < m_behaviour.fillRate + m_behaviour.networkErrorRate)
        return {AdError::Of(AdError::NetworkError), latency};
    return {AdError::Of(AdError::NoFill), latency};
}

// The outcome is fixed now, so a network dropped later does not change a request already under
// way. The answer is called from Tick, never from inside this call.
void TestAdNetwork::Schedule(AdFormat format, const std::string& adUnitId,
                             std::function<void(std::optional<AdError>)> answer) {
    EnsureScreen();
    m_requests.push_back({format, adUnitId, Time::time});
    auto [error, latency] = Decide(format, adUnitId);
    m_loads.push_back({m_clock + latency, std::move(error), std::move(answer)});
}

void TestAdNetwork::Load(AdFormat format, const std::string& adUnitId, LoadCallback callback) {
    Schedule(format, adUnitId,
             [this, format, callback = std::move(callback)](std::optional<AdError> error) {
                 std::shared_ptr<Ad> ad;
                 if (!error) {
                     // The ad is created only when the answer falls due. The list keeps a weak
                     // reference, so an ad the callback does not store is gone after it.
                     ad = std::make_shared<Ad>(this, format);
                     m_ads.push_back(ad);
                 }
                 if (callback)
                     callback(ad, error);
             });
}

std::shared_ptr<BannerView> TestAdNetwork::CreateBannerView(const std::string& adUnitId,
                                                            AdSize size, AdPosition) {
    EnsureScreen();
    auto banner = std::make_shared<Banner>(this, adUnitId, size);
    std::erase_if(m_banners, [](const std::weak_ptr<Banner>& b) { return b.expired(); });
    m_banners.push_back(banner);
    return banner;
}

void TestAdNetwork::LoadBanner(const std::shared_ptr<Banner>& banner) {
    Schedule(AdFormat::Banner, banner->m_adUnitId,
             [weak = std::weak_ptr(banner)](std::optional<AdError> error) {
                 auto live = weak.lock();
                 if (!live || live->m_destroyed)
                     return;
                 if (error) {
                     live->LoadFailed.Raise(*error);
                     return;
                 }
                 live->m_loaded = true;
                 live->Loaded.Raise();
             });
}

AdSize TestAdNetwork::PortraitAnchoredAdaptiveBannerSize(int width) const {
    const auto& device = DeviceInfo::Instance();
    // An unknown density counts as 160 dpi, where one pixel is one dp. A full-width screen of 1080
    // pixels at 420 dpi gives a width of 411 and a height of 64.
    const float dpi = device.Dpi() > 0 ? device.Dpi() : 160;
    if (width == AdSize::k_fullWidth)
        width = int(std::lround(device.ScreenSize().x * 160 / dpi));
    // About a sixth of the width as high, between the classic 50 dp and 90 dp.
    return {width, std::clamp(int(std::lround(width / 6.4)), 50, 90)};
}

std::optional<AdSize> TestAdNetwork::BannerOnScreen() const {
    // Searched from the newest, so of several banners on screen the one created last is reported.
    for (auto it = m_banners.rbegin(); it != m_banners.rend(); ++it)
        if (auto banner = it->lock(); banner && banner->OnScreen())
            return banner->m_size;
    return std::nullopt;
}

void TestAdNetwork::FillNextLoad(AdFormat format) {
    m_plannedLoads[format].push_back(std::nullopt);
}

void TestAdNetwork::FailNextLoad(AdFormat format, int code) {
    m_plannedLoads[format].push_back(code);
}

void TestAdNetwork::FailNextShow(AdFormat format, int code) {
    m_plannedShowFailures[format].push_back(code);
}

void TestAdNetwork::Deliver(double delay, std::function<void()> raise) {
    // First in, first out: an event never overtakes one queued before it.
    double at = m_clock + delay;
    if (!m_deliveries.empty())
        at = std::max(at, m_deliveries.back().at);
    m_deliveries.push_back({at, std::move(raise)});
}

void TestAdNetwork::Present(const std::shared_ptr<Ad>& ad,
                            std::function<void(const AdReward&)> onReward) {
    // The checks run in order, and a planned failure is used up only when the ad could otherwise
    // be shown. A refused ad is not marked as used, so it can be shown later.
    std::optional<int> failure;
    auto& planned = m_plannedShowFailures[ad->m_format];
    if (!ad->CanShowAd())
        failure = AdError::AdAlreadyUsed;
    else if (m_showing)
        failure = AdError::AnotherAdShowing;
    else if (!m_hasFocus)
        failure = AdError::AppNotInForeground;
    else if (!planned.empty()) {
        failure = planned.front();
        planned.pop_front();
    }
    if (failure) {
        Deliver(0,
                [ad, error = AdError::Of(*failure)] { ad->FullScreenContentFailed.Raise(error); });
        return;
    }
    ad->m_used = true;
    m_showing = Presentation{ad, std::move(onReward)};
    EnsureScreen();
    Deliver(0, [this, ad] {
        // The ad may have been closed by force before this event is delivered, and another may
        // have taken its place; only its own presentation is marked as open.
        if (m_showing && m_showing->ad == ad)
            m_showing->opened = true;
        ad->FullScreenContentOpened.Raise();
    });
    Deliver(k_impressionDelay, [ad] {
        ad->ImpressionRecorded.Raise();
        ad->Paid.Raise({"USD", k_paidMicros[int(ad->m_format)]});
    });
}

std::optional<TestAdNetwork::Showing> TestAdNetwork::ShowingAd() const {
    if (!m_showing)
        return std::nullopt;
    const AdFormat format = m_showing->ad->m_format;
    const AdTiming timing = TimingOf(format);
    // An ad can be closed once it is open and has either run long enough or earned its reward.
    const bool canClose = m_showing->opened &&
                          (m_showing->elapsed >= timing.closableAfter || m_showing->rewardEarned);
    return Showing{format,   m_showing->elapsed,     timing.duration, m_showing->opened,
                   canClose, m_showing->rewardEarned};
}

// Tick calls this on every step after the ad has run its full time; the flag makes the reward come
// once. The handler is copied into the event because the presentation may be closed before
// delivery.
void TestAdNetwork::EarnReward() {
    if (!m_showing || m_showing->rewardEarned || m_showing->ad->m_format != AdFormat::Rewarded)
        return;
    m_showing->rewardEarned = true;
    Deliver(0, [onReward = m_showing->onReward] {
        if (onReward)
            onReward({"coins", 1});
    });
}

void TestAdNetwork::FinishAd() {
    if (!m_showing)
        return;
    // Opens and completes the ad without waiting for Tick. The reward must come before the close,
    // which clears the presentation; the queue then delivers the two events in that order.
    m_showing->opened = true;
    m_showing->elapsed = std::max(m_showing->elapsed, TimingOf(m_showing->ad->m_format).duration);
    EarnReward();
    CloseAd();
}

void TestAdNetwork::CloseAd(bool force) {
    auto showing = ShowingAd();
    if (!showing || (!force && !showing->canClose))
        return;
    auto ad = m_showing->ad;
    // Cleared at once, so another ad can be presented before the closed event is delivered. The
    // event holds the ad, which keeps it alive until then.
    m_showing.reset();
    Deliver(0, [ad] { ad->FullScreenContentClosed.Raise(); });
}

void TestAdNetwork::ClickAd() {
    if (m_showing && m_showing->opened)
        Deliver(0, [ad = m_showing->ad] { ad->Clicked.Raise(); });
}

void TestAdNetwork::SetAppFocus(bool hasFocus) {
    if (hasFocus == m_hasFocus)
        return;
    m_hasFocus = hasFocus;
    AppStateChanged.Raise(hasFocus ? AppState::Foreground : AppState::Background);
}

void TestAdNetwork::Tick(double realSeconds) {
    m_clock += std::max(0.0, realSeconds);

    // Answers in the order they fall due; an answer may ask for more.
    std::stable_sort(
        m_loads.begin(), m_loads.end(),
        [](const PendingLoad& a, const PendingLoad& b) { return a.readyAt < b.readyAt; });
    auto firstLater = std::find_if(m_loads.begin(), m_loads.end(),
                                   [this](const PendingLoad& l) { return l.readyAt > m_clock; });
    // Moved out before any answer runs, since an answer may request another load and so change
    // m_loads. Such a load waits for the next Tick, even without delay.
    std::vector<PendingLoad> due(std::make_move_iterator(m_loads.begin()),
                                 std::make_move_iterator(firstLater));
    m_loads.erase(m_loads.begin(), firstLater);
    for (auto& load : due)
        Guarded([&] { load.answer(load.error); });

    while (!m_deliveries.empty() && m_deliveries.front().at <= m_clock) {
        // Taken off the queue before it runs, because a handler may queue more events. Those
        // already due are delivered in this same loop.
        auto raise = std::move(m_deliveries.front().raise);
        m_deliveries.pop_front();
        Guarded(raise);
    }

    // Time counts only from the opened event on. A reward earned here is queued after the delivery
    // loop, so the app gets it in a later Tick.
    if (m_showing && m_showing->opened) {
        m_showing->elapsed += realSeconds;
        if (m_showing->elapsed >= TimingOf(m_showing->ad->m_format).duration)
            EarnReward();
    }

    for (auto& weak : m_banners)
        if (auto banner = weak.lock(); banner && banner->OnScreen() && !banner->m_impressionPaid) {
            // Set when the event is queued, so a banner pays once in its life, however often it is
            // hidden, shown or loaded again.
            banner->m_impressionPaid = true;
            Deliver(k_impressionDelay, [banner] {
                banner->Paid.Raise({"USD", k_paidMicros[int(AdFormat::Banner)]});
            });
        }
}

} // namespace Engine
