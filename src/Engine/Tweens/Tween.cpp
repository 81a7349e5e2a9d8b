/*
 * Runs the timeline that all tweens share. GoTo turns elapsed seconds into a loop and a fraction,
 * calls the subclass's Begin, Rewind and Render, then runs the callbacks. Since these calls may
 * kill the tween, m_killed is tested again after them. Stop and Die only mark the tween as killed
 * and pass that on to its children; deleting it is left to its owner.
 */
#include "Engine/Tweens/Tween.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

Tween::Tween(double duration, Ease ease) : m_ease(ease) {
    SetDuration(duration);
}

Tween::~Tween() = default;

Tween::Extras& Tween::Extra() {
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

void Tween::SetLink(Object* object) {
    Extra().link = object;
    m_hasLink = object != nullptr;
}

void Tween::SetTarget(const Referenceable& target) {
    m_target = &target;
    m_targetToken = target.Token();
    m_hasTarget = true;
}

bool Tween::TargetAlive() const {
    // An unset weak_ptr reports expired too, so the flag tells a tween without a target from one
    // whose target is gone.
    if (m_hasTarget && m_targetToken.expired())
        return false;
    if (m_hasLink) {
        Object* link = m_extras->link.Get();
        if (!link || link->IsDestroyed())
            return false;
    }
    return true;
}

double Tween::TotalDuration() const {
    if (m_loops == kEndless)
        return std::numeric_limits<double>::infinity();
    return m_delay + m_duration * m_loops;
}

void Tween::GoTo(double elapsed) {
    m_elapsed = elapsed;
    double played = elapsed - m_delay;
    if (played < -kTimeEpsilon)
        return;
    if (!m_begun) {
        m_begun = true;
        Begin();
        if (m_killed)
            return;
    }
    long long loop = m_loop;
    double fraction = 1;
    // With no duration these defaults stand: the end is shown at once, and the tween is done
    // unless endless.
    bool done = m_loops != kEndless;
    if (m_duration > 0) {
        double local = played - double(m_loop) * m_duration;
        if (local >= 0 && local + kTimeEpsilon < m_duration) {
            // Still inside the current loop, as on most frames: no division needed.
            fraction = local * m_inverseDuration;
            done = false;
        } else {
            // With three loops of 0.5 s, 1.2 s played gives 2.4, so loop 2 at fraction 0.4; 1.5 s
            // reaches 3, so the last loop stays and fraction remains 1.
            double loops = (played + kTimeEpsilon) / m_duration;
            done = m_loops != kEndless && loops >= m_loops;
            if (done) {
                loop = m_loops - 1;
            } else {
                loop = (long long)std::floor(loops);
                // The tolerance can enter a loop just before its exact start, making the fraction
                // slightly negative without the clamp.
                fraction = std::clamp((played - double(loop) * m_duration) / m_duration, 0.0, 1.0);
            }
        }
    }
    // A long frame may cross several loops; it still ends and rewinds once, and the loops between
    // are not played.
    if (loop != m_loop) {
        // The loop we were in ends first (a sequence's last steps and callbacks still happen),
        // then everything starts over.
        Render(1);
        if (m_killed)
            return;
        m_loop = loop;
        Rewind();
        if (m_killed)
            return;
    }
    Render(fraction);
    if (m_killed)
        return;
    Run(&Extras::onUpdate);
    if (done && !m_killed && !m_completed) {
        // Set before the callback, so that completing again from inside OnComplete goes straight
        // to Stop.
        m_completed = true;
        Run(&Extras::onComplete);
    }
}

void Tween::From() {
    Log::Error("From: this tween has no value to start from");
}

// The delay, loop count and killed flag are kept: a killed tween cannot be revived this way.
void Tween::ResetTimeline() {
    m_elapsed = 0;
    m_loop = 0;
    m_begun = false;
    m_completed = false;
}

void Tween::Stop() {
    if (m_killed)
        return;
    // Marked first, so that a Kill from one of the callbacks below returns at once and OnKill runs
    // once.
    m_killed = true;
    KillChildren(false);
    Run(&Extras::onKill);
}

void Tween::Die() {
    if (m_killed)
        return;
    m_killed = true;
    KillChildren(true);
}

void Tween::CompleteNow() {
    if (m_killed)
        return;
    if (!m_completed) {
        // The current loop becomes the last one, so the end is reached without replaying loops.
        if (m_loops == kEndless || m_loop + 1 < m_loops)
            m_loops = int(std::min<long long>(m_loop + 1, std::numeric_limits<int>::max()));
        // An endless 2 s tween at 5 s is in loop 2: its count becomes 3 and it jumps to 6 s.
        GoTo(std::max(m_elapsed, TotalDuration()));
    }
    Stop();
}

void Tween::Kill(bool complete) {
    if (IsNested())
        return;
    Guarded([&] {
        if (!TargetAlive())
            Die();
        else if (complete)
            CompleteNow();
        else
            Stop();
    });
}

void Tween::Complete() {
    if (IsNested() || !IsActive())
        return;
    Guarded([&] { CompleteNow(); });
}

void Tween::Fail() {
    // Relies on current_exception, so this must be called from inside a catch block.
    Log::Exception(std::current_exception(), LinkedObject());
    Tween* root = this;
    while (root->m_parent)
        root = root->m_parent;
    try {
        root->Stop();
    } catch (...) {
        // OnKill threw as well: the tween is killed all the same.
        Log::Exception(std::current_exception(), root->LinkedObject());
    }
}

} // namespace Engine
