/*
 * Fits each canvas to the screen and keeps the list of enabled canvases, from which All gives the
 * drawing order.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Screen.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Canvas*> s_canvases;
long long s_nextOrder = 0;
} // namespace

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference) {
    // The negated tests also catch NaN. Returning 1 gives Rescale a factor it can divide by.
    if (!(reference.x > 0) || !(reference.y > 0) || !(screen.x > 0) || !(screen.y > 0))
        return 1;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

Vector2 Canvas::Size() const {
    return Transform().sizeDelta;
}

Rect Canvas::SafeArea() const {
    Rect safe = Screen::SafeArea();
    float s = m_scaleFactor > 0 ? m_scaleFactor : 1;
    return {safe.x / s, safe.y / s, safe.width / s, safe.height / s};
}

void Canvas::Rescale() {
    Vector2 screen = Screen::Size();
    m_scaleFactor = ScaleFactorFor(screen, referenceResolution);
    RectTransform& t = Transform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.anchoredPosition = {0, 0};
    t.localRotation = 0;
    t.localScale = {m_scaleFactor, m_scaleFactor};
    // A 1536 × 2048 screen against 1080 × 1920 gives min(1.422, 1.067) = 1.067, so the canvas
    // measures 1440 × 1920 units.
    t.sizeDelta = screen / m_scaleFactor;
}

void Canvas::Awake() {
    Rescale();
}

void Canvas::OnEnable() {
    // Each enabling takes a new number, so a canvas switched off and on again moves above others
    // with its sortingOrder.
    m_order = s_nextOrder++;
    s_canvases.push_back(this);
    Rescale();
}

void Canvas::OnDisable() {
    std::erase(s_canvases, this);
}

std::vector<Canvas*> Canvas::All() {
    // Sorting a copy leaves s_canvases untouched.
    auto all = s_canvases;
    std::stable_sort(all.begin(), all.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->m_order < b->m_order;
    });
    return all;
}

} // namespace Engine
