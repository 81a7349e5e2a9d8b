/*
 * Computes where a background effect stands purely from its elapsed seconds and its starting
 * point, so rounding errors do not build up from step to step. Update gathers the time and calls
 * ShowAt once per clock tick, which sets position, rotation and alpha together.
 */
#include "Game/Backgrounds/AmbientMotion.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/Motion.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

#include <cmath>
#include <numbers>

namespace Halvane::Quillory {

namespace {

constexpr double k_tau = 2 * std::numbers::pi;

// value moved into [low, low + span).
float Wrap(float value, float low, float span) {
    if (!(span > 0))
        return value;
    // fmod keeps the sign of its first argument, so a value below low needs one span added: -70
    // with low -50 and span 200 gives -20, then 180, and ends at 130.
    float offset = std::fmod(value - low, span);
    return low + (offset < 0 ? offset + span : offset);
}

} // namespace

void AmbientMotion::Awake() {
    m_origin = Transform().anchoredPosition;
    // Placed once here, so the effect stands in its starting pose even when reduced motion keeps
    // Update from moving it.
    ShowAt(0);
}

void AmbientMotion::Update() {
    if (Engine::Motion::IsReduced())
        return;
    // Time is added on every frame, also between ticks, but not while motion is reduced, so the
    // effect later resumes without a jump.
    m_elapsed += Engine::Time::deltaTime;
    const auto tick = static_cast<long long>(std::floor(Engine::Time::time * k_updatesPerSecond));
    if (tick == m_tick)
        return;
    m_tick = tick;
    ShowAt(m_elapsed);
}

void AmbientMotion::ShowAt(double seconds) {
    auto& t = Transform();
    const Engine::Vector2 area = t.ParentRect().Size();
    // Anchored positions count from the anchor point: the parent's edges lie at these offsets.
    const Engine::Vector2 low =
        -t.anchorMin.Scale(area) - Engine::Vector2{m_parts.wrapMargin, m_parts.wrapMargin};
    Engine::Vector2 p = m_origin + m_parts.velocity * float(seconds);
    // With the anchor in the middle of a parent 400 wide and a margin of 50, x wraps within -250
    // to 250. An axis without drift is left unwrapped.
    if (m_parts.velocity.x != 0)
        p.x = Wrap(p.x, low.x, area.x + 2 * m_parts.wrapMargin);
    if (m_parts.velocity.y != 0)
        p.y = Wrap(p.y, low.y, area.y + 2 * m_parts.wrapMargin);
    if (m_parts.swayPeriod > 0) {
        const double turn = seconds / m_parts.swayPeriod + m_parts.phase;
        p.x += m_parts.sway.x * float(std::sin(k_tau * turn));
        // The quarter turn puts y at its full sway when turn is 0, and the slower rate keeps the
        // path from being a straight line.
        p.y += m_parts.sway.y * float(std::sin(k_tau * (0.7 * turn + 0.25)));
    }
    // On whole pixels: a move too small to see changes nothing on screen.
    const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
    const float pixels = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    // At a scale factor of 2, 10.3 becomes 20.6 pixels, rounds to 21 and is stored as 10.5.
    t.anchoredPosition = {std::round(p.x * pixels) / pixels, std::round(p.y * pixels) / pixels};
    // Reduced below a full turn while still a double, since a float would lose fine steps as the
    // angle grows.
    if (m_parts.spin != 0)
        t.localRotation = float(std::fmod(m_parts.spin * seconds + 360 * m_parts.phase, 360.0));
    if (m_parts.pulseMax != m_parts.pulseMin && m_parts.pulsePeriod > 0)
        if (auto* graphic = GetComponent<Engine::Graphic>()) {
            // The wave runs from 0 to 1, so with phase 0 the alpha starts midway: 0.7 for a range
            // of 0.4 to 1.
            const double wave =
                0.5 + 0.5 * std::sin(k_tau * (seconds / m_parts.pulsePeriod + m_parts.phase));
            graphic->SetAlpha(m_parts.pulseMin +
                              (m_parts.pulseMax - m_parts.pulseMin) * float(wave));
        }
}

} // namespace Halvane::Quillory
