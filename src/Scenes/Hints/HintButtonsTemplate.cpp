/*
 * Builds the row of four hint buttons and wires each to the board parts it works on. Create looks
 * those parts up in the finished gameplace view, has MakeSlot build the looks of a hint, and adds
 * the hint's own component to the slot's root. The tutorial manager comes last, since it takes all
 * four buttons together with the factories for its pointers.
 */
#include "Scenes/Hints/HintButtonsTemplate.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Game/Board/GameplaceView.h"
#include "Game/Hints/HintNudge.h"
#include "Game/Sound/PlaySoundOnButton.h"
#include "Scenes/Board/GameplaceTemplate.h"
#include "Scenes/Kit/Icons.h"
#include "Scenes/Kit/Kit.h"
#include "Scenes/Tutorial/TutorialViewTemplate.h"

#include <string>

namespace Halvane::Quillory {

namespace {

using namespace Engine;
namespace Palette = Style::Palette;
using Icon = void (*)(Object* face, float side);

constexpr float k_slotWidth = HintButtonsTemplate::k_slotWidth;
constexpr float k_slotHeight = GameplaceTemplate::k_hintsHeight;
constexpr float k_chipWidth = 112, k_chipHeight = 44;

// The same icon in greys: what a hint that cannot be paid for or used shows.
void Grey(Object* icon) {
    for (Graphic* graphic : icon->GetComponentsInChildren<Graphic>(true)) {
        const Color c = graphic->color;
        // A part counts as light only if all three channels pass 0.95: white does, while a cream
        // of 1, 1, 0.9 turns to the darker grey. Alpha is carried over, so see-through parts stay
        // so.
        const bool light = c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
        graphic->color = (light ? Palette::Light : Palette::Disabled).WithAlpha(c.a);
    }
}

// A chip at the bottom of the button: the price with a coin, or "Free".
Object* Chip(Object* body, const std::string& name, Color colour) {
    // The centre lies half a chip above the slot's bottom, 22 for a height of 44, so the two lower
    // edges meet.
    Object* chip = Kit::Node(body, name,
                             Place::Centred(k_slotWidth / 2, k_slotHeight - k_chipHeight / 2,
                                            k_chipWidth, k_chipHeight));
    Kit::Shape(chip, colour, k_chipHeight / 2);
    return chip;
}

// What MakeSlot hands back: the parts for the hint's component, the root it is added to, and the
// body that holds all that shows.
struct Slot {
    HintButtonBase::Parts parts;
    Object* root;
    Object* body;
};

Slot MakeSlot(Object* row, const std::string& name, Icon icon, GameplaceEventsHandler* events) {
    // Centred on its own middle, so that it pops in and scales about it.
    Object* root = Kit::Node(
        row, name, Place::Centred(k_slotWidth / 2, k_slotHeight / 2, k_slotWidth, k_slotHeight));
    // The row's layout places the root; the body inside it can move without working against the
    // layout, and the word hint is given its transform.
    Object* body = Kit::Node(root, "Body", Place::Fill());
    body->AddComponent<CanvasGroup>(); // the word hint's nudge blinks it when motion is reduced
    Button* button =
        Kit::RoundButton(body, "Button", {k_slotWidth / 2, HintButtonsTemplate::k_diameter / 2},
                         HintButtonsTemplate::k_diameter);
    // A hint sounds by itself when used; a click that does nothing stays silent.
    Object::Destroy(button->GetComponent<PlaySoundOnButton>());
    Object* face = Kit::FaceOf(button);
    Object* normal = Kit::Node(face, "Icon", Place::Fill());
    icon(normal, HintButtonsTemplate::k_diameter);
    // The icon is drawn a second time and recoloured once, so the hint can swap two ready objects
    // instead of repainting one.
    Object* grey = Kit::Node(face, "Grey Icon", Place::Fill());
    icon(grey, HintButtonsTemplate::k_diameter);
    Grey(grey);

    Object* price = Chip(body, "Price", Palette::PrimaryText);
    // The centre is 26 from the chip's left and the coin 30 wide, so it ends at 41. The cost's box
    // starts at 40 and stops 14 short of the right edge, which leaves 58 of the 112 for the
    // digits.
    Kit::Coin(price, {k_chipHeight / 2 + 4, k_chipHeight / 2}, 30);
    Label* cost =
        Kit::Text(price, "Cost", Place::Fill(k_chipHeight - 4, 0, 14, 0), std::string("0"),
                  Style::Face::Title, Style::TypeSize::Small, Palette::OnColour);
    cost->SetWrapping(false);
    Object* free = Chip(body, "Free", Palette::Secondary);
    Kit::Text(free, "Label", Place::Fill(8, 0, 8, 0), LocalizedString("Common", "free"),
              Style::Face::Title, Style::TypeSize::Small, Palette::OnColour)
        ->SetWrapping(false);
    // The parts are filled by position: price comes before free and normal before grey, and each
    // pair has one type, so the compiler would not notice a swap.
    return {{events, button, cost, price, free, normal, grey}, root, body};
}

template <class T> T* Find(GameplaceView* view) {
    return view->GetObject()->GetComponentInChildren<T>(true);
}

} // namespace

TutorialManager* HintButtonsTemplate::Create(GameplaceView* view) {
    Object* place = view->GetObject()->Find(GameplaceTemplate::k_hintsPlace);
    Kit::Subtree hints(place, "HintButtons", Place::Fill());
    Object* row = Kit::Node(hints, "Row", Place::Fill());
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    // The slots keep their own size and gather in the middle. With all four shown the row is 4 *
    // 120 + 3 * 40 = 600 wide.
    layout->SetChildControl(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetSpacing(HintButtonsTemplate::k_spacing);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);

    auto* events = Find<GameplaceEventsHandler>(view);
    auto* grid = Find<FlexibleGridLayout>(view);
    Object* viewRoot = view->GetObject();

    // The layout follows child order, so the order of these blocks is the order of the buttons on
    // screen.
    Slot letter = MakeSlot(row, "LetterHint", Icons::LetterHint, events);
    auto* letterButton = letter.root->AddComponent<LetterHintButton>(
        letter.parts,
        LetterHintButton::Board{Find<HintDotSpawner>(view), grid, Find<QuestionPanelManager>(view),
                                Find<RandomColorList>(view)});
    Slot word = MakeSlot(row, "WordHint", Icons::WordHint, events);
    auto* wordButton = word.root->AddComponent<WordHintButton>(
        word.parts,
        WordHintButton::Board{grid, Find<HintLineComponent>(view), &word.body->Transform()});
    // Has to follow the word button, which it is given.
    hints.Add<HintNudge>(events, wordButton);
    Slot wind = MakeSlot(row, "WindHint", Icons::WindHint, events);
    auto* windButton = wind.root->AddComponent<WindHintButton>(wind.parts);
    Slot rotate = MakeSlot(row, "RotateHint", Icons::RotateHint, events);
    auto* rotateButton = rotate.root->AddComponent<RotateHintButton>(
        rotate.parts,
        RotateHintButton::Board{&viewRoot->Find(GameplaceTemplate::k_linesPath)->Transform(),
                                &viewRoot->Find(GameplaceTemplate::k_charactersPath)->Transform()});

    // A pointer's caption, with its hint's icon, goes where it covers no letter, no button and
    // no part of the quotation.
    auto pointer = [](const char* key, Icon icon) {
        // Gives back a factory: no pointer is built until it is called with a parent. Key and icon
        // are captured by value because the outer call's parameters are gone by then.
        return [key, icon](Object* parent) {
            return TutorialViewTemplate::Create(parent, LocalizedString("Tutorial", key), icon,
                                                GameplaceTemplate::MessageBand());
        };
    };
    return hints.Add<TutorialManager>(TutorialManager::Parts{
        .eventsHandler = events,
        .rotateTutorialPrefab = pointer("rotateHint", Icons::RotateHint),
        .letterTutorialPrefab = pointer("letterHint", Icons::LetterHint),
        .wordTutorialPrefab = pointer("wordHint", Icons::WordHint),
        .windTutorialPrefab = pointer("windHint", Icons::WindHint),
        .rotateHintButton = rotateButton,
        .letterHintButton = letterButton,
        .wordHintButton = wordButton,
        .windHintButton = windButton,
        .pointerParent = viewRoot->Find(GameplaceTemplate::k_tutorialPlace)});
}

} // namespace Halvane::Quillory
