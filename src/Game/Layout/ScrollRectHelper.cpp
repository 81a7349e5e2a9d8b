/*
 * Finds the scroll view on its own object once, then moves the content to its zero position on
 * each enabling if asked.
 */
#include "Game/Layout/ScrollRectHelper.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"

namespace Halvane::Quillory {

void ScrollRectHelper::Awake() {
    scrollRect = GetComponent<Engine::ScrollView>();
}

void ScrollRectHelper::OnEnable() {
    if (resetContentOnEnable && scrollRect && scrollRect->content)
        scrollRect->content->anchoredPosition = {0, 0};
}

} // namespace Halvane::Quillory
