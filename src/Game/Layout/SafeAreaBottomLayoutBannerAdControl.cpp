#include "Game/Layout/SafeAreaBottomLayoutBannerAdControl.h"

namespace Halvane::Quillory {

void SafeAreaBottomLayoutBannerAdControl::Apply() {
    if (bannerAdSpacehold)
        bannerAdSpacehold->SetActive(true);
    // Sets the sum afresh from both fields, so applying again does not add the banner's room
    // twice.
    if (safeAreaLayout)
        safeAreaLayout->SetHeightBottom(bottomHeight + bannerAdPaddingHeight);
}

} // namespace Halvane::Quillory
