#include "Game/Leaderboard/ChangeUsernamePopup.h"

#include "Game/Leaderboard/UsernameInput.h"
#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

void ChangeUsernamePopup::OnEnable() {
    m_checked = SaveSystem::LoadApp().Username;
    if (input)
        input->SetText(m_checked);
}

void ChangeUsernamePopup::Start() {
    DefaultPopup::Start();
    if (input)
        Listen(input->EndEdit, [this](const std::string& value) { EndEdit(value); });
    if (okButton)
        Listen(okButton->Clicked, [this] { ConfirmName(); });
}

void ChangeUsernamePopup::EndEdit(const std::string& value) {
    m_checked = UsernameInput::Accept(value).value_or(SaveSystem::LoadApp().Username);
    input->SetText(m_checked);
}

void ChangeUsernamePopup::ConfirmName() {
    // OK can come without an end of editing (the field still focused): the same check first,
    // so a blank or unfiltered name never reaches the leaderboard. A name already checked is
    // not filtered twice (that would catch a second listed word the filter leaves alone).
    if (input && input->Text() != m_checked)
        EndEdit(input->Text());
    OnUsernameChanged.Raise(input ? input->Text() : SaveSystem::LoadApp().Username);
    QuitPopup();
}

} // namespace Halvane::Quillory
