#pragma once
// One cell of the board: its letter, its grid position, and whether the wind hint has blown it
// away. Made from the cell template by LetterGridComponent::Create. In the UI tree a cell shows
// as "cell": [x, y], "letter" and, once blown away, "obstacle".
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UiTreeFields.h"
#include "Game/Board/LetterComponentAnimation.h"
#include "Game/Puzzle/Vector2Int.h"

namespace Halvane::Quillory {

class LetterComponent : public Engine::Component, public Engine::IUiTreeFields {
public:
    struct Parts {
        Engine::Ref<Engine::Label> letter;
        Engine::Ref<LetterComponentAnimation> animation;
    };
    explicit LetterComponent(Parts parts) : m_parts(std::move(parts)) {}

    Engine::Label* TextComponent() const { return m_parts.letter.Get(); }
    LetterComponentAnimation* Animation() const { return m_parts.animation.Get(); }

    char16_t Letter = u' ';
    // Changed only by the rotate hint.
    Vector2Int CurrentPosition;
    // Blown away by the wind hint: it can no longer be selected.
    bool IsObstacle = false;
    // Belongs to at least one answer.
    bool IncludedInAnswers = false;

    void AddUiTreeFields(Engine::UiTreeFields& node) const override;

private:
    const Parts m_parts;
};

} // namespace Halvane::Quillory
