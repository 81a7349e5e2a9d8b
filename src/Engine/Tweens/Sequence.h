#pragma once
// A timeline of steps; each step is a group of tweens that start together.
//
//   Append(t)          t starts when everything placed so far has ended: a new step
//   Join(t)            t starts with the last thing placed (tween, interval or callback)
//   Insert(at, t)      t starts at this second of the timeline
//   AppendInterval(s)  s seconds of nothing at the end
//   PrependInterval(s) s seconds of nothing at the start; everything moves later
//   AppendCallback(f)  f runs at the end of what is placed so far
//   InsertCallback(at, f)
//
// A tween placed in a sequence leaves the manager: the sequence steps it, and killing the
// sequence kills it. Its own delay counts inside the sequence; an endless tween plays once. The
// contents are fixed once the sequence starts (its first frame). Loops replay the whole timeline
// from its beginning: every tween is put back as it was when the first loop began. A sequence's
// ease, Linear unless set, bends its timeline.
#include "Engine/Tweens/TweenRef.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Sequence final : public Tween {
public:
    Sequence();
    ~Sequence() override;

    void Append(Tween* tween);
    void Join(Tween* tween);
    void Insert(double at, Tween* tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

private:
    struct Step {
        double start;
        std::unique_ptr<Tween> tween;        // a tween step,
        std::function<void()> callback = {}; // or a callback step
        bool fired = false;                  // the callback ran in this loop
    };

    // Errors are logged; false when nothing may be placed any more.
    bool CanChange() const;
    void Place(double at, Tween* tween);
    void PlaceCallback(double at, std::function<void()> callback);
    void Extend(double end);

    void Begin() override;
    void Render(double fraction) override;
    void Rewind() override;
    void KillChildren(bool quietly) override;

    std::vector<Step> m_steps;
    double m_lastStart = 0;
};

class SequenceRef final : public BasicTweenRef<SequenceRef> {
public:
    SequenceRef() = default;
    explicit SequenceRef(Sequence* sequence) : BasicTweenRef(sequence) {}

    SequenceRef& Append(const TweenRef& tween);
    SequenceRef& Join(const TweenRef& tween);
    SequenceRef& Insert(double at, const TweenRef& tween);
    SequenceRef& AppendInterval(double seconds);
    SequenceRef& PrependInterval(double seconds);
    SequenceRef& AppendCallback(std::function<void()> callback);
    SequenceRef& InsertCallback(double at, std::function<void()> callback);

    operator TweenRef() const { return TweenRef(Get()); }

private:
    Sequence* Building() const { return static_cast<Sequence*>(Get()); }
};

// A new, empty sequence; it starts in the next tween phase of the frame loop.
SequenceRef NewSequence();

} // namespace Engine
