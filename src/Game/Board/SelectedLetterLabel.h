#pragma once
// The pill above the board that spells the letters being selected, in the colour of the drag.
// It fades out when a selection finds a word and shakes before fading when it does not. The
// pill grows and shrinks with the letters it shows.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

#include <string>
#include <vector>

namespace Halvane::Quillory {

class LetterComponent;

class SelectedLetterLabel : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Object> panel;
        Engine::Ref<Engine::Label> selectedText;
        Engine::Ref<Engine::RectTransform> rectTransform;
        Engine::Ref<Engine::CanvasGroup> fade;
        Engine::Ref<Engine::Image> image;
    };
    explicit SelectedLetterLabel(Parts parts) : m_parts(std::move(parts)) {}

    // The pill's width is the letters' width plus this, and never below minWidth.
    float horizontalPadding = 0;
    float minWidth = 0;

    void SetColor(Engine::Color colour);
    void SetLetters(const std::vector<LetterComponent*>& letters);
    void Show();
    void Hide();
    void HideWithCorrectEffect();
    void HideWithIncorrectEffect();

    const std::string& Letters() const { return m_str; }

private:
    const Parts m_parts;
    Engine::TweenRef m_anim;
    std::string m_str;
};

} // namespace Halvane::Quillory
