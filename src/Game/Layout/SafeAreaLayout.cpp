#include "Game/Layout/SafeAreaLayout.h"

#include "Engine/Services/DeviceInfo.h"
#include "Engine/Tasks/Task.h"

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
    heightTop = height;
    Apply();
}

void SafeAreaLayout::SetHeightBottom(float height) {
    heightBottom = height;
    Apply();
}

void SafeAreaLayout::OnEnable() {
    Apply();
    Engine::StartTask(this, ApplyNextFrame(this));
}

void SafeAreaLayout::Apply() {
    const auto& device = Engine::DeviceInfo::Instance();
    const float screenHeight = device.ScreenSize().y;
    const Engine::Rect safe = device.SafeArea();
    const float top = screenHeight - safe.y - safe.height + heightTop;
    const float bottom = std::max(safe.y, 0.0f) + heightBottom;
    if (topRect)
        Place(*topRect, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, top});
    if (centerRect)
        Place(*centerRect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - top) / 2},
              {0, -top - bottom});
    if (bottomRect)
        Place(*bottomRect, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, bottom});
}

} // namespace Halvane::Quillory
