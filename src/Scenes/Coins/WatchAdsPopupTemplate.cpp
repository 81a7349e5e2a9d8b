/*
 * Builds the popup that offers coins for a video: a coin, a question and one button in the body of
 * a Kit::PopupFrame. The frame's own parts go on to WatchAdsPopup together with the question and
 * the button.
 */
#include "Scenes/Coins/WatchAdsPopupTemplate.h"

#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

namespace {
constexpr Engine::Vector2 k_card{880, 780};
constexpr float k_bodyWidth = k_card.x - 2 * Style::k_margin;
} // namespace

WatchAdsPopup* WatchAdsPopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "WatchAdsPopup", k_card,
                          Engine::LocalizedString("WatchAds", "title"));
    // Centred across the body, which is the card less a margin on each side. It spans 10 to 210 in
    // height, and the question follows at 240.
    Kit::Coin(popup.body, {k_bodyWidth / 2, 110}, 200);
    auto* ask = Kit::Text(popup.body, "Ask", Place::Top(240, 140),
                          Engine::LocalizedString("Store", "watchAdAsk"), Style::Face::Body,
                          Style::TypeSize::Body, Style::Palette::PrimaryText);
    ask->SetWrapping(true);
    Engine::Button* watch =
        Kit::PillButton(popup.body, "WatchButton", Place::Bottom(0, Style::PillHeight::Regular, 72),
                        Engine::LocalizedString("Store", "watchAd"));
    // WatchAdsPopup gets the LocalizedText on the question's object, so keep that label built from
    // a LocalizedString.
    return popup.Add<WatchAdsPopup>(
        WatchAdsPopup::Parts{.frame = popup.parts,
                             .askText = ask->GetObject()->GetComponent<Engine::LocalizedText>(),
                             .watchAdButton = watch});
}

} // namespace Halvane::Quillory
