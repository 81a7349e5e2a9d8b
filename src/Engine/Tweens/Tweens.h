#pragma once
// Starting tweens. Every function here starts a tween that plays from the next tween phase of
// the frame loop and returns its handle for settings and control.
//
// A tween started while a component's code runs (a callback, a task step, a handler, another
// tween's callback: see OwnerScope.h) dies with that component's object, quietly, unless it is
// told otherwise with Unlink() or linked elsewhere with SetLink(object). A tween with a target
// also dies with its target.
//
// Other modules add shortcuts for their own types on top of TweenTo, for example a fade:
//
//   TweenRef TweenAlpha(CanvasGroup& group, float end, double duration) {
//       return TweenTo(group, [&group] { return group.alpha; },
//                      [&group](float alpha) { group.alpha = alpha; }, end, duration);
//   }
#include "Engine/Tweens/Sequence.h"
#include "Engine/Tweens/TweenRef.h"
#include "Engine/Tweens/ValueTween.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

// Hands a tween to the running engine's manager.
TweenRef StartTween(std::unique_ptr<Tween> tween);

// Tweens the value behind getter and setter to end: from what the getter returns when the tween
// begins (after its delay), unless From sets the start. The value type is the getter's result;
// it interpolates as ValueTween.h says. Getter and setter are called only while target lives,
// so they may hold plain pointers into it.
template <class Getter, class Setter>
TweenRef TweenTo(const Referenceable& target, Getter getter, Setter setter,
                 std::decay_t<std::invoke_result_t<Getter&>> end, double duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    return StartTween(std::make_unique<AccessorTween<T, Getter, Setter>>(
        &target, std::move(getter), std::move(setter), std::move(end), duration));
}

// A plain number from from to to, handed to onValue every frame.
TweenRef TweenValue(float from, float to, double duration, std::function<void(float)> onValue);

// Runs action once after this many seconds of game time, or of real time when unscaled. Killing
// the handle cancels it.
TweenRef DelayedCall(double seconds, std::function<void()> action, bool unscaled = false);

// Kills every running top-level tween of this target; the number killed.
int KillTweensOf(const Referenceable& target, bool complete = false);

} // namespace Engine
