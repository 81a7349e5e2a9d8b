/*
 * Builds the store from top to bottom under one Content node: the top bar, the title, the offer
 * card and the list of prices. Create sets the order and the two card builders place themselves at
 * fixed heights, so a change in one card's height has to be matched by hand in the other's
 * position. Rewards and prices are read from GameConfig::Current() while the view is built.
 */
#include "Scenes/Coins/StoreViewTemplate.h"

#include "Engine/UI/VerticalGradient.h"
#include "Game/Coins/WatchAdInStoreButton.h"
#include "Game/Common/AmountText.h"
#include "Game/Common/GameConfig.h"
#include "Scenes/Coins/CoinBarTemplate.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Kit/TopBar.h"

namespace Halvane::Quillory {

namespace {

using Engine::LocalizedString;
using Engine::Object;
namespace Palette = Style::Palette;

constexpr float k_cardWidth = Style::k_contentWidth;
constexpr float k_buttonWidth = 720;
constexpr float k_buttonHeight = Style::PillHeight::Regular;

// The watch-ad button: a pill whose face shows "Watch a video +30" while an ad is ready and a
// grey "Loading…" pill while none is.
void BuildWatchButton(Object* card, float top) {
    Engine::Button* button = Kit::PillButton(
        card, "WatchAdButton",
        Place::Rect((k_cardWidth - k_buttonWidth) / 2, top, k_buttonWidth, k_buttonHeight),
        std::string(), Kit::Tone::Secondary);
    Object* face = Kit::FaceOf(button);
    Object* ready = Kit::Node(face, "Ready", Place::Fill());
    // The label is as high as the pill without its lower edge, which centres it on the face and
    // not on the whole button.
    Kit::Text(ready, "Label", Place::Rect(48, 0, 420, k_buttonHeight - Style::k_buttonEdge),
              LocalizedString("Store", "watchAd"), Style::Face::Title, Style::TypeSize::Button,
              Palette::OnColour, Engine::HorizontalAlignment::Left)
        ->SetWrapping(false);
    Object* chip = Kit::Node(ready, "Reward", Place::TopRight(24, 22, 200, 96));
    Kit::Shape(chip, Palette::Card, 48);
    // The coin sits in the chip's round left end and spans 16 to 80, so the amount can begin at
    // 84.
    Kit::Coin(chip, {48, 48}, 64);
    auto* reward =
        Kit::Text(chip, "Amount", Place::Fill(84, 0, 16, 0), std::string(), Style::Face::Title,
                  Style::TypeSize::Button, Palette::PrimaryText, Engine::HorizontalAlignment::Left);
    reward->SetWrapping(false);

    // The loading face covers the whole pill, edge included, in the disabled colour.
    Object* loading = Kit::Node(button->GetObject(), "Loading", Place::Fill(-2));
    // The radius is half the face's height plus the 2 by which Fill(-2) reaches past the pill, so
    // the curves stay parallel.
    Kit::Shape(loading, Palette::Disabled, (k_buttonHeight - Style::k_buttonEdge) / 2 + 2);
    Kit::Text(loading, "Label", Place::Fill(), LocalizedString("Common", "loading"),
              Style::Face::Title, Style::TypeSize::Button, Palette::DisabledText);
    // The pill starts on its ready face, with the loading face hidden.
    loading->SetActive(false);

    // The component sits on the button itself and not on a face, so switching either face off
    // leaves it running.
    button->GetObject()->AddComponent<WatchAdInStoreButton>(WatchAdInStoreButton::Parts{
        .rewardCoinText = reward, .loadAdCompletedObj = ready, .adLoadingObj = loading});
}

void BuildOfferCard(Object* content) {
    // The parts are stacked by hand: coins down to 305, title 350 to 430, message 440 to 560,
    // button from 590. The card ends at 300 + 780 = 1080, which leaves 60 before the spend card at
    // 1140.
    constexpr float height = 780;
    Object* card =
        Kit::Card(content, "OfferCard", Place::Rect(Style::k_margin, 300, k_cardWidth, height));
    // A small heap of coins.
    Kit::Coin(card, {k_cardWidth / 2 - 130, 220}, 150);
    Kit::Coin(card, {k_cardWidth / 2 + 130, 220}, 150);
    // The large coin reaches 115 to each side and the small ones come within 55 of the middle, so
    // they overlap by 60.
    Kit::Coin(card, {k_cardWidth / 2, 190}, 230);
    Kit::Text(card, "Title", Place::Top(350, 80, Style::k_margin),
              LocalizedString("WatchAds", "title"), Style::Face::Title,
              Style::TypeSize::PopupTitle);
    LocalizedString message("WatchAds", "message");
    // The variable is set before the string goes to Kit::Text, so the label is created with the
    // amount already in it.
    message.SetVariable("amount", GameConfig::Current().RewardWatchAdCoin);
    Kit::Text(card, "Message", Place::Top(440, 120, Style::k_margin), message, Style::Face::Body,
              Style::TypeSize::Body, Palette::SecondaryText)
        ->SetWrapping(true);
    BuildWatchButton(card, 590);
}

// What coins buy, each with its price.
void BuildSpendCard(Object* content) {
    const GameConfig& config = GameConfig::Current();
    // Each key serves twice, as the name of the row's object and as its entry in the "Store"
    // strings, so a new row needs a string under the same key. The prices are copied here; a later
    // change of the config does not alter them.
    const struct {
        const char* key;
        int price;
    } rows[] = {{"letterHint", config.CostHintLetter},
                {"wordHint", config.CostHintWord},
                {"windHint", config.CostHintWind},
                {"picture", config.CostDownloadImage},
                {"background", config.CostUnlockBackground}};
    constexpr float rowHeight = 84;
    constexpr float top = 136;
    // The height follows the number of rows: five give 136 + 84 * 5 + 32 = 588, so the card ends
    // at 1728.
    const float height = top + rowHeight * float(std::size(rows)) + 32;
    Object* card =
        Kit::Card(content, "SpendCard", Place::Rect(Style::k_margin, 1140, k_cardWidth, height));
    Kit::Text(card, "Title", Place::Top(40, 72, Style::k_margin),
              LocalizedString("Store", "spendTitle"), Style::Face::Title, Style::TypeSize::Body);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const float y = top + rowHeight * float(i);
        Object* row = Kit::ListCell(card, rows[i].key, {k_cardWidth, rowHeight}, int(i));
        Place::Rect(0, y, k_cardWidth, rowHeight).ApplyTo(row->Transform());
        Kit::Text(row, "Label", Place::Fill(Style::k_margin, 0, 300, 0),
                  LocalizedString("Store", rows[i].key), Style::Face::Body, Style::TypeSize::Body,
                  Palette::PrimaryText, Engine::HorizontalAlignment::Left);
        // Measured from the right margin, the coin covers 224 to 176 and the price begins at 170.
        // Prices are aligned left, so they start in one column whatever their length.
        Kit::Coin(row, {k_cardWidth - Style::k_margin - 200, rowHeight / 2}, 48);
        Kit::Text(row, "Price", Place::TopRight(Style::k_margin, 0, 170, rowHeight),
                  AmountText(rows[i].price), Style::Face::Title, Style::TypeSize::Body,
                  Palette::PrimaryText, Engine::HorizontalAlignment::Left);
    }
}

} // namespace

StoreView* StoreViewTemplate::Create(Object* parent) {
    Kit::ViewFrame view(parent, "StoreView");
    // The sky of the default theme, over everything below; it takes the touches.
    Kit::Shape(view, Palette::Light, 0)->raycastTarget = true;
    view.Root()->AddComponent<Engine::VerticalGradient>()->SetColors(Palette::BackgroundTop,
                                                                     Palette::BackgroundBottom);

    // The sky is on the root and everything else under Content, which goes to StoreView as
    // holdTrans, so the content can move without the sky.
    Object* content = Kit::Node(view, "Content", Place::Fill());
    Kit::TopBar topBar(content);
    CoinBarTemplate::Create(topBar.CoinBarPlace(Kit::TopBar::At::Start));
    // As large as the way back of a tall bar: the store covers the whole screen.
    Engine::Button* quit = topBar.EndButton("Close", Icons::Cross, Style::TopBar::TallHeight);
    Kit::Text(content, "Title", Place::Top(190, 90, Style::k_margin),
              LocalizedString("Store", "title"), Style::Face::Title, Style::TypeSize::ScreenTitle);
    BuildOfferCard(content);
    BuildSpendCard(content);
    return view.Add<StoreView>(StoreView::Parts{
        .view = view.parts, .holdTrans = &content->Transform(), .quitButton = quit});
}

} // namespace Halvane::Quillory
