#pragma once
// A hidden tool panel for editing the save by hand: a command word, a space and an argument.
//
//   coin 500          sets the coins (and announces them)
//   score 1200        sets the score
//   solved 4          sets the number of levels solved for the first time (the tutorial's)
//   level faith 7     sets the solved count of a category in the current translation
//
// The component sits on an always-active object; F9 shows and hides its panel.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"

#include <string>

namespace Halvane::Quillory {

class Tools_ModifySave : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::InputField> input;
        Engine::Ref<Engine::Button> ok;
        Engine::Ref<Engine::Object> panel; // what F9 shows and hides
    };

    explicit Tools_ModifySave(const Parts& parts) : m_parts(parts) {}

    // Runs the command in the input.
    void Run();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Parts m_parts;
    Engine::Subscription m_keyPress; // while enabled
};

} // namespace Halvane::Quillory
