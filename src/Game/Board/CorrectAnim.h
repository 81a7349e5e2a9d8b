#pragma once
// The praise shown for every found word: a band sweeps across the board from left to right
// while a praise word, picked at random in the player's language, pops in and out; then the
// effect fades. It lasts 1.8 s; a new effect cuts a running one short (whose completion then
// never runs). With reduced motion (Engine/Tweens/Motion.h) there is no band and the word only
// fades in and out, over k_briefDuration.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization/LocalizedString.h"
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"

#include <functional>
#include <vector>

namespace Halvane::Quillory {

class CorrectAnim : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::CanvasGroup> effectFade;
        Engine::Ref<Engine::RectTransform> panelTrans; // the band that sweeps across
        Engine::Ref<Engine::Label> text;               // the praise word
    };
    explicit CorrectAnim(Parts parts) : m_parts(std::move(parts)) {}

    // The praise words to pick from.
    std::vector<Engine::LocalizedString> greats;

    static constexpr double k_duration = 1.8;
    static constexpr double k_briefDuration = 0.8;

    // Plays the effect; onCompleted (may be empty) runs at its end.
    void DoEffect(std::function<void()> onCompleted);

private:
    const Parts m_parts;
    Engine::TweenRef m_anim;
};

} // namespace Halvane::Quillory
