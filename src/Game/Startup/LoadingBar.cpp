#include "Game/Startup/LoadingBar.h"

#include <algorithm>

namespace Halvane::Quillory {

void LoadingBar::Awake() {
    if (!fill)
        return;
    fill->anchorMin = {0, 0};
    fill->anchorMax = anchorMax = {0, 1};
    fill->pivot = {0.5f, 0};
    fill->sizeDelta = {0, 0};
    fill->anchoredPosition = {0, 0};
}

void LoadingBar::SetFill(float value) {
    anchorMax.x = std::clamp(value, 0.0f, 1.0f);
    if (fill)
        fill->anchorMax = anchorMax;
}

} // namespace Halvane::Quillory
