#pragma once
// Decides, after each solved level, whether an interstitial ad is shown before the reward.
// From the seventh first solve on, an ad is due after every level that leaves an odd number of
// first solves; a due ad that could not be shown stays due for the next solved level, replays
// included, until one is shown. The debt lives in memory only.
#include "Engine/Core/Component.h"

#include <functional>

namespace Halvane::Quillory {

class GameplaceInterstitialAdPlacement : public Engine::Component {
public:
    using Continuation = std::function<void(bool adWasShown)>;
    // Shows an interstitial when one can be shown and calls back once, with whether it was.
    using InterstitialShow = std::function<void(Continuation)>;

    GameplaceInterstitialAdPlacement();

    // The interstitial unit of the ads manager (tests put their own here).
    InterstitialShow showInterstitial;

    static constexpr int k_firstSolvesWithoutAds = 6;

    // Runs callback exactly once: after the interstitial, or at once when none is due.
    void TryShowAdIfAvailable(std::function<void()> callback);

    bool ShouldShowAd() const { return m_shouldShowAd; }

private:
    bool m_shouldShowAd = false;
};

} // namespace Halvane::Quillory
