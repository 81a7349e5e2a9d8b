#pragma once
// The root of a screen of interface elements, on a top-level object. Children are laid out in
// canvas units against a reference resolution of 1080 × 1920; the canvas scales them to the
// screen's pixels.
//
// Scaling rule ("expand"): scale = min(screen width / 1080, screen height / 1920). The whole
// reference area always fits, and the canvas grows along the screen's longer side: a tall phone
// (9:19.5) gets extra height, a 4:3 tablet extra width. Layouts anchored to the edges and
// centred content therefore stay whole and in proportion on both.
#include "Engine/Core/Component.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

#include <vector>

namespace Engine {

class Canvas : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    // Canvases draw in ascending order (later ones on top); ties keep creation order.
    int sortingOrder = 0;

    static float ScaleFactorFor(Vector2 screen, Vector2 reference);
    float ScaleFactor() const { return m_scaleFactor; }
    // The canvas's size in canvas units.
    Vector2 Size() const;
    // The screen's safe area in canvas units, origin at the canvas's bottom left.
    Rect SafeArea() const;
    // Fits the canvas's rect transform to the screen; the UI system does it every frame.
    void Rescale();

    // Enabled canvases in drawing order.
    static std::vector<Canvas*> All();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_scaleFactor = 1;
    long long m_order = 0;
};

} // namespace Engine
