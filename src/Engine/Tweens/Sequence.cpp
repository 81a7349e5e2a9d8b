/*
 * Holds a list of timed steps, each a tween or a callback, and plays them as one tween. Placing a
 * tween takes it from the manager, makes the sequence its owner and stretches the sequence to
 * cover it. From then on the base class's GoTo drives Begin, Render and Rewind, and Render gives
 * each child its own local time. The handle methods at the end forward to the sequence only while
 * it is active.
 */
#include "Engine/Tweens/Sequence.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tweens/TweenManager.h"

#include <algorithm>

namespace Engine {

Sequence::Sequence() : Tween(0, Ease::Linear) {}

Sequence::~Sequence() = default;

bool Sequence::CanChange() const {
    // The begun flag is set only when the delay is over, so a delayed sequence still accepts steps
    // while it waits.
    if (HasBegun()) {
        Log::Error("A sequence cannot change once it has started");
        return false;
    }
    // The outer sequence read this one's length when it was placed and would not notice it
    // growing.
    if (IsNested()) {
        Log::Error("A sequence inside another sequence cannot change");
        return false;
    }
    return true;
}

void Sequence::Extend(double end) {
    SetDuration(std::max(Duration(), end));
}

void Sequence::Place(double at, Tween* tween) {
    if (!CanChange() || !tween)
        return;
    std::unique_ptr<Tween> owned;
    // Release gives nothing for a tween the manager does not list. The sequence itself is ruled
    // out first, or it would end up owning itself.
    if (tween != this && !tween->IsNested())
        owned = Runtime::Current().Tweens().Release(tween);
    if (!owned) {
        Log::Error("A tween can be placed in a sequence only while it runs on its own");
        return;
    }
    // The manager may have stepped the tween already; from here its time counts from the start of
    // its step.
    owned->ResetTimeline();
    // Endless loops make TotalDuration infinite, and Extend would pass that on to the sequence.
    if (owned->Loops() == kEndless) {
        Log::Warning("An endless tween plays once inside a sequence");
        owned->SetLoops(1);
    }
    owned->m_parent = this;
    at = std::max(at, 0.0);
    m_lastStart = at;
    // Placed at 1 with a delay of 0.5 and two loops of 2 s, a tween ends at 5.5. The length is
    // read only here, so a delay or loop count set later does not move the sequence's end.
    Extend(at + owned->TotalDuration());
    m_steps.push_back({at, std::move(owned)});
}

void Sequence::PlaceCallback(double at, std::function<void()> callback) {
    if (!CanChange())
        return;
    at = std::max(at, 0.0);
    m_lastStart = at;
    Extend(at);
    m_steps.push_back({at, nullptr, std::move(callback)});
}

void Sequence::Append(Tween* tween) {
    Place(Duration(), tween);
}
void Sequence::Join(Tween* tween) {
    Place(m_lastStart, tween);
}
void Sequence::Insert(double at, Tween* tween) {
    Place(at, tween);
}
void Sequence::AppendCallback(std::function<void()> callback) {
    PlaceCallback(Duration(), std::move(callback));
}
void Sequence::InsertCallback(double at, std::function<void()> callback) {
    PlaceCallback(at, std::move(callback));
}

void Sequence::AppendInterval(double seconds) {
    if (!CanChange())
        return;
    // No step is stored for a gap. After 2 s of content and an interval of 1, Join places at 2 and
    // Append at 3.
    m_lastStart = Duration();
    Extend(Duration() + std::max(seconds, 0.0));
}

void Sequence::PrependInterval(double seconds) {
    if (!CanChange())
        return;
    seconds = std::max(seconds, 0.0);
    for (auto& step : m_steps)
        step.start += seconds;
    // Shifted with the steps, so that a later Join still lines up with the same one.
    m_lastStart += seconds;
    SetDuration(Duration() + seconds);
}

void Sequence::Begin() {
    // Steps run in timeline order; those that start together keep the order they were placed in.
    std::stable_sort(m_steps.begin(), m_steps.end(),
                     [](const Step& a, const Step& b) { return a.start < b.start; });
}

void Sequence::Render(double fraction) {
    double eased = GetEase() == Ease::Linear ? fraction : ApplyEase(GetEase(), float(fraction));
    double position = eased * Duration();
    for (auto& step : m_steps) {
        double local = position - step.start;
        // A step at 0.3 counts as reached at 0.29999999; the tiny negative local time is raised to
        // 0 before GoTo.
        if (local < -kTimeEpsilon)
            continue;
        if (!step.tween) {
            // Later frames pass this step again, so the flag holds the callback to one run until
            // Rewind clears it.
            if (!step.fired) {
                step.fired = true;
                if (step.callback)
                    step.callback();
            }
        } else {
            Tween& tween = *step.tween;
            // A completed child rests here until Rewind resets it for the next loop; a killed one
            // is skipped for good.
            if (tween.m_killed || tween.m_completed)
                continue;
            if (!tween.TargetAlive()) {
                tween.Die();
                continue;
            }
            tween.GoTo(std::max(local, 0.0));
        }
        // A callback may have killed the sequence.
        if (m_killed)
            return;
    }
}

void Sequence::Rewind() {
    // Backwards, so that a value that several steps move ends at its first start.
    for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
        step->fired = false;
        if (Tween* tween = step->tween.get(); tween && !tween->m_killed) {
            if (tween->HasBegun())
                tween->Rewind();
            // Must follow the rewind: it clears the begun flag tested above, so that Begin runs
            // again in the new loop.
            tween->ResetTimeline();
        }
    }
}

void Sequence::KillChildren(bool quietly) {
    for (auto& step : m_steps)
        if (Tween* tween = step.tween.get())
            tween->Guarded([&] { quietly ? tween->Die() : tween->Stop(); });
}

SequenceRef& SequenceRef::Append(const TweenRef& tween) {
    if (Sequence* sequence = Building())
        sequence->Append(tween.Get());
    return *this;
}

SequenceRef& SequenceRef::Join(const TweenRef& tween) {
    if (Sequence* sequence = Building())
        sequence->Join(tween.Get());
    return *this;
}

SequenceRef& SequenceRef::Insert(double at, const TweenRef& tween) {
    if (Sequence* sequence = Building())
        sequence->Insert(at, tween.Get());
    return *this;
}

SequenceRef& SequenceRef::AppendInterval(double seconds) {
    if (Sequence* sequence = Building())
        sequence->AppendInterval(seconds);
    return *this;
}

SequenceRef& SequenceRef::PrependInterval(double seconds) {
    if (Sequence* sequence = Building())
        sequence->PrependInterval(seconds);
    return *this;
}

SequenceRef& SequenceRef::AppendCallback(std::function<void()> callback) {
    if (Sequence* sequence = Building())
        sequence->AppendCallback(std::move(callback));
    return *this;
}

SequenceRef& SequenceRef::InsertCallback(double at, std::function<void()> callback) {
    if (Sequence* sequence = Building())
        sequence->InsertCallback(at, std::move(callback));
    return *this;
}

SequenceRef NewSequence() {
    auto* sequence = new Sequence();
    // The manager owns the sequence from here on; the raw pointer stays valid because only the
    // owning pointer moves.
    Runtime::Current().Tweens().Add(std::unique_ptr<Tween>(sequence));
    return SequenceRef(sequence);
}

} // namespace Engine
