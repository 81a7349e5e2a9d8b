/*
 * Builds the ready-made tweens from general parts and hands them to the current runtime's manager,
 * so a runtime must exist before a call.
 */
#include "Engine/Tweens/Tweens.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Tweens/TweenManager.h"

namespace Engine {

TweenRef StartTween(std::unique_ptr<Tween> tween) {
    return TweenRef(Runtime::Current().Tweens().Add(std::move(tween)));
}

TweenRef TweenValue(float from, float to, double duration, std::function<void(float)> onValue) {
    auto read = [from] { return from; };
    auto write = [onValue = std::move(onValue)](float value) {
        if (onValue)
            onValue(value);
    };
    // The null target skips SetTarget, so no target's lifetime guards what onValue captures.
    return StartTween(std::make_unique<AccessorTween<float, decltype(read), decltype(write)>>(
        nullptr, read, std::move(write), to, duration));
}

TweenRef DelayedCall(double seconds, std::function<void()> action, bool unscaled) {
    // The sequence holds nothing but the wait, so its completion is the moment to run action.
    return NewSequence().AppendInterval(seconds).SetUnscaled(unscaled).OnComplete(
        std::move(action));
}

int KillTweensOf(const Referenceable& target, bool complete) {
    return Runtime::Current().Tweens().KillTweensOf(target, complete);
}

} // namespace Engine
