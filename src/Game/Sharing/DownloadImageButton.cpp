/*
 * Keeps a picture and its name until a press passes both to the download popup.
 */
#include "Game/Sharing/DownloadImageButton.h"

#include "Game/Sharing/DownloadImagePopup.h"

namespace Halvane::Quillory {

void DownloadImageButton::Awake() {
    m_button = GetComponent<Engine::Button>();
    if (m_button)
        Listen(m_button->Clicked, [this] {
            // Checked at the press, not in Awake, because SetTexture may arm or disarm the button
            // at any time.
            if (!m_texture)
                return;
            if (auto* popup = DownloadImagePopup::Instance())
                popup->Open({m_texture, m_imageName}, {});
        });
}

void DownloadImageButton::SetTexture(std::shared_ptr<Engine::Texture> texture,
                                     std::string imageName) {
    m_texture = std::move(texture);
    m_imageName = std::move(imageName);
}

} // namespace Halvane::Quillory
