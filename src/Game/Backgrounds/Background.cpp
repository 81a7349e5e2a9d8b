#include "Game/Backgrounds/Background.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/OffscreenRender.h"
#include "Game/Backgrounds/BackgroundObject.h"

namespace Halvane::Quillory {

Background::Background(std::string id, Template backgroundObject)
    : m_id(std::move(id)), m_backgroundObject(std::move(backgroundObject)),
      m_sprite(std::make_shared<std::shared_ptr<Engine::Sprite>>()) {}

const std::shared_ptr<Engine::Sprite>& Background::Sprite() const {
    if (*m_sprite || !m_backgroundObject)
        return *m_sprite;
    // Built outside any canvas, the scene is never drawn on screen and draws its shapes as they
    // are; drawn at twice the size and averaged down, small shapes stay smooth.
    Engine::Object* stage = nullptr;
    {
        Engine::ConstructionBatch batch;
        stage = Engine::Object::Create("Thumbnail of " + m_id);
        stage->Transform().Stretch();
        m_backgroundObject(stage);
    }
    constexpr Engine::Vector2 k_canvas{1080, 1920};
    auto texture = Engine::RenderToTexture(*stage, k_canvas, k_thumbnailWidth / k_canvas.x, 2);
    Engine::Object::Destroy(stage);
    *m_sprite = Engine::Sprite::FromTexture(std::move(texture), {}, m_id);
    return *m_sprite;
}

} // namespace Halvane::Quillory
