#pragma once
// A texture drawn whole or through a UV rectangle (0..1, origin at the texture's bottom left).
#include "Engine/Render/Texture.h"
#include "Engine/UI/Graphic.h"

#include <memory>

namespace Engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { ChangeMesh(m_texture, std::move(texture)); }
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect uv) { ChangeMesh(m_uvRect, uv); }

protected:
    void PopulateMesh(Mesh& mesh, const Rect& rect, float canvasScale) override;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

} // namespace Engine
