#include "Scenes/Tutorial/TutorialViewTemplate.h"

#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

using namespace Engine;
namespace Palette = Style::Palette;

namespace {

// A capsule around a hint button and its chip, and the hand beside it.
constexpr float k_ringWidth = 156, k_ringHeight = 180, k_ringThickness = 10;
constexpr float k_fingerOffset = 132; // from the button's centre to the hand's

// A hand pointing left: its outline first, then its white inside over it.
Object* Finger(Object* space) {
    Object* hand = Kit::Node(space, "Finger", Place::Middle(k_fingerOffset, 0, 96, 64));
    for (bool inside : {false, true}) {
        const float in = inside ? 4 : 0;
        const Color colour = inside ? Palette::Light : Palette::PrimaryText;
        Kit::Shape(Kit::Node(hand, "Index", Place::Middle(-16, -8, 64 - 2 * in, 24 - 2 * in)),
                   colour, 12 - in);
        Kit::Shape(Kit::Node(hand, "Palm", Place::Middle(18, 6, 48 - 2 * in, 48 - 2 * in)), colour,
                   16 - in);
    }
    Kit::Shape(Kit::Node(hand, "Cuff", Place::Middle(44, 6, 12, 44)), Palette::Primary, 5);
    return hand;
}

} // namespace

TutorialView* TutorialViewTemplate::Create(Object* parent, const LocalizedString& caption,
                                           const Place& captionPlace) {
    Kit::Subtree pointer(parent, "Tutorial Pointer", Place::Fill());
    auto* fade = pointer.Add<CanvasGroup>();
    fade->blocksRaycasts = false;

    Object* space = Kit::Node(pointer, "Space", Place::Centred(0, 0, k_ringWidth, k_ringHeight));
    Object* halo = Kit::Node(space, "Halo", Place::Fill());
    Image* ring = Kit::Shape(halo, Palette::Primary, 0);
    ring->SetSprite(ShapeSprites::RoundedOutline(k_ringWidth / 2, k_ringThickness));
    ring->SetType(Image::Type::Sliced);
    Object* finger = Finger(space);

    Object* bubble = Kit::Node(pointer, "Caption", captionPlace);
    auto* captionFade = bubble->AddComponent<CanvasGroup>();
    captionFade->blocksRaycasts = false;
    Object* card = Kit::Card(bubble, "Card", Place::Fill(), captionPlace.sizeDelta.y / 2);
    Label* text = Kit::Text(card, "Text", Place::Fill(Style::k_margin, 12, Style::k_margin, 12),
                            caption, Style::Face::BodyBold, Style::TypeSize::Small);
    text->SetFontSizeRange(24, Style::TypeSize::Small);
    text->SetAutoSizing(true);

    pointer.Root()->SetActive(false);
    return pointer.Add<TutorialView>(TutorialView::Parts{.fade = fade,
                                                         .spaceRectTrans = &space->Transform(),
                                                         .halo = &halo->Transform(),
                                                         .finger = &finger->Transform(),
                                                         .caption = captionFade});
}

} // namespace Halvane::Quillory
