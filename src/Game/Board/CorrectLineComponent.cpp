/*
 * Shows a found line with a glow that swells and fades once, and hides it again. Show() resets the
 * glow before each run, so it can be called again while an earlier glow is still playing.
 */
#include "Game/Board/CorrectLineComponent.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnerScope.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/Tweens/RectTransformTweens.h"
#include "Engine/Tweens/Sequence.h"
#include "Engine/UI/UITweens.h"

namespace Halvane::Quillory {

using namespace Engine;

namespace {
constexpr float k_glowGrowth = 70; // how far the glow swells past the line
}

void CorrectLineComponent::SetColor(Color color) {
    LineComponentBase::SetColor(color);
    // The glow takes the line's colour; its fading is done by the canvas group's alpha, which
    // leaves this colour alone.
    for (auto& image : m_glow.blurEffectImages)
        if (image)
            image->color = color;
}

void CorrectLineComponent::Show() {
    OwnerScope owner(GetObject());
    GetObject()->SetActive(true);
    RectTransform* glow = m_glow.blurEffectRect.Get();
    m_anim.Kill();
    if (!glow)
        return;
    glow->GetObject()->SetActive(true);
    glow->anchorMin = {0, 0};
    glow->anchorMax = {1, 1};
    glow->pivot = {0.5f, 0.5f};
    // The glow starts as the capsule itself, caps included, and swells as a wider capsule.
    const Vector2 start{0, Width()};
    glow->sizeDelta = start;
    for (auto& image : m_glow.blurEffectImages)
        if (image) {
            // The radius fits the final size: for a width of 60 the height offset grows from 60 to
            // 130, and the radius is 65, half of that.
            image->SetSprite(ShapeSprites::RoundedRect((Width() + k_glowGrowth) / 2));
            image->SetType(Image::Type::Sliced);
        }
    SequenceRef sequence = NewSequence().Append(
        TweenSizeDelta(*glow, start + Vector2{k_glowGrowth, k_glowGrowth}, 0.5));
    // Joined to the swelling, so both end together after 0.5 s. Without a canvas group the glow
    // swells at constant strength and is then switched off.
    if (CanvasGroup* fade = m_glow.blurEffectFade.Get()) {
        fade->alpha = 0.8f;
        sequence.Join(TweenAlpha(*fade, 0, 0.5).SetEase(Ease::InCubic));
    }
    Ref<Object> glowObject(glow->GetObject());
    m_anim = sequence.AppendCallback([glowObject] {
        if (glowObject)
            glowObject->SetActive(false);
    });
}

// The glow's sequence is not stopped here; the next Show() kills it before starting a new one.
void CorrectLineComponent::Hide() {
    GetObject()->SetActive(false);
}

} // namespace Halvane::Quillory
