#pragma once
// Lays out up to three full-width areas so that the middle one avoids the screen's unsafe
// borders (notch, rounded corners, system bars): a band along the top, the centre, and a band
// along the bottom, each band as high as the unsafe border plus its extra height. The borders
// are read in screen pixels (Engine::Screen::SafeArea) and turned into the units of the canvas
// the layout lies on, in which the extra heights are given.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"

namespace Halvane::Quillory {

class SafeAreaLayout : public Engine::Component {
public:
    // Each may be none.
    struct Parts {
        Engine::Ref<Engine::RectTransform> topRect;
        Engine::Ref<Engine::RectTransform> centerRect;
        Engine::Ref<Engine::RectTransform> bottomRect;
    };
    explicit SafeAreaLayout(Parts parts) : m_parts(std::move(parts)) {}

    // Extra height of the top and bottom bands, in canvas units.
    float HeightTop() const { return m_heightTop; }
    float HeightBottom() const { return m_heightBottom; }
    // Store the value and lay out again at once.
    void SetHeightTop(float height);
    void SetHeightBottom(float height);

    void Apply();

protected:
    // Lays out now and once more a frame later: the safe area can settle after the first frame.
    void OnEnable() override;

private:
    const Parts m_parts;
    float m_heightTop = 0;
    float m_heightBottom = 0;
};

} // namespace Halvane::Quillory
