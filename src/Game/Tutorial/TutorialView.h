#pragma once
// The pointer of the tutorial: it marks the hint button that a level introduces. Made from its
// template for one use: it fades in over its target, a finger nudges towards the button and a
// caption says what the hint does (the caption leaves after a while, or sooner when the player
// starts a selection; the finger stays); it closes after the button's first successful use
// (Used), fading out and destroying itself.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/CanvasGroup.h"

#include <functional>

namespace Halvane::Quillory {

class TutorialView : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::CanvasGroup> fade;
        Engine::Ref<Engine::RectTransform> spaceRectTrans; // centred on the target
        Engine::Ref<Engine::RectTransform> halo;           // swells softly around it
        Engine::Ref<Engine::RectTransform> finger;         // nudges towards the target
        Engine::Ref<Engine::CanvasGroup> caption;          // leaves after k_captionSeconds
    };
    explicit TutorialView(Parts parts) : m_parts(std::move(parts)) {}

    // Seconds the caption stays before it fades.
    static constexpr double k_captionSeconds = 5;
    // How far the finger moves towards its target on each beat.
    static constexpr float k_nudge = 22;

    void SetTarget(Engine::RectTransform* target) { m_target = target; }
    // Shows the pointer over its target, fading in over 0.5 s; nothing when it is shown already.
    void OpenAnim(std::function<void()> onAnimCompleted = {});
    // Fades out over 0.5 s, then goes; nothing when it is not shown.
    void CloseAnimThenDestroy();
    bool IsOpening() const { return m_isOpening; }
    // Lets the caption go at once, fading over 0.2 s: the player has begun to play.
    void DismissCaption();

private:
    // Starts the finger's endless beat towards the target.
    void Beat();
    // Fades the caption out over seconds after delay, then takes it off the screen.
    void FadeCaption(double seconds, double delay);

    const Parts m_parts;
    Engine::Ref<Engine::RectTransform> m_target;
    Engine::TweenRef m_anim;
    Engine::TweenRef m_fingerAnim;
    Engine::TweenRef m_captionAnim;
    bool m_isOpening = false;
};

} // namespace Halvane::Quillory
