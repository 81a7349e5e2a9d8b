#include "Scenes/Ads/RewardAdBonusInPlayingTemplate.h"

#include "Engine/UI/CanvasGroup.h"
#include "Game/Common/GameConfig.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

namespace {
using Engine::Object;
namespace Palette = Style::Palette;

constexpr float k_side = 60; // the board is 960 wide
constexpr float k_close = 72;
constexpr float k_watchWidth = 220, k_watchHeight = 104;
constexpr float k_watchRight = 64; // clear of the close button on the corner
} // namespace

RewardAdBonusInPlaying* RewardAdBonusInPlayingTemplate::Create(Object* view,
                                                               GameplaceEventsHandler* events) {
    // As wide as the board above it.
    Kit::Subtree bonus(view, "RewardAdBonus", Place::Bottom(k_bottom, k_height, k_side));
    Object* panel = Kit::Node(bonus, "Panel", Place::Fill());
    panel->SetActive(false);
    auto* fade = panel->AddComponent<Engine::CanvasGroup>();
    fade->alpha = 0;
    Object* card = Kit::Card(panel, "Card", Place::Fill());

    Object* reward = Kit::Node(card, "Reward", Place::MiddleLeft(24, 200, 96));
    Kit::Coin(reward, {40, 48}, 80);
    auto* coinBonus =
        Kit::Text(reward, "Amount", Place::Fill(92, 0, 0, 0), std::string(), Style::Face::Title,
                  Style::TypeSize::Button, Palette::PrimaryText, Engine::HorizontalAlignment::Left);
    coinBonus->SetWrapping(false);

    Engine::LocalizedString offer("Gameplay", "bonusOffer");
    offer.SetVariable("amount", GameConfig::Current().RewardWatchAdBonusInPlaying);
    Kit::Text(card, "Offer", Place::Fill(240, 0, k_watchWidth + k_watchRight + 24, 0), offer,
              Style::Face::Body, Style::TypeSize::Small, Palette::PrimaryText,
              Engine::HorizontalAlignment::Left)
        ->SetWrapping(true);
    Engine::Button* watch = Kit::PillButton(
        card, "Watch",
        Place::TopRight(k_watchRight, (k_height - k_watchHeight) / 2, k_watchWidth, k_watchHeight),
        Engine::LocalizedString("Gameplay", "bonusWatch"), Kit::Tone::Secondary);

    Object* corner = Kit::Node(panel, "Corner", Place::TopRight(-20, -20, k_close, k_close));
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
