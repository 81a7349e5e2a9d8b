/*
 * Finds the scroll view in Awake and, if resetContentOnEnable is set, zeroes its content's
 * anchored position on each enable.
 */
#include "Game/Layout/ScrollRectHelper.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"

namespace Halvane::Quillory {

void ScrollRectHelper::Awake() {
    m_scrollRect = GetComponent<Engine::ScrollView>();
}

void ScrollRectHelper::OnEnable() {
    if (resetContentOnEnable && m_scrollRect && m_scrollRect->content)
        m_scrollRect->content->anchoredPosition = {0, 0};
}

} // namespace Halvane::Quillory
