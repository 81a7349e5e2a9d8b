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
// The caption's room round its icon (its text takes the whole height, for two lines), and the
// least size its text shrinks to.
constexpr float k_captionInset = 8, k_captionLeast = 26;

// A hand pointing left: its outline first, then its white inside over it.
Object* Finger(Object* space) {
    Object* hand = Kit::Node(space, "Finger", Place::Middle(k_fingerOffset, 0, 96, 64));
    // Both dark shapes must come before both white ones. Index and palm overlap, and finishing one
    // before the other would draw a dark rim across the join. The white pass shrinks each side and
    // the radius by 4: the index goes from 64 × 24 with radius 12 to 56 × 16 with radius 8.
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
                                           Kit::Icon icon, const Place& captionPlace) {
    Kit::Subtree pointer(parent, "Tutorial Pointer", Place::Fill());
    auto* fade = pointer.Add<CanvasGroup>();
    fade->blocksRaycasts = false;

    Object* space = Kit::Node(pointer, "Space", Place::Centred(0, 0, k_ringWidth, k_ringHeight));
    Object* halo = Kit::Node(space, "Halo", Place::Fill());
    Image* ring = Kit::Shape(halo, Palette::Primary, 0);
    ring->SetSprite(ShapeSprites::RoundedOutline(k_ringWidth / 2, k_ringThickness));
    ring->SetType(Image::Type::Sliced);
    Object* finger = Finger(space);

    // A dark pill, so that it reads as a passing tip and not as a card of the screen: the
    // hint's icon on a white disc, then what the hint does.
    Object* bubble = Kit::Node(pointer, "Caption", captionPlace);
    auto* captionFade = bubble->AddComponent<CanvasGroup>();
    captionFade->blocksRaycasts = false;
    const float height = captionPlace.sizeDelta.y;
    Kit::Shape(bubble, Palette::PrimaryText, height / 2);
    const float disc = height - 2 * k_captionInset;
    Object* badge = Kit::Node(bubble, "Icon", Place::MiddleLeft(k_captionInset, disc, disc));
    Kit::Shape(badge, Palette::Light, disc / 2);
    icon(badge, disc);
    Label* text = Kit::Text(bubble, "Text", Place::Fill(height + Style::k_grid, 0, height / 2, 0),
                            caption, Style::Face::BodyBold, Style::TypeSize::Small,
                            Palette::OnColour, HorizontalAlignment::Left);
    text->SetFontSizeRange(k_captionLeast, Style::TypeSize::Small);
    text->SetAutoSizing(true);

    pointer.Root()->SetActive(false);
    return pointer.Add<TutorialView>(TutorialView::Parts{.fade = fade,
                                                         .spaceRectTrans = &space->Transform(),
                                                         .halo = &halo->Transform(),
                                                         .finger = &finger->Transform(),
                                                         .caption = captionFade});
}

} // namespace Halvane::Quillory
