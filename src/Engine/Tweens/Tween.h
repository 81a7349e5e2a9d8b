#pragma once
// A running tween: a timeline of one loop's duration, played after a delay, a number of times.
//
// The tween manager owns every top-level tween and steps it once per frame; a sequence owns the
// tweens placed in it and steps them itself. Code outside the engine holds a TweenRef, never a
// Tween pointer.
//
// Lifetime, in order: waiting out the delay → Begin (start values are read) → playing, one loop
// after another → complete (OnComplete) → killed (OnKill). Kill() skips completion: a killed
// tween never runs OnComplete. When the target or the linked object is gone, the tween dies
// quietly: no callback runs, because callbacks usually reach for what died.
//
// Every callback runs under a guard: an error thrown by one is logged at exception level and the
// tween it came from (the top-level one, for a tween inside a sequence) is killed.
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class Object;
class Sequence;
class TweenManager;

class Tween : public Referenceable {
public:
    // Loop counts: -1 repeats without end.
    static constexpr int kEndless = -1;

    ~Tween() override;

    void SetEase(Ease ease) { m_ease = ease; }
    // Seconds before the first loop begins; not repeated by later loops.
    void SetDelay(double seconds) { m_delay = seconds > 0 ? seconds : 0; }
    // Each loop restarts from the beginning.
    void SetLoops(int loops) { m_loops = loops < 0 ? kEndless : (loops == 0 ? 1 : loops); }
    // Real time instead of game time: neither slowed nor stopped by Time::timeScale.
    void SetUnscaled(bool unscaled) { m_unscaled = unscaled; }
    // The tween dies with this object (when it is destroyed).
    void SetLink(Object* object);
    void SetOnUpdate(std::function<void()> callback) { Extra().onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { Extra().onComplete = std::move(callback); }
    void SetOnKill(std::function<void()> callback) { Extra().onKill = std::move(callback); }

    Ease GetEase() const { return m_ease; }
    double Delay() const { return m_delay; }
    int Loops() const { return m_loops; }
    // Seconds of one loop.
    double Duration() const { return m_duration; }

    // Not yet killed, nor left to die with its target.
    bool IsActive() const { return !m_killed && TargetAlive(); }
    // Active and past its delay.
    bool IsPlaying() const { return IsActive() && m_begun && !m_completed; }
    bool IsNested() const { return m_parent != nullptr; }

    // For a value tween: its end value becomes the start, written at once, and it runs to the
    // value the target has now. Other tweens have no value and log an error.
    virtual void From();

    // Stops the tween; with complete, it first jumps to its end and completes. Not for a tween
    // inside a sequence: the sequence controls it.
    void Kill(bool complete = false);
    // Jumps to the end of the current loop as the last one, completes and is killed.
    void Complete();

    // The guard every entry point into user code runs under (see the top of this file).
    template <class F> void Guarded(F&& action) {
        try {
            action();
        } catch (...) {
            Fail();
        }
    }

protected:
    explicit Tween(double duration, Ease ease = Ease::OutQuad);

    // The target whose destruction ends the tween quietly; its address identifies the tween's
    // target for TweenManager::KillTweensOf.
    void SetTarget(const Referenceable& target);
    // When the delay is over and the first loop begins (again each time a sequence that holds
    // this tween starts a new loop).
    virtual void Begin() {}
    // Shows the state at this linear fraction (0 … 1) of one loop.
    virtual void Render(double fraction) = 0;
    // A new loop starts: put everything back as it was when the first loop began.
    virtual void Rewind() {}
    // The tween is being killed: so are the tweens it holds, quietly or with their callbacks.
    virtual void KillChildren(bool /*quietly*/) {}
    void SetDuration(double seconds) {
        m_duration = seconds > 0 ? seconds : 0;
        m_inverseDuration = m_duration > 0 ? 1 / m_duration : 0;
    }
    bool HasBegun() const { return m_begun; }

private:
    friend class TweenManager;
    friend class Sequence;

    // Frame times add up with rounding errors; a tween this close to a boundary has reached it,
    // so a 0.5 s tween stepped by 0.1 s ends on the fifth step.
    static constexpr double kTimeEpsilon = 1e-6;

    bool TargetAlive() const;
    // Moves the timeline to this many seconds since the tween was first stepped (delay
    // included): begins, renders, and completes as the time requires.
    void GoTo(double elapsed);
    void Advance(double seconds) { GoTo(m_elapsed + seconds); }
    // Back to the state before the first step, for a sequence that takes this tween in.
    void ResetTimeline();
    // The kill itself, for any tween: children first, then OnKill.
    void Stop();
    void CompleteNow();
    // Killing without any callback, for a tween whose target is gone.
    void Die();
    // Logs the error in flight and kills the top-level tween it came from.
    void Fail();
    double TotalDuration() const;
    Object* LinkedObject() const { return m_extras ? m_extras->link.Get() : nullptr; }

    // What most tweens do without, kept apart so that the state every frame reads stays small.
    struct Extras {
        Ref<Object> link;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::function<void()> onKill;
    };
    Extras& Extra();
    void Run(std::function<void()> Extras::*callback) {
        if (m_extras && (*m_extras).*callback)
            ((*m_extras).*callback)();
    }

    double m_duration = 0;
    double m_inverseDuration = 0;
    double m_delay = 0;
    double m_elapsed = 0;
    long long m_loop = 0;
    int m_loops = 1;
    Ease m_ease;
    bool m_unscaled = false;
    bool m_begun = false;
    bool m_completed = false;
    bool m_killed = false;
    bool m_hasTarget = false;
    bool m_hasLink = false;
    const Referenceable* m_target = nullptr;
    std::weak_ptr<char> m_targetToken;
    Tween* m_parent = nullptr; // the sequence that holds this tween
    std::size_t m_slot = 0;    // index in the manager's list
    std::unique_ptr<Extras> m_extras;
};

} // namespace Engine
