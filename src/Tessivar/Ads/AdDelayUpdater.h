#pragma once
// The shared ad delay: while it runs, interstitial and app-open ads are held back. Every writer
// sets it to a fixed value, replacing what remained (a shorter value shortens a running delay).
// It counts game time, frame by frame.
#include "Engine/Core/Component.h"

namespace Tessivar::Ads {

class AdDelayUpdater : public Engine::Component {
public:
    float delaySeconds = 0; // remaining seconds; may end slightly below 0

    bool IsDelaying() const { return delaySeconds > 0; }
    void SetDelayAdsInSeconds(float seconds) { delaySeconds = seconds; }

protected:
    void Update() override;
};

} // namespace Tessivar::Ads
