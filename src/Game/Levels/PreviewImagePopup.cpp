#include "Game/Levels/PreviewImagePopup.h"

#include "Game/Levels/GameplaceOpener.h"
#include "Game/Sharing/DownloadImagePopup.h"

namespace Halvane::Quillory {

void PreviewImagePopup::Start() {
    DefaultPopup::Start();
    Listen(playButton->Clicked, [this] { Play(); });
    Listen(DownloadImagePopup::LeftForStore(), [this] {
        if (IsOpening())
            Close({});
    });
}

void PreviewImagePopup::SetLevel(std::shared_ptr<Engine::Texture> texture,
                                 const LevelAsset& levelAsset, bool solved) {
    image->SetTexture(texture);
    downloadButton->SetTexture(std::move(texture), levelAsset.LevelInfo.ImageFileName);
    m_levelAsset = levelAsset;
    optionsObj->SetActive(solved);
}

void PreviewImagePopup::Play() {
    Close([level = m_levelAsset] { GameplaceOpener::CloseCurrentAndPlay(level); });
}

} // namespace Halvane::Quillory
