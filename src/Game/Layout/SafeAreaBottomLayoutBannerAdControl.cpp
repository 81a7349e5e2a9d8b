/*
 * Switches the spacer on and sets the bottom band to bottomHeight plus bannerAdPaddingHeight,
 * skipping whichever part is absent.
 */
#include "Game/Layout/SafeAreaBottomLayoutBannerAdControl.h"

namespace Halvane::Quillory {

void SafeAreaBottomLayoutBannerAdControl::Apply() {
    if (m_parts.bannerAdSpacehold)
        m_parts.bannerAdSpacehold->SetActive(true);
    if (m_parts.safeAreaLayout)
        m_parts.safeAreaLayout->SetHeightBottom(bottomHeight + bannerAdPaddingHeight);
}

} // namespace Halvane::Quillory
