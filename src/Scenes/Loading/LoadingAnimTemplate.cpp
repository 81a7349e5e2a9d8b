/*
 * Builds a full-size overlay with a card in its middle, holding a turning ring of dots and a
 * loading text. The LoadingAnim component goes on the overlay's root and gets no parts.
 */
#include "Scenes/Loading/LoadingAnimTemplate.h"

#include "Game/Layout/TweenRotate.h"
#include "Scenes/Kit/Kit.h"

#include <cmath>
#include <numbers>

namespace Halvane::Quillory {

LoadingAnim* LoadingAnimTemplate::Create(Engine::Object* parent) {
    Kit::Subtree overlay(parent, "LoadingAnim", Place::Fill());
    // Switched off at once, because the scrim below takes raycasts and an active overlay would
    // block the screen under it.
    overlay.Root()->SetActive(false);
    Kit::Shape(overlay, Style::Palette::Scrim, 0)->raycastTarget = true;
    Engine::Object* card = Kit::Card(overlay, "Card", Place::Middle(0, 0, 360, 360));
    Engine::Object* ring = Kit::Node(card, "Spinner", Place::Centred(180, 150, 140, 140));
    for (int i = 0; i < 8; ++i) {
        // Eight dots stand 45 degrees apart on a radius of 54 around (70, 70). As y counts
        // downwards the sine is subtracted: dot 2 lands at (70, 16), the top. The alpha falls from
        // 1 at dot 0 to 2/9 at dot 7.
        float angle = float(i) * std::numbers::pi_v<float> / 4;
        Engine::Object* dot =
            Kit::Node(ring, "Dot",
                      Place::Centred(70 + 54 * std::cos(angle), 70 - 54 * std::sin(angle), 26, 26));
        // Fading round the ring, so the turn reads as motion.
        Kit::Shape(dot, Style::Palette::Primary.WithAlpha(1 - float(i) / 9), 13);
    }
    ring->AddComponent<TweenRotate>();
    Kit::Text(card, "Text", Place::Bottom(36, 60), Engine::LocalizedString("Common", "loading"),
              Style::Face::BodyBold, Style::TypeSize::Small, Style::Palette::SecondaryText);
    return overlay.Add<LoadingAnim>();
}

} // namespace Halvane::Quillory
