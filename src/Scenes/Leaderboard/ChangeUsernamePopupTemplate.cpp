/*
 * Builds the rename popup: PopupFrame brings the hidden root, card, title and close button, the
 * field and the save button go into its body, and ChangeUsernamePopup receives them all.
 */
#include "Scenes/Leaderboard/ChangeUsernamePopupTemplate.h"

#include "Scenes/Kit/Kit.h"

namespace Halvane::Quillory {

ChangeUsernamePopup* ChangeUsernamePopupTemplate::Create(Engine::Object* parent) {
    Kit::PopupFrame popup(parent, "ChangeUsernamePopup", {Style::k_popupWidth, 600},
                          Engine::LocalizedString("Username", "title"));
    Engine::InputField* input =
        Kit::TextField(popup.body, "Name", Place::Top(24, 120),
                       Engine::LocalizedString("Username", "placeholder"), k_characterLimit);
    Engine::Button* ok =
        Kit::PillButton(popup.body, "Save", Place::Bottom(24, Style::PillHeight::Regular, 150),
                        Engine::LocalizedString("Username", "save"), Kit::Tone::Primary);
    // Added last, since its parts are pointers to objects that must exist by now.
    return popup.Add<ChangeUsernamePopup>(
        ChangeUsernamePopup::Parts{.frame = popup.parts, .input = input, .okButton = ok});
}

} // namespace Halvane::Quillory
