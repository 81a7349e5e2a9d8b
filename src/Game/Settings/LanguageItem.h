#pragma once
// One row of the language popup: a content translation and the interface language that offers
// it, shown by its native name, switched on while chosen.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"

#include <string>

namespace Halvane::Quillory {

class LanguageItem : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Label> text;    // the translation's native name
        Engine::Color deselectTextColor;    // while the row is off
        Engine::Ref<Engine::Toggle> toggle; // the row's switch
    };
    explicit LanguageItem(const Parts& parts) : m_parts(parts) {}

    Engine::Toggle* ToggleComponent() const { return m_parts.toggle.Get(); }
    // The code of the interface language that offers the translation.
    const std::string& Locale() const { return m_locale; }
    const std::string& TranslationCode() const { return m_translationCode; }

    void SetTranslation(std::string localeCode, std::string translationCode,
                        const std::string& displayName);

protected:
    void Awake() override;

private:
    void ShowState(bool on);

    const Parts m_parts;
    std::string m_locale;
    std::string m_translationCode;
};

} // namespace Halvane::Quillory
