#pragma once
// The player's name, edited in place: it shows the saved name whenever it appears; a name typed
// in is filtered and saved at once, and a blank one gives the saved name back.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/InputField.h"

#include <optional>
#include <string>

namespace Halvane::Quillory {

class UsernameInput : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::InputField> input;
    };
    explicit UsernameInput(const Parts& parts) : m_parts(parts) {}

    // What a name typed in becomes: the filtered name without the characters a name may not
    // hold (Tessivar::Utils::DisplayName), or none for one left blank.
    static std::optional<std::string> Accept(const std::string& typed);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void EndEdit(const std::string& value);

    const Parts m_parts;
};

} // namespace Halvane::Quillory
