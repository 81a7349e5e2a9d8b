#pragma once
// A tween of one value of any type that can be interpolated (float, Vector2, Color, …): the
// value is read once when the tween begins and written every frame.
//
// A type interpolates through a static T::Lerp(a, b, t) when it has one, else through
// a + (b - a) * t.
#include "Engine/Tweens/Tween.h"

#include <utility>

namespace Engine {

template <class T> T TweenLerp(const T& from, const T& to, float t) {
    if constexpr (requires { T::Lerp(from, to, t); })
        return T::Lerp(from, to, t);
    else
        return from + (to - from) * t;
}

template <class T> class ValueTween : public Tween {
public:
    // The tween runs from this value instead of the one it finds; it is written at once.
    void From(const T& start) {
        m_start = start;
        m_hasStart = true;
        if (IsActive())
            Write(start);
    }
    void From() override {
        if (!IsActive())
            return;
        m_start = m_end;
        m_end = Read();
        m_hasStart = true;
        Write(m_start);
    }

protected:
    ValueTween(T end, double duration) : Tween(duration), m_end(std::move(end)) {}

    virtual T Read() const = 0;
    virtual void Write(const T& value) = 0;

    void Begin() override {
        // Kept for later loops, so that each one starts over from the same value.
        if (!m_hasStart)
            m_start = Read();
        m_hasStart = true;
    }
    void Rewind() override {
        if (HasBegun())
            Write(m_start);
    }
    void Render(double fraction) override {
        float eased = ApplyEase(GetEase(), float(fraction));
        // The end is written as given, not as interpolation rounds it.
        Write(eased == 1 ? m_end : TweenLerp(m_start, m_end, eased));
    }

private:
    T m_start{};
    T m_end;
    bool m_hasStart = false;
};

// The value behind a getter and a setter; both are called only while the target lives.
template <class T, class Getter, class Setter> class AccessorTween final : public ValueTween<T> {
public:
    AccessorTween(const Referenceable* target, Getter getter, Setter setter, T end, double duration)
        : ValueTween<T>(std::move(end), duration), m_getter(std::move(getter)),
          m_setter(std::move(setter)) {
        if (target)
            this->SetTarget(*target);
    }

private:
    T Read() const override { return m_getter(); }
    void Write(const T& value) override { m_setter(value); }

    Getter m_getter;
    Setter m_setter;
};

} // namespace Engine
