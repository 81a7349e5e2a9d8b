#pragma once
// Shares the game: its picture and the share message with the store links (sits on a button's
// object). The picture is made when first shared.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture.h"
#include "Engine/Services/Localization/LocalizedString.h"
#include "Engine/UI/Button.h"

#include <functional>
#include <memory>

namespace Halvane::Quillory {

class ShareGameButton : public Engine::Component {
public:
    using Picture = std::function<std::shared_ptr<const Engine::Texture>()>;
    struct Parts {
        Picture logoTex; // the game's picture
        Engine::LocalizedString shareMessage;
    };
    explicit ShareGameButton(Parts parts) : m_parts(std::move(parts)) {}

protected:
    void Awake() override;

private:
    const Parts m_parts;
    Engine::Ref<Engine::Button> m_button; // the button on the same object
    std::shared_ptr<const Engine::Texture> m_picture;
};

} // namespace Halvane::Quillory
