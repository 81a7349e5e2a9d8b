#pragma once
// The coloured dot of the letter hint on the first letter of a word. It pops in when shown and
// removes itself when its word is found. While the word marks are shown (WordMark.h) it carries
// its word's mark on its lower right.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Tweens/TweenRef.h"
#include "Engine/UI/Image.h"
#include "Game/Board/GameplaceEventsHandler.h"

namespace Halvane::Quillory {

class HintDotComponent : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Image> image;
        Engine::Ref<Engine::RectTransform> rectTransform;
        Engine::Ref<Engine::Image> mark; // may be none
    };
    explicit HintDotComponent(Parts parts) : m_parts(std::move(parts)) {}

    void SetIndex(int index, GameplaceEventsHandler* eventHandler);
    void SetColor(Engine::Color color);
    Engine::Color GetColor() const;
    void SetSize(float size);
    // The dot's centre, in screen points.
    void SetPoint(Engine::Vector2 position);
    // Pops in (to 1.4 times its size and back) and from then on listens for its word.
    void Show();

protected:
    void Awake() override;

private:
    void ShowMark();

    const Parts m_parts;
    int m_index = -1;
    Engine::Ref<GameplaceEventsHandler> m_eventHandler;
    Engine::Subscription m_subscription; // to its word's OnAnswerCorrect, once shown
    Engine::TweenRef m_anim;
};

} // namespace Halvane::Quillory
