#pragma once
// The slow, endless motion of one effect of a background: a drift that wraps around the
// parent's rectangle (clouds crossing the sky, petals falling), a sway about the drifting
// point, a spin, and a pulse of the graphic's alpha (stars twinkling, fireflies glowing). All of
// it follows from the time since start. While motion is reduced (Engine/Tweens/Motion.h) it
// holds still where it stands.
//
// A screen that does not change is not drawn again, so the effects change it as seldom as
// looks smooth: every effect moves on the same ticks of the game clock, k_updatesPerSecond of
// them a second, and lands on whole pixels; the frames between ticks are not drawn at all.
#include "Engine/Core/Component.h"
#include "Engine/Math/Vector2.h"

namespace Halvane::Quillory {

class AmbientMotion : public Engine::Component {
public:
    // The object is anchored at one point of the parent's rectangle.
    struct Parts {
        Engine::Vector2 velocity; // canvas units a second; wraps around the parent's rectangle
        Engine::Vector2 sway;     // largest offset from the drifting point, on each axis
        float swayPeriod = 6;     // seconds of one sway on x; y sways at 0.7 times the rate
        float spin = 0;           // degrees a second
        float pulseMin = 1;       // alpha range of the graphic on this object
        float pulseMax = 1;
        float pulsePeriod = 4; // seconds
        float phase = 0;       // 0 … 1, where in its cycles the effect starts
        float wrapMargin = 0;  // how far past the edges it travels before wrapping
    };
    explicit AmbientMotion(const Parts& parts) : m_parts(parts) {}

    static constexpr double k_updatesPerSecond = 30;

    // Places the effect as it stands after this many seconds from start.
    void ShowAt(double seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    const Parts m_parts;
    Engine::Vector2 m_origin; // the anchored position at start
    double m_elapsed = 0;
    long long m_tick = -1; // the tick of the clock the effect last moved on
};

} // namespace Halvane::Quillory
