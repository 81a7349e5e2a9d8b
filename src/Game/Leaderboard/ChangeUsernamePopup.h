#pragma once
// The rename popup of the leaderboard: it shows the saved name, filters what is typed, and on
// OK hands the name to OnUsernameChanged and closes. Storing the name is the listener's job.
#include "Engine/Core/Event.h"
#include "Engine/UI/InputField.h"
#include "Game/Shell/DefaultPopup.h"

#include <string>

namespace Halvane::Quillory {

class ChangeUsernamePopup : public DefaultPopup<ChangeUsernamePopup> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::InputField> input; // the name being edited
        Engine::Ref<Engine::Button> okButton;
    };
    explicit ChangeUsernamePopup(const Parts& parts) : DefaultPopup(parts.frame), m_parts(parts) {}

    Engine::Event<const std::string&> OnUsernameChanged; // the confirmed name

    // OK: the name as the input's end of editing would leave it, then handed on.
    void ConfirmName();

protected:
    void OnEnable() override;
    void Start() override;

private:
    // A blank entry gives the saved name back; any other is filtered.
    void EndEdit(const std::string& value);

    const Parts m_parts;
    std::string m_checked; // the input's text as the last check left it
};

} // namespace Halvane::Quillory
