#pragma once
// The building blocks of every screen, in the house style (Style.h), placed with Place.
//
//   Subtree      the root of a template: opens the construction batch for the whole tree
//   Node         an empty container
//   Shape        a filled rounded rectangle (a circle when square with half-side radius)
//   Card         a white panel with a soft shadow
//   Text         a label in one of the faces, fixed or localised
//   PillButton   the large button with a darker bottom edge (PillIcon puts an icon on it)
//   RoundButton  the round icon button; its icon goes on FaceOf(button)
//   SetEnabled   the disabled look (grey, not pressable) and back
//   Coin         the gold coin
//   Spinner      the turning ring of the loading face
//   Switch       the on/off switch with its sliding knob
//   TextField    a one-line text entry with its placeholder
//   ListCell     a row of a scrolling list, striped every other row
//   CanvasFrame  a scene's canvas with the default background
//   ViewFrame    a full-screen view's root with its fade (ViewParts)
//   PopupFrame   a popup: scrim, card, title, round close button (PopupParts) and its body
//   TopBar       the band across a screen's top (TopBar.h)
//
// Decorations take no touch: only buttons, switches and what a template makes pressable with
// MakePressable receive the pointer. Every function opens a construction batch of its own, so
// the components it adds wake only when the outermost batch (the template's Subtree) ends.
#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Services/Localization/LocalizedString.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"
#include "Game/Shell/PopupParts.h"
#include "Game/Shell/ViewBase.h"
#include "Scenes/Kit/Place.h"
#include "Scenes/Style/Style.h"

#include <string>
#include <utility>
#include <variant>

namespace Halvane::Quillory::Kit {

// A text as templates give it: written out (numbers, names) or a localisation table and key.
using Words = std::variant<std::string, Engine::LocalizedString>;

class Subtree {
public:
    Subtree(Engine::Object* parent, std::string name, const Place& place);
    Subtree(const Subtree&) = delete;
    Subtree& operator=(const Subtree&) = delete;

    Engine::Object* Root() const { return m_root; }
    operator Engine::Object*() const { return m_root; }
    // Adds the template's component to the root, with its parts.
    template <class T, class... Args> T* Add(Args&&... args) {
        return m_root->AddComponent<T>(std::forward<Args>(args)...);
    }

private:
    Engine::ConstructionBatch m_batch; // first: open before the root exists, closed last
    Engine::Object* m_root;
};

enum class Tone { Primary, Secondary, Light };

Engine::Object* Node(Engine::Object* parent, std::string name, const Place& place);
Engine::Image* Shape(Engine::Object* object, Engine::Color color, float radius);
// Returns the panel; children go into it.
Engine::Object* Card(Engine::Object* parent, const std::string& name, const Place& place,
                     float radius = Style::k_cardRadius);
Engine::Label* Text(Engine::Object* parent, std::string name, const Place& place,
                    const Words& words, Style::Face face, float size,
                    Engine::Color color = Style::Palette::PrimaryText,
                    Engine::HorizontalAlignment alignment = Engine::HorizontalAlignment::Center,
                    Engine::VerticalAlignment vertical = Engine::VerticalAlignment::Middle);
// A text that wraps in its place.
Engine::Label* Paragraph(Engine::Object* parent, std::string name, const Place& place,
                         const Words& words, Style::Face face, float size, Engine::Color color,
                         Engine::HorizontalAlignment alignment = Engine::HorizontalAlignment::Left,
                         Engine::VerticalAlignment vertical = Engine::VerticalAlignment::Top);
// A popup's message, centred under its title: the text "message" of the table.
void Message(Engine::Object* body, const Place& place, const char* table);
Engine::Button* PillButton(Engine::Object* parent, std::string name, const Place& place,
                           const Words& label, Tone tone = Tone::Primary);
// Draws an icon (Icons.h) into face, a square of the given side.
using Icon = void (*)(Engine::Object* face, float side);
// An icon at the start of a pill button's face, the label in the room after it.
void PillIcon(Engine::Button* pill, Icon icon);
// Centred on centre (from the parent's top left); the darker edge shows below the face.
Engine::Button* RoundButton(Engine::Object* parent, std::string name, Engine::Vector2 centre,
                            float diameter, Tone tone = Tone::Light);
// The object an icon of a round button goes into (its size is the button's diameter).
Engine::Object* FaceOf(Engine::Button* button);
void SetEnabled(Engine::Button* button, bool enabled);
Engine::Object* Coin(Engine::Object* parent, Engine::Vector2 centre, float diameter);
// The loading face: a ring of dots fading round it, turning while it is shown.
Engine::Object* Spinner(Engine::Object* parent, const Place& place);
Engine::Toggle* Switch(Engine::Object* parent, std::string name, Engine::Vector2 centre, bool on);
// A text entry on a field-coloured panel; the placeholder shows while it is empty.
Engine::InputField* TextField(Engine::Object* parent, std::string name, const Place& place,
                              const Words& placeholder, int characterLimit);
Engine::Object* ListCell(Engine::Object* parent, std::string name, Engine::Vector2 size, int index);
// Gives a recycled cell the stripe of its new row.
void StripeCell(Engine::Object* cell, int index);
// Lets the object's own picture take the pointer (for a component that handles it).
void MakePressable(Engine::Object* object);

// A scene's canvas at the top level, the default theme's background (the sunrise gradient)
// first unless the scene shows the chosen background behind its canvas; a Subtree, so what the
// caller builds into it wakes when it goes.
enum class Backdrop { Sunrise, None };
class CanvasFrame : public Subtree {
public:
    explicit CanvasFrame(std::string name, Backdrop backdrop = Backdrop::Sunrise);
};

// A view's template root: fills parent, hidden, with its fade; a Subtree, so the template's
// construction batch comes with it.
//   Kit::ViewFrame view(parent, "MainMenuView");
//   ... build under view ...
//   return view.Add<MainMenuView>(view.parts);
class ViewFrame : public Subtree {
public:
    ViewFrame(Engine::Object* parent, std::string name);
    ViewParts parts;
};

// A popup's template root: fills parent, hidden; the scrim, a card of cardSize in the middle
// with the title at its top and the round close button on its corner. A question that only one
// button answers closes with that button instead: CloseWith::Answer, then the template hands it
// over with SetCloseButton.
enum class CloseWith { RoundButton, Answer };
class PopupFrame : public Subtree {
public:
    PopupFrame(Engine::Object* parent, std::string name, Engine::Vector2 cardSize,
               const Words& title, CloseWith close = CloseWith::RoundButton);
    // The button that closes the popup (it fades and grows in last).
    void SetCloseButton(Engine::Button* button);

    Engine::Object* body; // the card's content, under the title
    PopupParts parts;
};

} // namespace Halvane::Quillory::Kit
