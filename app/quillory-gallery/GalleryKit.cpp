/*
 * Builds styled widgets by stacking images, labels and engine controls on plain objects. Box and
 * Centered turn top-left coordinates into anchored transforms, negating y because anchored y grows
 * upwards; cards, buttons, coins and switches are composed on top of them. Parts are found again
 * by object name, so Disable depends on the names PillButton gives its children. A switch keeps
 * its look in step through a component listening to the toggle.
 */
#include "GalleryKit.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/Font.h"

namespace Quillory::Gallery {

using namespace Engine;

namespace {

// Moves the knob and recolours the track with the value.
class SwitchLook : public Component {
public:
    void Bind(Toggle* toggle, Image* track, RectTransform* knob) {
        m_toggle = toggle;
        m_track = track;
        m_knob = knob;
        // The handler captures this, so the look has to live as long as the toggle; Switch puts
        // both on one object.
        toggle->ValueChanged.Add([this](bool) { Show(); });
        Show();
    }

private:
    void Show() {
        bool on = m_toggle && m_toggle->IsOn();
        if (m_track)
            m_track->color = on ? Palette::Secondary : Palette::Disabled;
        // With the 116-wide track and 52-wide knob from Switch, an offset of 26 leaves 6 units to
        // the track's end, the same gap as above and below.
        if (m_knob)
            m_knob->anchoredPosition.x = on ? 26.0f : -26.0f;
    }

    Ref<Toggle> m_toggle;
    Ref<Image> m_track;
    Ref<RectTransform> m_knob;
};

} // namespace

std::string WithThousands(int value) {
    std::string digits = std::to_string(value), shown;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 12500 has three
        // left at index 2. The minus check keeps -123 from becoming -,123.
        if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-')
            shown += ',';
        shown += digits[i];
    }
    return shown;
}

Object* Box(Object* parent, const std::string& name, Rect rect) {
    Object* o = Object::Create(name, parent);
    auto& t = o->Transform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 1};
    t.anchoredPosition = {rect.x, -rect.y};
    t.sizeDelta = {rect.width, rect.height};
    return o;
}

Object* Centered(Object* parent, const std::string& name, Vector2 centre, Vector2 size) {
    Object* o = Object::Create(name, parent);
    auto& t = o->Transform();
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {centre.x, -centre.y};
    t.sizeDelta = size;
    return o;
}

Image* Shape(Object* object, Color color, float radius) {
    auto* image = object->AddComponent<Image>();
    image->color = color;
    if (radius > 0) {
        image->SetSprite(ShapeSprites::RoundedRect(radius));
        image->SetType(Image::Type::Sliced);
    }
    return image;
}

Object* Card(Object* parent, const std::string& name, Rect rect, float radius) {
    // The shadow is a sibling made before the panel, so it lies underneath. Moving or hiding the
    // returned panel alone leaves the shadow where it was.
    Object* shadow = Box(parent, name + " Shadow", {rect.x, rect.y + 18, rect.width, rect.height});
    auto* blur = shadow->AddComponent<Image>();
    blur->color = Palette::Shadow;
    blur->SetSprite(ShapeSprites::SoftShadow(radius, 30));
    blur->SetType(Image::Type::Sliced);
    blur->raycastTarget = false;
    Object* card = Box(parent, name, rect);
    Shape(card, Palette::Card, radius);
    return card;
}

Label* Text(Object* parent, const std::string& name, Rect rect, const std::string& text, Face face,
            float size, Color color, HorizontalAlignment alignment, VerticalAlignment vertical) {
    auto* label = Box(parent, name, rect)->AddComponent<Label>();
    label->SetFont(Font::Get(face == Face::Title ? "Quicksand" : "Lato"));
    label->SetBold(face != Face::Body);
    label->SetFontSize(size);
    label->SetAlignment(alignment, vertical);
    label->color = color;
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

Button* PillButton(Object* parent, const std::string& name, Rect rect, const std::string& text,
                   Color face, Color edge) {
    Object* root = Box(parent, name, rect);
    // Half the height of the face, which is 10 units shorter than the button: at height 112 the
    // face is 102 high and the radius 51.
    float radius = (rect.height - 10) / 2;
    Shape(root, edge, radius);
    Object* top = Box(root, "Face", {0, 0, rect.width, rect.height - 10});
    auto* faceImage = Shape(top, face, radius);
    faceImage->raycastTarget = false;
    Text(top, "Label", {0, 0, rect.width, rect.height - 10}, text, Face::Title, 52, Color::White());
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = faceImage;
    return button;
}

// Expects a button built like PillButton's, with an Image on the root itself; the face and its
// label are recoloured if found.
void Disable(Button* button) {
    Object* face = button->GetObject()->Find("Face");
    button->GetObject()->GetComponent<Image>()->color = Palette::Disabled;
    if (face) {
        face->GetComponent<Image>()->color = Palette::Disabled;
        if (auto* label = face->Find("Label"))
            label->GetComponent<Label>()->color = Palette::DisabledText;
    }
    button->colors.disabled = Color::White();
    button->SetInteractable(false);
}

Object* RoundButton(Object* parent, const std::string& name, Vector2 centre, float diameter,
                    Color face, Color edge, Button** button) {
    Object* root = Centered(parent, name, centre, {diameter, diameter + 8});
    // Both discs have the full diameter and the edge sits 8 lower, so a crescent of it shows below
    // the face.
    Object* edgeObject = Box(root, "Edge", {0, 8, diameter, diameter});
    Shape(edgeObject, edge, diameter / 2);
    Object* faceObject = Box(root, "Face", {0, 0, diameter, diameter});
    auto* faceImage = Shape(faceObject, face, diameter / 2);
    auto* b = root->AddComponent<Button>();
    b->targetGraphic = faceImage;
    if (button)
        *button = b;
    return faceObject;
}

void Coin(Object* parent, Vector2 centre, float diameter) {
    Object* rim = Centered(parent, "Coin", centre, {diameter, diameter});
    Shape(rim, Palette::CoinRim, diameter / 2)->raycastTarget = false;
    float inner = diameter * 0.74f;
    // The face is raised by 3% of the diameter: for a coin of 100 it is 74 wide, with 10 of rim
    // above and 16 below.
    Object* face =
        Centered(rim, "Face", {diameter / 2, diameter / 2 - diameter * 0.03f}, {inner, inner});
    Shape(face, Palette::Coin, inner / 2)->raycastTarget = false;
}

Toggle* Switch(Object* parent, const std::string& name, Vector2 centre, bool on) {
    Object* root = Centered(parent, name, centre, {116, 64});
    auto* track = Shape(root, Palette::Disabled, 32);
    Object* knob = Object::Create("Knob", root);
    auto& k = knob->Transform();
    k.sizeDelta = {52, 52};
    Shape(knob, Color::White(), 26)->raycastTarget = false;
    auto* toggle = root->AddComponent<Toggle>();
    // Set silently and before Bind, whose first Show reads the value; set afterwards, it would
    // leave the knob on the old side.
    toggle->SetIsOnWithoutNotify(on);
    root->AddComponent<SwitchLook>()->Bind(toggle, track, &k);
    return toggle;
}

} // namespace Quillory::Gallery
