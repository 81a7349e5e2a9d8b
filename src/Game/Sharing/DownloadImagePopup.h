#pragma once
// The offer to save a level's picture to the gallery: for a rewarded ad, or for coins
// (GameConfig's CostDownloadImage). The save itself waits a second behind the loading overlay,
// then the popup closes, whatever came of it; coins are charged only for a save that
// succeeded. With coins short, the coin store opens instead.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RawImage.h"
#include "Game/Shell/TypedPopup.h"

#include <functional>
#include <memory>
#include <string>

namespace Halvane::Quillory {

// A picture to save, and the name of its file in the gallery.
struct GalleryPicture {
    std::shared_ptr<Engine::Texture> texture;
    std::string fileName;
};

class DownloadImagePopup : public TypedPopup<DownloadImagePopup, GalleryPicture> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::RawImage> image;
        Engine::Ref<Engine::Button> downloadButton;
        Engine::Ref<Engine::Button> useCoinButton;
        Engine::Ref<Engine::Label> costText;
        Engine::Ref<Engine::Button> storeButton;
    };
    explicit DownloadImagePopup(const Parts& parts) : TypedPopup(parts.frame), m_parts(parts) {}

    static constexpr double k_saveDelaySeconds = 1; // real time, behind the loading overlay

    // Raised when the player leaves the offer for the coin store, as it closes: the popup that
    // offered the save closes too.
    static Engine::Event<>& LeftForStore();

    void WatchAdToDownload();
    void UseCoinToDownload();
    void OpenStore();

protected:
    void Start() override;
    void SetData(const GalleryPicture& picture) override;

private:
    void SaveImage(std::function<void(bool success)> onCompleted);
    void SetButtonsInteractable(bool interactable);
    // From a press until its save (and its video) is over, neither offer can be pressed again.
    void SetBusy(bool busy);
    static int Price();

    const Parts m_parts;
    std::shared_ptr<Engine::Texture> m_texture;
    std::string m_imageName;
    bool m_isBusy = false;
};

} // namespace Halvane::Quillory
