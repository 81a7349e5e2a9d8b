#pragma once
// The two animations of a cell's letter: the pop when it joins a selection and the fly-away
// when the wind hint blows it off the board. A new one kills the one running.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/Label.h"

namespace Halvane::Quillory {

class LetterComponentAnimation : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::RectTransform> textRect;
        Engine::Ref<Engine::Label> text;
    };
    explicit LetterComponentAnimation(Parts parts) : m_parts(std::move(parts)) {}

    // Up by 10 and to 1.1 times its size over 0.2 s, then back over 0.2 s.
    void SelectEffect();
    // Off to the right, turning, growing and fading over 2 s; the letter's object is then
    // deactivated and the cell keeps its place, empty.
    void WindEffect();

private:
    const Parts m_parts;
    Engine::TweenRef m_anim;
};

} // namespace Halvane::Quillory
