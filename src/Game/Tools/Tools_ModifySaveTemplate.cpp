/*
 * Builds the tool panel in code and wires it to its Tools_ModifySave component. The component sits
 * on the stretched root, while the card under it starts hidden and is what F9 toggles. The card
 * holds the text field and, at its right edge, the OK button; the component's three references are
 * filled in as each part is made.
 */
#include "Game/Tools/Tools_ModifySaveTemplate.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Render/ShapeSprites.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Halvane::Quillory {

Tools_ModifySave* Tools_ModifySaveTemplate::Create(Engine::Object* parent) {
    // The tool's Awake looks at ok just once, so it has to run after ok is assigned near the end
    // of this method; the batch spans the whole construction.
    Engine::ConstructionBatch batch;
    auto* root = Engine::Object::Create("Tools_ModifySave", parent);
    root->Transform().Stretch();
    auto* tool = root->AddComponent<Tools_ModifySave>();

    // A plain card at the top of the screen: a tool, not part of the game's look.
    auto* card = Engine::Object::Create("Panel", root);
    auto& rect = card->Transform();
    // The card hangs from the parent's top edge: 48 units below it, 96 units narrower than the
    // parent and 160 high.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, -48};
    rect.sizeDelta = {-96, 160};
    auto* background = card->AddComponent<Engine::Image>();
    background->SetSprite(Engine::ShapeSprites::RoundedRect(24));
    background->SetType(Engine::Image::Type::Sliced);
    background->color = Engine::Color::FromHex(0x2B2F4C);
    // Only the card is deactivated. The root stays active so that the tool can keep listening for
    // the key that shows the panel.
    card->SetActive(false);
    tool->panel = card;

    auto* field = Engine::Object::Create("Input", card);
    field->Transform().anchorMin = {0, 0};
    field->Transform().anchorMax = {1, 1};
    // The field is 300 units narrower than the card and moved 114 to the left. With a centred
    // pivot that leaves 150 - 114 = 36 units on the left and 150 + 114 = 264 on the right, where
    // the button takes 180 + 24 = 204.
    field->Transform().sizeDelta = {-300, -48};
    field->Transform().anchoredPosition = {-114, 0};
    field->AddComponent<Engine::Image>()->color = Engine::Color::White();
    auto* text = Engine::Object::Create("Text", field);
    text->Transform().Stretch();
    text->Transform().sizeDelta = {-24, 0};
    auto* label = text->AddComponent<Engine::Label>();
    label->SetFont(Engine::Font::Get("Lato"));
    label->SetFontSize(42);
    // A command is a single line, so long input must not break onto a second one.
    label->SetWrapping(false);
    label->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    label->color = Engine::Color::FromHex(0x2B2F4C);
    tool->input = field->AddComponent<Engine::InputField>();
    tool->input->SetTextComponent(label);

    auto* button = Engine::Object::Create("Ok", card);
    // Anchors and pivot all sit at the middle of a right edge, so the offset of -24 is simply the
    // gap between the button and the card's edge.
    button->Transform().anchorMin = button->Transform().anchorMax = {1, 0.5f};
    button->Transform().pivot = {1, 0.5f};
    button->Transform().anchoredPosition = {-24, 0};
    button->Transform().sizeDelta = {180, 112};
    auto* face = button->AddComponent<Engine::Image>();
    face->SetSprite(Engine::ShapeSprites::RoundedRect(24));
    face->SetType(Engine::Image::Type::Sliced);
    face->color = Engine::Color::FromHex(0xFF7A45);
    tool->ok = button->AddComponent<Engine::Button>();
    tool->ok->targetGraphic = face;
    auto* caption = Engine::Object::Create("Label", button);
    caption->Transform().Stretch();
    auto* okLabel = caption->AddComponent<Engine::Label>();
    okLabel->SetFont(Engine::Font::Get("Quicksand"));
    okLabel->SetBold(true);
    okLabel->SetFontSize(52);
    okLabel->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    // The caption covers the whole button, so it is kept out of hit testing and leaves touches to
    // the face.
    okLabel->raycastTarget = false;
    okLabel->SetText("OK");
    return tool;
}

} // namespace Halvane::Quillory
