#pragma once
// Helpers of the ads layer. Full-screen units show the game's loading overlay while an ad is
// about to open and hide it when the attempt is over; the game hands its overlay in at start-up.
#include <functional>

namespace Tessivar::Ads {

class AdUtils {
public:
    // true shows the loading overlay, false hides it; nothing while the game has set none.
    static void OnLoadingChange(bool active);
    static void SetLoadingOverlay(std::function<void(bool)> overlay) {
        s_overlay = std::move(overlay);
    }

private:
    static inline std::function<void(bool)> s_overlay;
};

} // namespace Tessivar::Ads
