#include "Scenes/Ads/RewardAdBonusInPlayingTemplate.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scenes/Board/GameplaceTemplate.h"
#include "Scenes/Hints/HintButtonsTemplate.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

namespace {
using Engine::Object;
namespace Palette = Style::Palette;

// The bonus comes to players who have every hint, so it keeps clear of the whole row; on a
// phone it takes what is left at the row's end, up to the margin.
constexpr float k_gap = 28;
constexpr float k_width =
    Style::k_contentWidth / 2 - HintButtonsTemplate::k_fullRowWidth / 2 - k_gap;
constexpr float k_height = GameplaceTemplate::k_hintsHeight;
constexpr float k_inset = 10;
constexpr float k_coin = 40, k_amountHeight = 52;
constexpr float k_watchHeight = 64,
                k_watchLeast = 26; // the pill, and the least its label shrinks to
// The close button stands out of the card's corner; the amount keeps clear of what is inside.
constexpr float k_close = 48, k_closeOut = 14;
} // namespace

RewardAdBonusInPlaying* RewardAdBonusInPlayingTemplate::Create(Object* row,
                                                               GameplaceEventsHandler* events) {
    Kit::Subtree bonus(row, "RewardAdBonus",
                       Place::Middle(HintButtonsTemplate::k_fullRowWidth / 2 + k_gap + k_width / 2,
                                     0, k_width, k_height));
    Object* panel = Kit::Node(bonus, "Panel", Place::Fill());
    panel->SetActive(false);
    auto* fade = panel->AddComponent<Engine::CanvasGroup>();
    fade->alpha = 0;
    Object* card = Kit::Card(panel, "Card", Place::Fill());

    Object* reward = Kit::Node(
        card, "Reward",
        Place::Rect(k_inset, k_inset, k_width - k_inset - (k_close - k_closeOut), k_amountHeight));
    Kit::Coin(reward, {k_coin / 2, k_amountHeight / 2}, k_coin);
    auto* coinBonus = Kit::Text(reward, "Amount", Place::Fill(k_coin + Style::k_grid / 2, 0, 0, 0),
                                std::string(), Style::Face::Title, Style::TypeSize::Body,
                                Palette::PrimaryText, Engine::HorizontalAlignment::Left);
    coinBonus->SetWrapping(false);

    Engine::Button* watch =
        Kit::PillButton(card, "Watch", Place::Bottom(k_inset, k_watchHeight, k_inset),
                        Engine::LocalizedString("Gameplay", "bonusWatch"), Kit::Tone::Secondary);
    auto* watchLabel = watch->GetObject()->Find("Face/Label")->GetComponent<Engine::Label>();
    watchLabel->SetFontSizeRange(k_watchLeast, Style::TypeSize::Small);
    watchLabel->SetAutoSizing(true);

    Object* corner =
        Kit::Node(panel, "Corner", Place::TopRight(-k_closeOut, -k_closeOut, k_close, k_close));
    Engine::Button* close = Kit::RoundButton(corner, "Close", {k_close / 2, k_close / 2}, k_close);
    Icons::Cross(Kit::FaceOf(close), k_close);

    return bonus.Add<RewardAdBonusInPlaying>(RewardAdBonusInPlaying::Parts{.eventsHandler = events,
                                                                           .watchAdButton = watch,
                                                                           .cancelAdButton = close,
                                                                           .coinBonus = coinBonus,
                                                                           .panel = panel,
                                                                           .fade = fade});
}

} // namespace Halvane::Quillory
