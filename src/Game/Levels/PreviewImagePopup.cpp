#include "Game/Levels/PreviewImagePopup.h"

#include "Game/Levels/GameplaceOpener.h"
#include "Game/Sharing/DownloadImagePopup.h"

namespace Halvane::Quillory {

void PreviewImagePopup::Start() {
    DefaultPopup::Start();
    Listen(m_parts.playButton->Clicked, [this] { Play(); });
    Listen(DownloadImagePopup::LeftForStore(), [this] {
        if (IsOpening())
            Close({});
    });
}

void PreviewImagePopup::SetLevel(std::shared_ptr<Engine::Texture> texture,
                                 const LevelAsset& levelAsset, bool solved) {
    m_parts.image->SetTexture(texture);
    m_parts.downloadButton->SetTexture(std::move(texture), levelAsset.LevelInfo.ImageFileName);
    m_levelAsset = levelAsset;
    m_parts.optionsObj->SetActive(solved);
}

void PreviewImagePopup::Play() {
    Close([level = m_levelAsset] { GameplaceOpener::CloseCurrentAndPlay(level); });
}

} // namespace Halvane::Quillory
