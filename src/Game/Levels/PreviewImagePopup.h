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
#include "Game/Shell/TypedPopup.h"

#include <memory>

namespace Halvane::Quillory {

// What the preview shows: the level, its picture, and whether it is solved.
struct LevelPreview {
    std::shared_ptr<Engine::Texture> picture;
    LevelAsset level;
    bool solved = false;
};

class PreviewImagePopup : public TypedPopup<PreviewImagePopup, LevelPreview> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::RawImage> image;
        Engine::Ref<Engine::Object> optionsObj;
        Engine::Ref<DownloadImageButton> downloadButton;
        Engine::Ref<Engine::Button> playButton;
    };
    explicit PreviewImagePopup(const Parts& parts) : TypedPopup(parts.frame), m_parts(parts) {}

    void Play();

    const LevelAsset& Level() const { return m_levelAsset; }

protected:
    void Start() override;
    void SetData(const LevelPreview& preview) override;

private:
    const Parts m_parts;
    LevelAsset m_levelAsset;
};

} // namespace Halvane::Quillory
