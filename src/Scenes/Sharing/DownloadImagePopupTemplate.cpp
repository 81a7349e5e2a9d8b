/*
 * Builds the popup that offers a picture for saving and passes its controls to DownloadImagePopup
 * as Parts. Picture, message, video button and coin row are stacked from k_picture and k_pill, so
 * a change to either moves what lies below. The image and the price start empty here and are
 * handed over for the popup to fill; what the buttons do is not wired up here.
 */
#include "Scenes/Sharing/DownloadImagePopupTemplate.h"

#include "Engine/UI/RawImage.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"
#include "Tessivar/ImageRequester/ImageGarbageCollector.h"

namespace Halvane::Quillory {

namespace {
constexpr float k_width = Style::k_picturePopupSize.x - 2 * Style::k_margin;
constexpr float k_picture = 560;
constexpr float k_pill = 140;
} // namespace

DownloadImagePopup* DownloadImagePopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "DownloadImagePopup", Style::k_picturePopupSize,
                          Engine::LocalizedString("Download", "title"));
    // Half of the width left over goes on each side, which centres the square in the content.
    Engine::Object* pictureObject = Kit::Node(
        popup.body, "Picture", Place::Rect((k_width - k_picture) / 2, 0, k_picture, k_picture));
    auto* picture = pictureObject->AddComponent<Engine::RawImage>();
    // The picture is only for show and must not catch touches.
    picture->raycastTarget = false;
    pictureObject->AddComponent<Tessivar::ImageRequester::ImageGarbageCollector>();
    Kit::Text(popup.body, "Message", Place::Top(k_picture + 24, 64),
              Engine::LocalizedString("Download", "message"), Style::Face::Body,
              Style::TypeSize::Body, Style::Palette::SecondaryText);

    Engine::Button* watch =
        Kit::PillButton(popup.body, "WatchAd", Place::Top(k_picture + 112, k_pill),
                        Engine::LocalizedString("Download", "watchAd"), Kit::Tone::Secondary);
    Kit::PillIcon(watch, Icons::Video);

    // The end of the video button plus 24: 560 + 112 + 140 + 24 = 836, so the coin row covers 836
    // to 976.
    const float coinRow = k_picture + 112 + k_pill + 24;
    // The width leaves out the round store button and a gap of 24. The text is empty because the
    // price is written later through costText.
    Engine::Button* useCoin =
        Kit::PillButton(popup.body, "UseCoin",
                        Place::Rect(0, coinRow, k_width - k_pill - 24, k_pill), std::string());
    Engine::Object* coinFace = Kit::FaceOf(useCoin);
    // The height without the button's edge is halved, so the coin sits in the middle of the face
    // and not of the whole pill. Its x is 140 * 0.55 = 77.
    Kit::Coin(coinFace, {k_pill * 0.55f, (k_pill - Style::k_buttonEdge) / 2}, 76);
    // Finds the button's own text by the child name "Label". If that name changes in the kit, this
    // lookup has to change with it.
    auto* cost = coinFace->Find("Label")->GetComponent<Engine::Label>();
    // Placed by its centre, half a diameter in from the right, so its left edge is at k_width -
    // 140, 24 past the end of the coin button.
    Engine::Button* store =
        Kit::RoundButton(popup.body, "Store", {k_width - k_pill / 2, coinRow + k_pill / 2}, k_pill);
    Icons::CoinPlus(Kit::FaceOf(store), k_pill);

    return popup.Add<DownloadImagePopup>(DownloadImagePopup::Parts{.frame = popup.parts,
                                                                   .image = picture,
                                                                   .downloadButton = watch,
                                                                   .useCoinButton = useCoin,
                                                                   .costText = cost,
                                                                   .storeButton = store});
}

} // namespace Halvane::Quillory
