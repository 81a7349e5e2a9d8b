#pragma once
// A weak handle to a tween, for components to keep (`m_anim`). It outlives the tween safely:
// once the tween has ended, every call does nothing and the questions answer false.
//
// Settings chain: TweenScale(rect, 1.2f, 0.2).SetEase(Ease::OutBack).OnComplete([] { … });
#include "Engine/Core/Log.h"
#include "Engine/Tweens/ValueTween.h"

#include <functional>
#include <type_traits>

namespace Engine {

template <class Self> class BasicTweenRef {
public:
    BasicTweenRef() = default;
    explicit BasicTweenRef(Tween* tween) : m_tween(tween) {}

    // The tween while it is active, else none.
    Tween* Get() const {
        Tween* tween = m_tween.Get();
        return tween && tween->IsActive() ? tween : nullptr;
    }
    bool IsActive() const { return Get() != nullptr; }
    bool IsPlaying() const { return Get() && Get()->IsPlaying(); }
    explicit operator bool() const { return IsActive(); }

    Self& SetEase(Ease ease) {
        return Apply([&](Tween& t) { t.SetEase(ease); });
    }
    Self& SetDelay(double seconds) {
        return Apply([&](Tween& t) { t.SetDelay(seconds); });
    }
    // A number of loops, each restarting from the beginning; Tween::kEndless repeats forever.
    Self& SetLoops(int loops) {
        return Apply([&](Tween& t) { t.SetLoops(loops); });
    }
    // Real time instead of game time.
    Self& SetUnscaled(bool unscaled = true) {
        return Apply([&](Tween& t) { t.SetUnscaled(unscaled); });
    }
    // The tween dies with this object (by default: the object whose code started it).
    Self& SetLink(Object* object) {
        return Apply([&](Tween& t) { t.SetLink(object); });
    }
    // The tween outlives the object whose code started it.
    Self& Unlink() { return SetLink(nullptr); }
    // After each frame's new value is written.
    Self& OnUpdate(std::function<void()> callback) {
        return Apply([&](Tween& t) { t.SetOnUpdate(std::move(callback)); });
    }
    // When the end is reached (never after a plain Kill).
    Self& OnComplete(std::function<void()> callback) {
        return Apply([&](Tween& t) { t.SetOnComplete(std::move(callback)); });
    }
    // When the tween is killed or ends after completing; not when it dies with its target.
    Self& OnKill(std::function<void()> callback) {
        return Apply([&](Tween& t) { t.SetOnKill(std::move(callback)); });
    }
    // The given value becomes the start (written at once) and the tween runs to the value the
    // target has now.
    Self& From() {
        return Apply([](Tween& t) { t.Guarded([&] { t.From(); }); });
    }
    // The tween runs from start (written at once) instead of the value it finds. Numbers fit a
    // float tween, so From(0) works on one.
    template <class T> Self& From(const T& start) {
        return Apply([&](Tween& t) {
            if constexpr (std::is_arithmetic_v<T>) {
                if (auto* value = dynamic_cast<ValueTween<float>*>(&t)) {
                    value->Guarded([&] { value->From(float(start)); });
                    return;
                }
            }
            if (auto* value = dynamic_cast<ValueTween<T>*>(&t))
                value->Guarded([&] { value->From(start); });
            else
                Log::Error("From: the start value does not fit the tween's value type");
        });
    }

    // Stops the tween; a killed tween runs no completion callback. With complete, it jumps to its
    // end and completes first.
    void Kill(bool complete = false) {
        if (Tween* tween = Get())
            tween->Kill(complete);
    }
    // Jumps to the end and completes.
    void Complete() {
        if (Tween* tween = Get())
            tween->Complete();
    }

private:
    template <class F> Self& Apply(F&& change) {
        if (Tween* tween = Get())
            change(*tween);
        return static_cast<Self&>(*this);
    }

    Ref<Tween> m_tween;
};

class TweenRef final : public BasicTweenRef<TweenRef> {
public:
    using BasicTweenRef::BasicTweenRef;
};

} // namespace Engine
