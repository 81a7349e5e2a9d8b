#pragma once
// Keeps a text current in the selected language: while enabled, it raises OnUpdateString with
// its string's text whenever the language, the string or one of its variables changes. A label on
// the same object shows the text without any wiring (it is set before OnUpdateString is raised, so
// a listener may still show something else).
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization/LocalizedString.h"

namespace Engine {

class LocalizedText : public Component {
public:
    Event<const std::string&> OnUpdateString;

    const LocalizedString& String() const { return m_string; }
    void SetString(LocalizedString string);
    void SetVariable(std::string name, int value);
    // Raises OnUpdateString with the current text, when enabled and the languages are ready.
    void RefreshString();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LocalizedString m_string;
    Subscription m_subscription; // to the selected language, while enabled
};

} // namespace Engine
