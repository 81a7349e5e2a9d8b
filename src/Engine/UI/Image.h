#pragma once
// A sprite, or a plain colour when there is none. Sliced images keep their nine-slice borders
// at a fixed thickness (texels / pixelsPerUnitMultiplier canvas units) while the middle
// stretches; borders that do not fit the rectangle shrink together.
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

#include <memory>

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { ChangeMesh(m_sprite, std::move(sprite)); }
    Type GetType() const { return m_type; }
    void SetType(Type type) { ChangeMesh(m_type, type); }
    float PixelsPerUnitMultiplier() const { return m_pixelsPerUnitMultiplier; }
    // A sliced image without its middle draws its borders only (a shadow hidden by what lies
    // on it costs nothing there).
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { ChangeMesh(m_fillCenter, fill); }
    void SetPixelsPerUnitMultiplier(float multiplier);
    // The sprite's size in canvas units, zero without a sprite.
    Vector2 NativeSize() const;

protected:
    void PopulateMesh(Mesh& mesh, const Rect& rect, float canvasScale) override;

private:
    void AddSliced(Mesh& mesh, const Rect& rect) const;

    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    float m_pixelsPerUnitMultiplier = 1;
    bool m_fillCenter = true;
};

} // namespace Engine
