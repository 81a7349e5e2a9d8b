#pragma once
// A line drawn over the board between two cell centres: the drag line, the line of a found
// word and the hint line. Its rectangle runs along the line (local y) and is as wide as a cell
// (local x). Each of its images is a capsule on a child stretched over the rectangle that
// reaches half a width past both centres, so the end letters sit inside its round caps.
//
// A line of a word may carry the word's mark (WordMark.h) just past its end cap, upright
// whatever the line's angle, while the marks are shown; it follows the option when it changes.
#include "Engine/Core/Component.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/Image.h"

#include <vector>

namespace Halvane::Quillory {

class LineComponentBase : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::RectTransform> rect;
        std::vector<Engine::Ref<Engine::Image>> images; // take the line's colour
        Engine::Ref<Engine::Image> endMark;             // may be none
    };
    explicit LineComponentBase(Parts parts) : m_parts(std::move(parts)) {}

    virtual void SetColor(Engine::Color color);
    Engine::Color GetColor() const { return m_color; }
    // The word the line stands for (its mark); -1: none.
    void SetWordIndex(int index);
    int WordIndex() const { return m_wordIndex; }
    // The size across the line; its length stays.
    void SetWidth(float width);
    // From one screen point to another: centred between them, turned so that its downward axis
    // points from first to second, as long as the distance between them.
    void SetPoints(Engine::Vector2 first, Engine::Vector2 second);

    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    void Awake() override;
    // Keeps the mark upright; lines that override it call it.
    void LateUpdate() override;
    float Width() const { return m_width; }

private:
    void ShowMark();

    const Parts m_parts;
    float m_width = 0;
    Engine::Color m_color = Engine::Color::White();
    int m_wordIndex = -1;
};

} // namespace Halvane::Quillory
