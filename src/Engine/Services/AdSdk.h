#pragma once
// The ad network the game earns through: initialisation, loading and showing full-screen ads
// (rewarded, interstitial, app-open) by ad unit id, adaptive banners, and the app's
// background/foreground notifications. A phone build plugs a vendor's SDK in behind this
// interface; the desktop build's implementation is the test ad network (TestAdNetwork.h).
//
// Threads: the initialisation callback may arrive on another thread; hand work to the main
// thread with RunOnMainThread. Once SetRaiseEventsOnMainThread(true) was called, load callbacks
// and every ad event arrive on the main thread.
#include "Engine/Core/Event.h"
#include "Engine/Services/Service.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class AdFormat { Rewarded, Interstitial, AppOpen, Banner };

// Why a load or a show failed.
struct AdError {
    enum Code : int {
        // Loads.
        InternalError = 0,
        InvalidRequest = 1, // for example an empty or malformed ad unit id
        NetworkError = 2,   // no connection, or the request timed out
        NoFill = 3,         // the request was fine but no ad was available
        // Shows.
        AdAlreadyUsed = 10,      // a full-screen ad shows once
        AnotherAdShowing = 11,   // one full-screen ad at a time
        AppNotInForeground = 12, // shows are refused while the app is in the background
    };
    int code = InternalError;
    std::string message;

    static AdError Of(int code);
    const std::string& GetMessage() const { return message; }
};

// What an ad earned, reported by the paid event: value in millionths of the currency.
struct AdValue {
    std::string currencyCode;
    std::int64_t valueMicros = 0;
};

// The reward a rewarded ad reports when the player earned it.
struct AdReward {
    std::string type;
    double amount = 0;
};

enum class TagForChildDirectedTreatment { Unspecified = -1, False = 0, True = 1 };

struct RequestConfiguration {
    TagForChildDirectedTreatment tagForChildDirectedTreatment =
        TagForChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

// Per adapter (mediated network) whether it is ready.
struct InitializationStatus {
    std::map<std::string, bool> adapterReady;
};

// Banner sizes are in density-independent pixels (dp: 160 per inch).
struct AdSize {
    static constexpr int k_fullWidth = -1; // a width meaning the full width of the screen
    int width = 320;
    int height = 50;
};

enum class AdPosition { Top, Bottom };

enum class AppState { Background, Foreground };

// One loaded full-screen ad. It shows once; events follow the show.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    Event<> FullScreenContentOpened;
    Event<> FullScreenContentClosed;
    Event<> ImpressionRecorded;
    Event<> Clicked;
    Event<AdError> FullScreenContentFailed;
    Event<AdValue> Paid;

    virtual AdFormat Format() const = 0;
    // Loaded, not shown yet and not destroyed.
    virtual bool CanShowAd() const = 0;
    // Shows the ad over everything; a rewarded ad calls onUserEarnedReward when the player has
    // earned the reward (other formats never do). A show that cannot happen raises
    // FullScreenContentFailed.
    virtual void Show(std::function<void(const AdReward&)> onUserEarnedReward = {}) = 0;
    // Releases the ad; no event follows.
    virtual void Destroy() = 0;
};

// A banner at a fixed place of the screen: loads (and reloads) itself, shown or hidden.
class BannerView {
public:
    virtual ~BannerView() = default;

    Event<> Loaded;
    Event<AdError> LoadFailed;
    Event<> FullScreenContentOpened;
    Event<> FullScreenContentClosed;
    Event<AdValue> Paid;

    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual AdSize Size() const = 0;
};

class AdSdk : public Service<AdSdk> {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

    virtual ~AdSdk() = default;
    static std::unique_ptr<AdSdk> CreateDefault();

    // Whether the app is paused while a full-screen ad shows (iOS only).
    virtual void SetAppPauseOnFullScreenAd(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void SetRaiseEventsOnMainThread(bool mainThread) = 0;
    // Starts the SDK; onComplete may run on another thread.
    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    // Runs job on the main thread at the start of the next frame.
    virtual void RunOnMainThread(std::function<void()> job) = 0;

    // Loads a full-screen ad of this format (not Banner); the callback answers the ad or an error.
    virtual void Load(AdFormat format, const std::string& adUnitId, LoadCallback callback) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    // The size of an anchored adaptive banner for a portrait screen at this width in dp
    // (AdSize::k_fullWidth: the screen's whole width).
    virtual AdSize PortraitAnchoredAdaptiveBannerSize(int width) const = 0;

    // The app went to the background or came back to the foreground (main thread).
    Event<AppState> AppStateChanged;
};

} // namespace Engine
