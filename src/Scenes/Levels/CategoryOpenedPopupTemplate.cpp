/*
 * Builds the popup in one pass: the kit's frame first, then a name label, a message and an answer
 * button on the frame's body. The CategoryOpenedPopup component is added last, because its parts
 * need the finished frame and the name's localizer. The name label starts empty and takes its text
 * later through that localizer.
 */
#include "Scenes/Levels/CategoryOpenedPopupTemplate.h"

#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

CategoryOpenedPopup* CategoryOpenedPopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "CategoryOpenedPopup", {Style::k_popupWidth, 640},
                          Engine::LocalizedString("CategoryOpened", "title"),
                          Kit::CloseWith::Answer);
    Engine::Label* name = Kit::Text(popup.body, "Name", Place::Top(0, 100), std::string(),
                                    Style::Face::Title, Style::TypeSize::ScreenTitle);
    Kit::Text(popup.body, "Message", Place::Top(110, 60),
              Engine::LocalizedString("CategoryOpened", "message"), Style::Face::Body,
              Style::TypeSize::Body, Style::Palette::SecondaryText);
    Engine::Button* ok =
        Kit::PillButton(popup.body, "Ok", Place::Bottom(24, Style::PillHeight::Regular, 120),
                        Engine::LocalizedString("CategoryOpened", "ok"));
    // The frame is made with CloseWith::Answer, so this pill is registered as its closing button.
    popup.SetCloseButton(ok);
    return popup.Add<CategoryOpenedPopup>(CategoryOpenedPopup::Parts{
        .frame = popup.parts,
        .nameText = name->GetObject()->AddComponent<Engine::LocalizedText>()});
}

} // namespace Halvane::Quillory
