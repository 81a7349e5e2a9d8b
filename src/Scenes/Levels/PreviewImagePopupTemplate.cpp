/*
 * Builds a popup with a square picture, a round save button over its lower right corner and a Play
 * pill at the bottom. The pieces hang on the frame's body and are passed as parts to the
 * PreviewImagePopup component, which is added last. The save button carries its own
 * DownloadImageButton component, and the popup receives that component rather than the plain
 * button.
 */
#include "Scenes/Levels/PreviewImagePopupTemplate.h"

#include "Engine/UI/RawImage.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"
#include "Tessivar/ImageRequester/ImageGarbageCollector.h"

namespace Halvane::Quillory {

namespace {
// The picture is as wide as the card less a margin on both sides, and this width serves as its
// height too.
constexpr float k_picture = Style::k_picturePopupSize.x - 2 * Style::k_margin;
constexpr float k_saveButton = 132;
} // namespace

PreviewImagePopup* PreviewImagePopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "PreviewImagePopup", Style::k_picturePopupSize,
                          Engine::LocalizedString("Download", "preview"));
    Engine::Object* pictureObject =
        Kit::Node(popup.body, "Picture", Place::Rect(0, 0, k_picture, k_picture));
    auto* picture = pictureObject->AddComponent<Engine::RawImage>();
    picture->raycastTarget = false;
    pictureObject->AddComponent<Tessivar::ImageRequester::ImageGarbageCollector>();

    // The save button has a parent of its own, so it can be hidden without touching the picture or
    // Play.
    Engine::Object* options = Kit::Node(popup.body, "Options", Place::Fill());
    // The position is the button's centre: half its side plus 24 back from the picture's far
    // edges, so its rim stays 24 inside the corner.
    Engine::Button* save = Kit::RoundButton(
        options, "Save", {k_picture - k_saveButton / 2 - 24, k_picture - k_saveButton / 2 - 24},
        k_saveButton, Kit::Tone::Secondary);
    Icons::Download(Kit::FaceOf(save), k_saveButton);
    auto* download = save->GetObject()->AddComponent<DownloadImageButton>();

    Engine::Button* play =
        Kit::PillButton(popup.body, "Play", Place::Bottom(0, Style::PillHeight::Regular, 60),
                        Engine::LocalizedString("MainMenu", "play"));
    return popup.Add<PreviewImagePopup>(PreviewImagePopup::Parts{.frame = popup.parts,
                                                                 .image = picture,
                                                                 .optionsObj = options,
                                                                 .downloadButton = download,
                                                                 .playButton = play});
}

} // namespace Halvane::Quillory
