/*
 * Makes the shared pieces the scenes are put together from, up to the frames of canvases, views
 * and popups. Most pieces go through Node, which creates a placed object, and Shape, which gives
 * it a coloured image that lets touches through; a piece that takes a press turns raycastTarget
 * back on. Pill and round buttons carry a ButtonLook, which SetEnabled looks up to change their
 * colours. The frames derive from Subtree and gather in their parts what the view or popup
 * component needs.
 */
#include "Scenes/Kit/Kit.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/Services/Localization/LocalizedText.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/VerticalGradient.h"
#include "Game/Layout/BounceEffectButton.h"
#include "Game/Layout/ToggleAnim.h"
#include "Game/Layout/TweenRotate.h"
#include "Game/Sound/PlaySoundOnButton.h"
#include "Scenes/Kit/Icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace Halvane::Quillory::Kit {

using namespace Engine;
namespace Palette = Style::Palette;

namespace {

struct ToneColours {
    Color face, edge, label;
};

// Light leaves the switch for the last return, so a tone added without a case of its own would
// come out light.
ToneColours ColoursOf(Tone tone) {
    switch (tone) {
    case Tone::Primary:
        return {Palette::Primary, Palette::PrimaryEdge, Palette::OnColour};
    case Tone::Secondary:
        return {Palette::Secondary, Palette::SecondaryEdge, Palette::OnColour};
    case Tone::Light:
        break;
    }
    return {Palette::Light, Palette::LightEdge, Palette::PrimaryText};
}

// Remembers a button's tone, so that SetEnabled can give its colours back; a disabled icon is
// drawn in two greys.
class ButtonLook : public Component {
public:
    ButtonLook(Tone tone, Image* edge, Image* face, Label* label)
        : tone(tone), edge(edge), face(face), label(label) {}

    // Paints from the stored tone and not from the colours now showing, so calling it twice with
    // the same value changes nothing more.
    void Show(bool enabled) {
        ToneColours c =
            enabled ? ColoursOf(tone)
                    : ToneColours{Palette::Disabled, Palette::Disabled, Palette::DisabledText};
        // When disabled, c has the same grey for edge and face, so the edge is darkened here;
        // otherwise the button would lose its rim.
        if (edge)
            edge->color = enabled ? c.edge : Style::Darkened(Palette::Disabled);
        if (face)
            face->color = c.face;
        if (label)
            label->color = c.label;
        ShowIcon(enabled);
    }

    Tone tone;
    // Each is tested before use: a round button, for one, has no label.
    Ref<Image> edge, face;
    Ref<Label> label;

private:
    // The tone says nothing of an icon's colours, so disabling records them and enabling puts them
    // back. A button with a label returns at once.
    void ShowIcon(bool enabled) {
        if (!face || label)
            return;
        if (enabled) {
            for (auto& [graphic, colour] : m_iconColours)
                if (graphic)
                    graphic->color = colour;
            // Emptied so that the next disabling records afresh, with whatever icon the face holds
            // by then.
            m_iconColours.clear();
            return;
        }
        // A filled list means the icon is grey already. Recording again would store the greys as
        // the icon's own colours and lose the real ones.
        if (!m_iconColours.empty())
            return;
        for (auto* graphic : face->GetObject()->GetComponentsInChildren<Graphic>(true)) {
            // The search also finds the face, which Show has just painted grey. If it were
            // recorded, enabling would put that grey back over the tone's colour.
            if (graphic == face.Get())
                continue;
            m_iconColours.emplace_back(graphic, graphic->color);
            // Light parts (holes, insides) take the face's grey, the rest the darker grey.
            bool light =
                graphic->color.r > 0.95f && graphic->color.g > 0.95f && graphic->color.b > 0.95f;
            graphic->color =
                (light ? Palette::Disabled : Palette::DisabledText).WithAlpha(graphic->color.a);
        }
    }

    std::vector<std::pair<Ref<Graphic>, Color>> m_iconColours;
};

// Every button of the house presses in and clicks.
void AddPressFeel(Object* object) {
    object->AddComponent<BounceEffectButton>();
    object->AddComponent<PlaySoundOnButton>();
}

// A plain string is shown as it is and stays; only a LocalizedString adds a LocalizedText to the
// label's object.
void Show(Label* label, const Words& words) {
    if (const auto* text = std::get_if<std::string>(&words)) {
        label->SetText(*text);
        return;
    }
    // The label follows the selected language from now on.
    const auto& localised = std::get<LocalizedString>(words);
    // Set here as well, so that the label has its words before the component added next does
    // anything.
    label->SetText(localised.GetLocalizedString());
    label->GetObject()->AddComponent<LocalizedText>()->SetString(localised);
}

} // namespace

// A null parent makes a root of its own, as CanvasFrame does.
Subtree::Subtree(Object* parent, std::string name, const Place& place)
    : m_root(Node(parent, std::move(name), place)) {}

Object* Node(Object* parent, std::string name, const Place& place) {
    Object* object = Object::Create(std::move(name), parent);
    place.ApplyTo(object->Transform());
    return object;
}

Image* Shape(Object* object, Color color, float radius) {
    auto* image = object->AddComponent<Image>();
    image->color = color;
    // Off by default, so that decoration drawn over a button does not take its press. Pieces that
    // want touches set it again, or use MakePressable.
    image->raycastTarget = false;
    // With radius 0 the image stays a plain rectangle, as for the scrim. Slicing keeps round
    // corners in shape at whatever size the object has.
    if (radius > 0) {
        image->SetSprite(ShapeSprites::RoundedRect(radius));
        image->SetType(Image::Type::Sliced);
    }
    return image;
}

Object* Card(Object* parent, const std::string& name, const Place& place, float radius) {
    ConstructionBatch batch;
    // The shadow is a sibling under the card, so the card's children are its content alone.
    Place shadowPlace = place;
    // Anchored y grows upwards, so subtracting moves the shadow down.
    shadowPlace.anchoredPosition.y -= Style::k_shadowDrop;
    // Created before the card, because later siblings draw over earlier ones.
    Object* shadow = Node(parent, name + " Shadow", shadowPlace);
    auto* blur = shadow->AddComponent<Image>();
    blur->color = Palette::Shadow;
    blur->SetSprite(ShapeSprites::SoftShadow(radius, Style::k_shadowBlur));
    blur->SetType(Image::Type::Sliced);
    blur->SetFillCenter(false); // under the card: only its soft edge shows
    blur->raycastTarget = false;
    Object* card = Node(parent, name, place);
    Shape(card, Palette::Card, radius);
    // The shadow does not follow the returned card. To move, scale or hide both, put them under a
    // common parent, as PopupFrame does with its panel.
    return card;
}

Label* Text(Object* parent, std::string name, const Place& place, const Words& words,
            Style::Face face, float size, Color color, HorizontalAlignment alignment,
            VerticalAlignment vertical) {
    ConstructionBatch batch;
    auto* label = Node(parent, std::move(name), place)->AddComponent<Label>();
    label->SetFont(Font::Get(face == Style::Face::Title ? "Quicksand" : "Lato"));
    // Only Body is regular: BodyBold shares its font but is bold, and so is Title.
    label->SetBold(face != Style::Face::Body);
    label->SetFontSize(size);
    label->SetAlignment(alignment, vertical);
    label->color = color;
    label->raycastTarget = false;
    Show(label, words);
    return label;
}

Label* Paragraph(Object* parent, std::string name, const Place& place, const Words& words,
                 Style::Face face, float size, Color color, HorizontalAlignment alignment,
                 VerticalAlignment vertical) {
    Label* label =
        Text(parent, std::move(name), place, words, face, size, color, alignment, vertical);
    label->SetWrapping(true);
    return label;
}

// The table must have an entry named "message".
void Message(Object* body, const Place& place, const char* table) {
    Paragraph(body, "Message", place, LocalizedString(table, "message"), Style::Face::Body,
              Style::TypeSize::Body, Style::Palette::SecondaryText, HorizontalAlignment::Center,
              VerticalAlignment::Middle);
}

Button* PillButton(Object* parent, std::string name, const Place& place, const Words& label,
                   Tone tone) {
    ConstructionBatch batch;
    Object* root = Node(parent, std::move(name), place);
    // The place needs a fixed height: for one stretched to its parent, sizeDelta is not the
    // height, and the radius would be wrong.
    float height = place.sizeDelta.y;
    float radius = (height - Style::k_buttonEdge) / 2;
    // The empty colour lasts only until ButtonLook paints edge and face below.
    auto* edge = Shape(root, {}, radius);
    edge->raycastTarget = true; // the whole pill takes the press
    // The face stops k_buttonEdge short of the bottom, and the strip of root left showing there is
    // the edge. The names Face and Label are looked up by FaceOf, PillIcon and other templates, so
    // they must stay.
    Object* top = Node(root, "Face", Place::Fill(0, 0, 0, Style::k_buttonEdge));
    auto* face = Shape(top, {}, radius);
    auto* text = Text(top, "Label", Place::Fill(24, 0, 24, 0), label, Style::Face::Title,
                      Style::TypeSize::Button);
    text->SetWrapping(false);
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = face;
    button->colors.disabled = Color::White(); // the disabled look is its own colours
    root->AddComponent<ButtonLook>(tone, edge, face, text)->Show(true);
    AddPressFeel(root);
    return button;
}

void PillIcon(Button* pill, Icon icon) {
    ConstructionBatch batch;
    Object* face = pill->GetObject()->Find("Face");
    const float height = face->Transform().LocalRect().height;
    // A face 100 high gets an icon 70 wide and high.
    const float side = height * 0.7f;
    // Icon and label side by side, the pair centred whatever the label's language makes of it.
    Object* row = Node(face, "Row", Place::Fill(24, 0, 24, 0));
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(Style::k_grid * 2);
    // The group sets widths but not heights. The icon therefore states a preferred width below,
    // while the label's comes from its words.
    layout->SetChildControl(true, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    Object* iconObject = Node(row, "Icon", Place::Rect(0, 0, side, side));
    auto* size = iconObject->AddComponent<LayoutElement>();
    size->SetPreferredSize(0, side);
    size->SetPreferredSize(1, side);
    icon(iconObject, side);
    if (Object* label = face->Find("Label")) {
        // The label's path changes here from Face/Label to Face/Row/Label, so code that finds it
        // by the old path has to do so before the icon is added.
        label->SetParent(row);
        // The width is left to the row, but the height must be given, since the row does not
        // control it.
        Place::Rect(0, 0, 0, height).ApplyTo(label->Transform());
    }
}

Button* RoundButton(Object* parent, std::string name, Vector2 centre, float diameter, Tone tone) {
    ConstructionBatch batch;
    constexpr float drop = 8;
    // The root is 8 taller than the face and its centre 4 lower, so the face itself is centred on
    // the given point. With centre y 36 and diameter 96, the root runs from -12 to 92 and the face
    // from -12 to 84, whose middle is 36.
    Object* root = Node(parent, std::move(name),
                        Place::Centred(centre.x, centre.y + drop / 2, diameter, diameter + drop));
    // The same circle as the face, 8 lower and created first, so only a crescent of it shows
    // below.
    Object* edgeObject = Node(root, "Edge", Place::Rect(0, drop, diameter, diameter));
    auto* edge = Shape(edgeObject, {}, diameter / 2);
    Object* faceObject = Node(root, "Face", Place::Rect(0, 0, diameter, diameter));
    auto* face = Shape(faceObject, {}, diameter / 2);
    face->raycastTarget = true;
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = face;
    button->colors.disabled = Color::White();
    root->AddComponent<ButtonLook>(tone, edge, face, nullptr)->Show(true);
    AddPressFeel(root);
    return button;
}

Object* FaceOf(Button* button) {
    return button->GetObject()->Find("Face");
}

// SetInteractable alone would not change the look of a house button, because its disabled tint is
// white. A button without a ButtonLook only has its interactable state set.
void SetEnabled(Button* button, bool enabled) {
    button->SetInteractable(enabled);
    if (auto* look = button->GetComponent<ButtonLook>())
        look->Show(enabled);
}

Object* Coin(Object* parent, Vector2 centre, float diameter) {
    ConstructionBatch batch;
    Object* rim = Node(parent, "Coin", Place::Centred(centre.x, centre.y, diameter, diameter));
    Shape(rim, Palette::CoinRim, diameter / 2);
    // For a diameter of 100 the face is 74 across and centred at 47, so 10 of the rim shows above
    // it and 16 below, which makes the coin look thick.
    float inner = diameter * 0.74f;
    Object* face = Node(
        rim, "Face", Place::Centred(diameter / 2, diameter / 2 - diameter * 0.03f, inner, inner));
    Shape(face, Palette::Coin, inner / 2);
    return rim;
}

Object* Spinner(Object* parent, const Place& place) {
    ConstructionBatch batch;
    Object* ring = Node(parent, "Spinner", place);
    const float side = std::min(place.sizeDelta.x, place.sizeDelta.y);
    // Proportions of a spinner 140 wide: dots of 26 on a radius of 54 reach 67 from the middle,
    // inside the 70 there is. The place must have a fixed size, as both sides are read from
    // sizeDelta.
    const float dot = side * 26 / 140, radius = side * 54 / 140;
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees, counter-clockwise from the right because the sine is subtracted:
        // dot 0 is at the right, dot 2 at the top. The last dot keeps an alpha of 2/9.
        const float angle = float(i) * std::numbers::pi_v<float> / 4;
        Object* d =
            Node(ring, "Dot",
                 Place::Centred(place.sizeDelta.x / 2 + radius * std::cos(angle),
                                place.sizeDelta.y / 2 - radius * std::sin(angle), dot, dot));
        // Fading round the ring, so the turn reads as motion.
        Shape(d, Palette::Primary.WithAlpha(1 - float(i) / 9), dot / 2);
    }
    ring->AddComponent<TweenRotate>();
    return ring;
}

Toggle* Switch(Object* parent, std::string name, Vector2 centre, bool on) {
    ConstructionBatch batch;
    Object* root =
        Node(parent, std::move(name),
             Place::Centred(centre.x, centre.y, Style::k_switchSize.x, Style::k_switchSize.y));
    // The starting colour is chosen from the same two that the animation gets below, so change
    // them together.
    auto* track = Shape(root, on ? Palette::Secondary : Palette::Disabled, 32);
    track->raycastTarget = true;
    Object* knob = Node(root, "Knob", Place::Middle(0, 0, 52, 52));
    Shape(knob, Color::White(), 26);
    auto* toggle = root->AddComponent<Toggle>();
    toggle->targetGraphic = track;
    // Without notifying, so that building the switch does not pass for the player turning it.
    toggle->SetIsOnWithoutNotify(on);
    auto* anim = root->AddComponent<ToggleAnim>(
        ToggleAnim::Parts{.handleTrans = &knob->Transform(), .image = track});
    anim->handlePosX = 26;
    anim->onColor = Palette::Secondary;
    anim->offColor = Palette::Disabled;
    return toggle;
}

InputField* TextField(Object* parent, std::string name, const Place& place,
                      const Words& placeholder, int characterLimit) {
    ConstructionBatch batch;
    Object* root = Node(parent, std::move(name), place);
    Shape(root, Palette::Field, 28)->raycastTarget = true; // a press anywhere on it types
    // Placeholder and typed text share this inset, so the first letter typed appears where the
    // hint began.
    const Place inside = Place::Fill(32, 0, 32, 0);
    auto* hint = Text(root, "Placeholder", inside, placeholder, Style::Face::Body,
                      Style::TypeSize::Body, Palette::SecondaryText, HorizontalAlignment::Left);
    auto* text = Text(root, "Text", inside, std::string(), Style::Face::BodyBold,
                      Style::TypeSize::Body, Palette::PrimaryText, HorizontalAlignment::Left);
    text->SetWrapping(false);
    auto* input = root->AddComponent<InputField>();
    input->characterLimit = characterLimit;
    // This is the image Shape put on the root above.
    input->targetGraphic = root->GetComponent<Image>();
    input->placeholder = hint;
    input->SetTextComponent(text);
    return input;
}

Object* ListCell(Object* parent, std::string name, Vector2 size, int index) {
    ConstructionBatch batch;
    Object* cell = Node(parent, std::move(name), Place::Rect(0, 0, size.x, size.y));
    // The colour is left empty because StripeCell sets it on the next line.
    Shape(cell, {}, 20);
    StripeCell(cell, index);
    return cell;
}

// Even rows get the stripe; odd ones turn fully transparent but keep their image. It sets both
// cases, so it can be called again when a cell takes another index.
void StripeCell(Object* cell, int index) {
    if (auto* background = cell->GetComponent<Image>())
        background->color = index % 2 == 0 ? Palette::RowStripe : Color(1, 1, 1, 0);
}

// Call it after Shape: an object without an image is left as it is.
void MakePressable(Object* object) {
    if (auto* image = object->GetComponent<Image>())
        image->raycastTarget = true;
}

CanvasFrame::CanvasFrame(std::string name, Backdrop backdrop)
    : Subtree(nullptr, std::move(name), Place::Fill()) {
    Root()->AddComponent<Canvas>();
    if (backdrop == Backdrop::None)
        return;
    // Added first, so that it lies behind all that is put on the canvas later.
    Object* sky = Node(Root(), "Background", Place::Fill());
    Shape(sky, Color::White(), 0);
    sky->AddComponent<VerticalGradient>()->SetColors(Palette::BackgroundTop,
                                                     Palette::BackgroundBottom);
}

ViewFrame::ViewFrame(Object* parent, std::string name)
    : Subtree(parent, std::move(name), Place::Fill()) {
    // Starts inactive and with alpha 0, so that once activated it shows nothing until the fade
    // raises it.
    Root()->SetActive(false);
    auto* fade = Root()->AddComponent<CanvasGroup>();
    fade->alpha = 0;
    parts.fadeComponent = fade;
}

PopupFrame::PopupFrame(Object* parent, std::string name, Vector2 cardSize, const Words& title,
                       CloseWith close)
    : Subtree(parent, std::move(name), Place::Fill()) {
    Object* root = Root();
    root->SetActive(false);
    auto* fade = root->AddComponent<CanvasGroup>();
    fade->alpha = 0;
    // The scrim dims the screen and keeps every touch from what lies below.
    Object* scrim = Node(root, "Scrim", Place::Fill());
    Shape(scrim, Palette::Scrim, 0)->raycastTarget = true;

    // Holds the card, its shadow and the round close button, so a change to panelTrans moves them
    // as one while the scrim stays put.
    Object* panel = Node(root, "Panel", Place::Middle(0, 0, cardSize.x, cardSize.y));
    Object* card = Card(panel, "Card", Place::Fill());
    Object* content = Node(card, "Body", Place::Fill());
    // A group of its own lets title and content fade apart from the card behind them.
    auto* bodyFade = content->AddComponent<CanvasGroup>();
    Text(content, "Title", Place::Top(56, 80, Style::k_margin + 72), title, Style::Face::Title,
         Style::TypeSize::PopupTitle);
    // Where a popup's own content goes: inside the card's margins and below the title.
    body =
        Node(content, "Content",
             Place::Fill(Style::k_margin, Style::k_cardBodyTop, Style::k_margin, Style::k_margin));

    parts =
        PopupParts{.fadeComponent = fade, .panelTrans = &panel->Transform(), .bodyFade = bodyFade};
    // Such a popup gets no round button here; SetCloseButton can still name one of its own as the
    // way out.
    if (close == CloseWith::Answer)
        return;
    // The round close button sits on the card's top right corner.
    Button* quit = RoundButton(panel, "Close", {cardSize.x - 36, 36}, 96);
    // The side matches the diameter above. Centred 36 in from the card's edges with a radius of
    // 48, the button stands out 12 past the corner.
    Icons::Cross(FaceOf(quit), 96);
    SetCloseButton(quit);
}

void PopupFrame::SetCloseButton(Button* button) {
    parts.quitButton = button;
    // A group already on the button is reused, so calling this for the same button again adds no
    // second one.
    auto* fade = button->GetComponent<CanvasGroup>();
    parts.quitBtnFade = fade ? fade : button->GetObject()->AddComponent<CanvasGroup>();
}

} // namespace Halvane::Quillory::Kit
