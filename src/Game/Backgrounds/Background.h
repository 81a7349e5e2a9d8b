#pragma once
// One entry of the background catalogue: the id kept in the save record, the template of its
// full scene, and the thumbnail the background list shows, drawn from that template.
#include "Engine/Core/Object.h"
#include "Engine/Render/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace Halvane::Quillory {

class BackgroundObject;

class Background {
public:
    // Builds the scene under parent, stretched over it, and returns its root.
    using Template = std::function<BackgroundObject*(Engine::Object* parent)>;

    Background(std::string id, Template backgroundObject);

    const std::string& Id() const { return m_id; }
    const Template& GetBackgroundObject() const { return m_backgroundObject; }
    // The scene as a portrait picture, drawn on first use and kept (shared by copies of this
    // entry).
    const std::shared_ptr<Engine::Sprite>& Sprite() const;

    // The thumbnail's size in pixels.
    static constexpr int k_thumbnailWidth = 270;
    static constexpr int k_thumbnailHeight = 480;

private:
    std::string m_id;
    Template m_backgroundObject;
    std::shared_ptr<std::shared_ptr<Engine::Sprite>> m_sprite;
};

} // namespace Halvane::Quillory
