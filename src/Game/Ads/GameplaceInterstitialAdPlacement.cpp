#include "Game/Ads/GameplaceInterstitialAdPlacement.h"

#include "Engine/Core/Log.h"
#include "Game/Save/SaveSystem.h"
#include "Tessivar/Ads/AdsManager.h"
#include "Tessivar/Ads/InterstitialAdUnit.h"

#include <exception>
#include <memory>
#include <utility>

namespace Halvane::Quillory {

namespace {

// The ads manager's interstitial unit; without a manager or a unit no ad can be shown.
void ShowInterstitial(GameplaceInterstitialAdPlacement::Continuation onContinue) {
    if (auto* unit = Tessivar::Ads::AdsManager::GetAdUnit<Tessivar::Ads::InterstitialAdUnit>())
        unit->ShowAd(std::move(onContinue));
    else
        onContinue(false);
}

} // namespace

GameplaceInterstitialAdPlacement::GameplaceInterstitialAdPlacement()
    : showInterstitial(ShowInterstitial) {}

void GameplaceInterstitialAdPlacement::TryShowAdIfAvailable(std::function<void()> callback) {
    // The caller's code never reaches back into the ad flow: an error is logged and the flow
    // goes on; and it runs once, whatever the ads layer reports.
    Engine::Ref<GameplaceInterstitialAdPlacement> self(this);
    auto once = std::make_shared<std::function<void()>>(std::move(callback));
    auto run = [self, once] {
        auto action = std::exchange(*once, nullptr);
        if (!action)
            return;
        try {
            action();
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, self.Get());
        }
    };

    const int firstSolves = SaveSystem::LoadApp().TotalSolvedCount;
    if (firstSolves <= k_firstSolvesWithoutAds) {
        m_shouldShowAd = false;
        run();
        return;
    }
    m_shouldShowAd = m_shouldShowAd || firstSolves % 2 == 1;
    if (!m_shouldShowAd || !showInterstitial) {
        run();
        return;
    }
    showInterstitial([self, run](bool adWasShown) {
        if (adWasShown && self)
            self->m_shouldShowAd = false;
        run();
    });
}

} // namespace Halvane::Quillory
