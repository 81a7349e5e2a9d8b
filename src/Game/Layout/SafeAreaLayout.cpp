/*
 * Turns the screen's safe area into two band heights and anchors the top, centre and bottom
 * rectangles to them. The height setters store their value and call Apply; OnEnable calls it at
 * once and again through ApplyNextFrame. Apply reads the screen and canvas afresh each time, so it
 * can be repeated whenever either changes.
 */
#include "Game/Layout/SafeAreaLayout.h"

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Screen.h"

#include <algorithm>

namespace Halvane::Quillory {

namespace {

Engine::Task ApplyNextFrame(SafeAreaLayout* layout) {
    co_await Engine::NextFrame();
    layout->Apply();
}

void Place(Engine::RectTransform& rect, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
           Engine::Vector2 pivot, Engine::Vector2 position, Engine::Vector2 size) {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
}

} // namespace

void SafeAreaLayout::SetHeightTop(float height) {
    m_heightTop = height;
    Apply();
}

void SafeAreaLayout::SetHeightBottom(float height) {
    m_heightBottom = height;
    Apply();
}

void SafeAreaLayout::OnEnable() {
    Apply();
    Engine::StartTask(this, ApplyNextFrame(this));
}

void SafeAreaLayout::Apply() {
    // The insets are in screen pixels, the bands in the units of the canvas they lie on.
    const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
    // Falls back to 1 without a canvas or with a scale not above zero, which keeps the divisions
    // below valid.
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    const float screenHeight = Engine::Screen::Size().y;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    // The safe area's y counts from the bottom, so the top border is what remains above it: height
    // 2000, y 60, safe height 1840 and scale 2 give 50 on top and 30 below, before the extra
    // heights.
    const float top = (screenHeight - safe.y - safe.height) / scale + m_heightTop;
    const float bottom = std::max(safe.y, 0.0f) / scale + m_heightBottom;
    if (m_parts.topRect)
        Place(*m_parts.topRect, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, top});
    // The centre stretches with its parent, so a negative size shrinks it by both bands and the
    // offset shifts it between them: bands of 50 and 30 give size -80 and y -10.
    if (m_parts.centerRect)
        Place(*m_parts.centerRect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - top) / 2},
              {0, -top - bottom});
    if (m_parts.bottomRect)
        Place(*m_parts.bottomRect, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, bottom});
}

} // namespace Halvane::Quillory
