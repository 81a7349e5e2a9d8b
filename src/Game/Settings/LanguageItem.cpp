#include "Game/Settings/LanguageItem.h"

namespace Halvane::Quillory {

void LanguageItem::Awake() {
    if (!toggle)
        return;
    Listen(toggle->ValueChanged, [this](bool on) { ShowState(on); });
    ShowState(toggle->IsOn());
}

void LanguageItem::SetTranslation(std::string localeCode, std::string translationCode,
                                  const std::string& displayName) {
    m_locale = std::move(localeCode);
    m_translationCode = std::move(translationCode);
    if (text)
        text->SetText(displayName);
}

void LanguageItem::ShowState(bool on) {
    if (text)
        text->color = on ? Engine::Color::White() : deselectTextColor;
}

} // namespace Halvane::Quillory
