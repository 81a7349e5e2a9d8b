#pragma once
// A level's picture before it is played: Play starts the level; a solved level also offers to
// save its picture to the gallery.
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RawImage.h"
#include "Game/Puzzle/LevelAsset.h"
#include "Game/Sharing/DownloadImageButton.h"
#include "Game/Shell/DefaultPopup.h"

#include <memory>

namespace Halvane::Quillory {

class PreviewImagePopup : public DefaultPopup<PreviewImagePopup> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::RawImage> image;
        Engine::Ref<Engine::Object> optionsObj;
        Engine::Ref<DownloadImageButton> downloadButton;
        Engine::Ref<Engine::Button> playButton;
    };
    explicit PreviewImagePopup(const Parts& parts) : DefaultPopup(parts.frame), m_parts(parts) {}

    void SetLevel(std::shared_ptr<Engine::Texture> texture, const LevelAsset& levelAsset,
                  bool solved);
    void Play();

    const LevelAsset& Level() const { return m_levelAsset; }

protected:
    void Start() override;

private:
    const Parts m_parts;
    LevelAsset m_levelAsset;
};

} // namespace Halvane::Quillory
