/*
 * Builds the loading overlay, with a card on a full-screen scrim, and returns its LoadingAnim
 * component.
 */
#include "Scenes/Shell/LoadingAnimTemplate.h"

#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

LoadingAnim* LoadingAnimTemplate::Create(Engine::Object* parent) {
    Kit::Subtree overlay(parent, "LoadingAnim", Place::Fill());
    // Made inactive before anything is added, so the overlay stays unseen until its root is
    // activated.
    overlay.Root()->SetActive(false);
    Kit::Shape(overlay, Style::Palette::Scrim, 0)->raycastTarget = true;
    Engine::Object* card = Kit::Card(overlay, "Card", Place::Middle(0, 0, 360, 360));
    // 180 is half the card's width. The ring ends at 150 + 70 = 220 and the text starts at 360 -
    // 36 - 60 = 264, so they stay apart.
    Kit::Spinner(card, Place::Centred(180, 150, 140, 140));
    Kit::Text(card, "Text", Place::Bottom(36, 60), Engine::LocalizedString("Common", "loading"),
              Style::Face::BodyBold, Style::TypeSize::Small, Style::Palette::SecondaryText);
    return overlay.Add<LoadingAnim>();
}

} // namespace Halvane::Quillory
