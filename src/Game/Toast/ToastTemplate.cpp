/*
 * Builds the object tree of a toast in code: a root band with a canvas group, a shadow and a card
 * under it, and the message label inside the card. The root is made inactive before its components
 * are added, and the Toast component comes last, once the fade group and label it refers to exist.
 */
#include "Game/Toast/ToastTemplate.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/Image.h"

namespace Halvane::Quillory {

namespace {

// The card of the house style, in canvas units.
constexpr float k_margin = 48;
// Also sets how high the toast floats: Create lifts the band by three card heights, 3 * 156 = 468
// units.
constexpr float k_height = 156;
constexpr float k_radius = 36;
constexpr float k_shadowDrop = 18;
constexpr float k_shadowBlur = 30;
constexpr float k_bodyTextSize = 42;
constexpr float k_smallTextSize = 34;
constexpr Engine::Color k_card{1, 1, 1, 0.96f};
constexpr Engine::Color k_shadow{0, 0, 0, 0.12f};
constexpr Engine::Color k_primaryText = Engine::Color::FromHex(0x2B2F4C);

// Gives an object a sliced image, whose rounded corners keep their size when the object is
// stretched. The image ignores raycasts, as the shadow and card are only decoration.
Engine::Image* Shape(Engine::Object* object, std::shared_ptr<Engine::Sprite> sprite,
                     Engine::Color color) {
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetType(Engine::Image::Type::Sliced);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

} // namespace

Toast* ToastTemplate::Create(Engine::Object* parent) {
    Engine::ConstructionBatch batch;
    // A full-width band inside the margins, above the hint row and the banner space.
    auto* root = Engine::Object::Create("Toast", parent);
    auto& band = root->Transform();
    // Both anchors lie on the parent's bottom edge and span its width, so the width in sizeDelta
    // is relative to the parent: under a parent 1080 units wide the band is 1080 - 2 * 48 = 984
    // wide. The pivot at the bottom makes anchoredPosition the height of the band's lower edge.
    band.anchorMin = {0, 0};
    band.anchorMax = {1, 0};
    band.pivot = {0.5f, 0};
    band.anchoredPosition = {0, 3 * k_height};
    band.sizeDelta = {-2 * k_margin, k_height};
    root->SetActive(false);
    auto* fade = root->AddComponent<Engine::CanvasGroup>();
    fade->blocksRaycasts = false; // a message never takes a touch

    auto* shadow = Engine::Object::Create("Shadow", root);
    shadow->Transform().Stretch();
    // The shadow is as large as the card but sits 18 units lower, so it shows below the card's
    // edge.
    shadow->Transform().anchoredPosition = {0, -k_shadowDrop};
    Shape(shadow, Engine::ShapeSprites::SoftShadow(k_radius, k_shadowBlur), k_shadow);
    auto* card = Engine::Object::Create("Card", root);
    card->Transform().Stretch();
    Shape(card, Engine::ShapeSprites::RoundedRect(k_radius), k_card);

    auto* text = Engine::Object::Create("Message", card);
    text->Transform().Stretch();
    // The negative values shrink the text area relative to the card: 96 units narrower, and 156 -
    // 24 = 132 units high for the message.
    text->Transform().sizeDelta = {-2 * k_margin, -24};
    auto* label = text->AddComponent<Engine::Label>();
    label->SetFont(Engine::Font::Get("Lato"));
    // Long messages shrink to fit two lines of the card.
    label->SetFontSizeRange(k_smallTextSize, k_bodyTextSize);
    label->SetAutoSizing(true);
    label->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    label->color = k_primaryText;
    label->raycastTarget = false;

    auto* toast = root->AddComponent<Toast>();
    toast->fade = fade;
    toast->messageText = label;
    return toast;
}

} // namespace Halvane::Quillory
