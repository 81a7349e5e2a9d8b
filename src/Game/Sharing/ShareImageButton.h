#pragma once
// Shares the picture an image shows, with the share message and the store links (sits on a
// button's object). While the image shows no picture a press does nothing.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization/LocalizedString.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RawImage.h"

namespace Halvane::Quillory {

class ShareImageButton : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::RawImage> image; // whose picture is shared
        Engine::LocalizedString shareMessage;
    };
    explicit ShareImageButton(Parts parts) : m_parts(std::move(parts)) {}

protected:
    void Awake() override;

private:
    const Parts m_parts;
    Engine::Ref<Engine::Button> m_button; // the button on the same object
};

} // namespace Halvane::Quillory
