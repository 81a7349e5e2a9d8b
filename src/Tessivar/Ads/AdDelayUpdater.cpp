/*
 * Subtracts each frame's time from a running delay until it is spent.
 */
#include "Tessivar/Ads/AdDelayUpdater.h"

#include "Engine/Core/Time.h"

namespace Tessivar::Ads {

void AdDelayUpdater::Update() {
    if (delaySeconds > 0)
        delaySeconds -= Engine::Time::deltaTime;
}

} // namespace Tessivar::Ads
