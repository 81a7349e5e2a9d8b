#pragma once
// The offer to save a level's picture to the gallery: a press hands the picture to the
// download popup and opens it. Without a picture the press does nothing. Sits on a button's
// object.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Button.h"

#include <memory>
#include <string>

namespace Halvane::Quillory {

class DownloadImageButton : public Engine::Component {
public:
    // None disarms the offer.
    void SetTexture(std::shared_ptr<Engine::Texture> texture, std::string imageName);
    bool IsArmed() const { return m_texture != nullptr; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> m_button;
    std::shared_ptr<Engine::Texture> m_texture;
    std::string m_imageName;
};

} // namespace Halvane::Quillory
