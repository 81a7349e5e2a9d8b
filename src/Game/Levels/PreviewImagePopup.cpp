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

void PreviewImagePopup::SetData(const LevelPreview& preview) {
    image->SetTexture(preview.picture);
    downloadButton->SetTexture(preview.picture, preview.level.LevelInfo.ImageFileName);
    m_levelAsset = preview.level;
    optionsObj->SetActive(preview.solved);
}

void PreviewImagePopup::Play() {
    Close([level = m_levelAsset] { GameplaceOpener::CloseCurrentAndPlay(level); });
}

} // namespace Halvane::Quillory
