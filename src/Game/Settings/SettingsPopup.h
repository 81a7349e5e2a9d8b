#pragma once
// The settings: music and sound switches that act at once, and the language button that shows
// the language and translation in use and opens the language popup.
#include "Engine/UI/Label.h"
#include "Engine/UI/Toggle.h"
#include "Game/Shell/DefaultPopup.h"

#include <any>
#include <string>

namespace Halvane::Quillory {

class SettingsPopup : public DefaultPopup<SettingsPopup> {
public:
    struct Parts {
        PopupParts frame;
        Engine::Ref<Engine::Toggle> musicToggle;
        Engine::Ref<Engine::Toggle> soundToggle;
        Engine::Ref<Engine::Button> languageButton;
        Engine::Ref<Engine::Label> languageText;
    };
    explicit SettingsPopup(const Parts& parts) : DefaultPopup(parts.frame), m_parts(parts) {}

    // The saved switch, the sound manager and the save record follow the value.
    static void SetMusic(bool on);
    static void SetSound(bool on);
    // The name of the translation in use if the selected language offers it, else the
    // language's own name.
    static std::string LanguageLabel();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowLanguage(const std::any& = {});

    const Parts m_parts;
    Engine::Subscription m_translationChanged;
};

} // namespace Halvane::Quillory
