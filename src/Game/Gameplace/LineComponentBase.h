#pragma once
// A line drawn over the board between two cell centres: the drag line, the line of a found
// word and the hint line. Its rectangle runs along the line (local y) and is as wide as a cell
// (local x). Each of its images is a capsule on a child stretched over the rectangle that
// reaches half a width past both centres, so the end letters sit inside its round caps.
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
    };
    explicit LineComponentBase(Parts parts)
        : _rect(std::move(parts.rect)), _images(std::move(parts.images)) {}

    virtual void SetColor(Engine::Color color);
    // The size across the line; its length stays.
    void SetWidth(float width);
    // From one screen point to another: centred between them, turned so that its downward axis
    // points from first to second, as long as the distance between them.
    void SetPoints(Engine::Vector2 first, Engine::Vector2 second);

    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    float Width() const { return m_width; }

    Engine::Ref<Engine::RectTransform> _rect;
    std::vector<Engine::Ref<Engine::Image>> _images;

private:
    float m_width = 0;
};

} // namespace Halvane::Quillory
