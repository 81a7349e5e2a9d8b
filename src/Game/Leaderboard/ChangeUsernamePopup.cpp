#include "Game/Leaderboard/ChangeUsernamePopup.h"

#include "Game/Leaderboard/UsernameInput.h"
#include "Game/Save/SaveSystem.h"

namespace Halvane::Quillory {

void ChangeUsernamePopup::OnEnable() {
    m_checked = SaveSystem::LoadApp().Username;
    if (m_parts.input)
        m_parts.input->SetText(m_checked);
}

void ChangeUsernamePopup::Start() {
    DefaultPopup::Start();
    if (m_parts.input)
        Listen(m_parts.input->EndEdit, [this](const std::string& value) { EndEdit(value); });
    if (m_parts.okButton)
        Listen(m_parts.okButton->Clicked, [this] { ConfirmName(); });
}

void ChangeUsernamePopup::EndEdit(const std::string& value) {
    m_checked = UsernameInput::Accept(value).value_or(SaveSystem::LoadApp().Username);
    m_parts.input->SetText(m_checked);
}

void ChangeUsernamePopup::ConfirmName() {
    // OK can come without an end of editing (the field still focused): the same check first,
    // so a blank or unfiltered name never reaches the leaderboard. A name already checked is
    // not filtered twice (that would catch a second listed word the filter leaves alone).
    if (m_parts.input && m_parts.input->Text() != m_checked)
        EndEdit(m_parts.input->Text());
    OnUsernameChanged.Raise(m_parts.input ? m_parts.input->Text() : SaveSystem::LoadApp().Username);
    QuitPopup();
}

} // namespace Halvane::Quillory
