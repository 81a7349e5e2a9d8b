/*
 * Shows the level handed to SetData and keeps a copy for Play, which closes the popup first and
 * starts the level from the close callback.
 */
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

void PreviewImagePopup::SetData(const LevelPreview& preview) {
    m_parts.image->SetTexture(preview.picture);
    m_parts.downloadButton->SetTexture(preview.picture, preview.level.LevelInfo.ImageFileName);
    m_levelAsset = preview.level;
    m_parts.optionsObj->SetActive(preview.solved);
}

void PreviewImagePopup::Play() {
    // The level is captured by value, so the callback does not depend on what m_levelAsset holds
    // later.
    Close([level = m_levelAsset] { GameplaceOpener::CloseCurrentAndPlay(level); });
}

} // namespace Halvane::Quillory
