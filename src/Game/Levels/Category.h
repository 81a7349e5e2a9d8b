#pragma once
// One category of levels: its picture, its id (which names its level files and keys its saved
// progress) and the total score from which it opens.
#include "Engine/Render/Texture.h"

#include <memory>
#include <string>

namespace Halvane::Quillory {

class Category {
public:
    Category(std::shared_ptr<Engine::Texture> texture, std::string id, int requiredScore)
        : m_texture(std::move(texture)), m_id(std::move(id)), m_requiredScore(requiredScore) {}

    // None when the category has no picture.
    const std::shared_ptr<Engine::Texture>& Texture() const { return m_texture; }
    const std::string& Id() const { return m_id; }
    int RequiredScore() const { return m_requiredScore; }

private:
    std::shared_ptr<Engine::Texture> m_texture;
    std::string m_id;
    int m_requiredScore;
};

} // namespace Halvane::Quillory
