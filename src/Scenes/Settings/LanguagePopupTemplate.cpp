/*
 * Builds the object tree of the language popup and hands the pieces that the popup drives to
 * LanguagePopup as Parts. Create makes the frame, a note, a list without rows and the OK button.
 * Rows come from CreateItem, which is passed on as a function pointer in the role of a prefab, so
 * the list can be filled later with the size and look fixed here. The toggle group sits on the
 * list and travels in Parts; CreateItem itself leaves a row's toggle ungrouped.
 */
#include "Scenes/Settings/LanguagePopupTemplate.h"

#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

namespace {
constexpr Engine::Vector2 k_cardSize{Style::k_popupWidth, 960};
// The card's width less the margin on both sides. CreateItem takes it from here because it does
// not ask its parent for a width.
constexpr float k_rowWidth = k_cardSize.x - 2 * Style::k_margin;
constexpr float k_rowHeight = 120;
} // namespace

LanguageItem* LanguagePopupTemplate::CreateItem(Engine::Object* parent) {
    Kit::Subtree row(parent, "LanguageItem", Place::Rect(0, 0, k_rowWidth, k_rowHeight));
    Kit::Shape(row, Style::Palette::Field, 28);
    Kit::MakePressable(row);
    Engine::Object* chosen = Kit::Node(row, "Chosen", Place::Fill());
    auto* highlight = Kit::Shape(chosen, Style::Palette::Secondary, 28);
    // The name starts empty and reaches LanguageItem through Parts, along with the colour the text
    // has when the row is not chosen.
    auto* name = Kit::Text(row, "Name", Place::Fill(36, 0, 36, 0), std::string(),
                           Style::Face::BodyBold, Style::TypeSize::Body,
                           Style::Palette::PrimaryText, Engine::HorizontalAlignment::Left);
    auto* toggle = row.Add<Engine::Toggle>();
    // The panel made by Kit::Shape is the target graphic, while the highlight on the "Chosen"
    // child is the toggle's own graphic; swapping them would tie the wrong one to the chosen
    // state.
    toggle->targetGraphic = row.Root()->GetComponent<Engine::Image>();
    toggle->graphic = highlight;
    return row.Add<LanguageItem>(LanguageItem::Parts{
        .text = name, .deselectTextColor = Style::Palette::PrimaryText, .toggle = toggle});
}

LanguagePopup* LanguagePopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "LanguagePopup", k_cardSize,
                          Engine::LocalizedString("Language", "title"));
    Kit::Text(popup.body, "Translation", Place::Top(0, 56),
              Engine::LocalizedString("Language", "translation"), Style::Face::Body,
              Style::TypeSize::Small, Style::Palette::SecondaryText);
    // The 84 at the top clears the 56 of the note and leaves 28 between them. The 190 at the
    // bottom is for the button, which starts 24 up, so its height has to stay within 166.
    Engine::Object* list = Kit::Node(popup.body, "List", Place::Fill(0, 84, 0, 190));
    auto* layout = list->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(Style::k_grid * 2);
    // Rows bring their own size from CreateItem, so the layout only places them and neither
    // resizes nor stretches them.
    layout->SetChildControl(false, false);
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    auto* group = list->AddComponent<Engine::ToggleGroup>();

    Engine::Button* select =
        Kit::PillButton(popup.body, "Select", Place::Bottom(24, Style::PillHeight::Regular, 120),
                        Engine::LocalizedString("Common", "ok"), Kit::Tone::Primary);
    return popup.Add<LanguagePopup>(LanguagePopup::Parts{.frame = popup.parts,
                                                         .languageItemPrefab = &CreateItem,
                                                         .toggleGroup = group,
                                                         .content = &list->Transform(),
                                                         .selectButton = select});
}

} // namespace Halvane::Quillory
