/*
 * Builds the counter's pill and the chip for changes, then hands both texts and the chip's
 * CanvasGroup to CoinBar. Both texts start empty, so nothing can be read until they are filled.
 */
#include "Scenes/Coins/CoinBarTemplate.h"

#include "Engine/UI/CanvasGroup.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

namespace {
constexpr float k_height = Style::TopBar::Height;
constexpr float k_coin = 64;
constexpr float k_flashHeight = 60;
} // namespace

CoinBar* CoinBarTemplate::Create(Engine::Object* place) {
    Kit::Subtree bar(place, "CoinBar", Place::Fill());
    // A radius of half the height makes the ends round, and the coin's centre at the same distance
    // from the left and the top sits in the middle of the left end.
    Engine::Object* pill = Kit::Card(bar, "Pill", Place::Fill(), k_height / 2);
    Kit::Coin(pill, {k_height / 2, k_height / 2}, k_coin);
    auto* amount = Kit::Text(pill, "Amount", Place::Fill(k_height, 0, 28, 0), std::string(),
                             Style::Face::Title, Style::TypeSize::Button,
                             Style::Palette::PrimaryText, Engine::HorizontalAlignment::Left);
    amount->SetWrapping(false);

    // The change shows in a gold chip that hangs under the pill's coin end.
    Engine::Object* flash =
        Kit::Node(bar, "Flash", Place::Rect(k_height / 2, k_height + 12, 176, k_flashHeight));
    auto* flashFade = flash->AddComponent<Engine::CanvasGroup>();
    // The chip hangs 12 below the bar's own area, so it must not catch touches meant for what lies
    // there.
    flashFade->blocksRaycasts = false;
    Kit::Shape(flash, Style::Palette::Coin, k_flashHeight / 2);
    auto* flashText = Kit::Text(flash, "Change", Place::Fill(), std::string(), Style::Face::Title,
                                Style::TypeSize::Small);
    flashText->SetWrapping(false);
    return bar.Add<CoinBar>(
        CoinBar::Parts{.text = amount, .addCoinAnimFade = flashFade, .addCoinAnimText = flashText});
}

} // namespace Halvane::Quillory
