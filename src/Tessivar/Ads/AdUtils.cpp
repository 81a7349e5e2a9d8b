/*
 * Passes the overlay switch on to the game's callback; a standard exception thrown there is logged
 * and goes no further.
 */
#include "Tessivar/Ads/AdUtils.h"

#include "Engine/Core/Log.h"

namespace Tessivar::Ads {

void AdUtils::OnLoadingChange(bool active) {
    if (!s_overlay)
        return;
    try {
        s_overlay(active);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

} // namespace Tessivar::Ads
