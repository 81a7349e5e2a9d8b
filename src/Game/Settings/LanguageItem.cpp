/*
 * Keeps a row's text colour in step with its toggle and holds the two codes that the popup reads
 * back when the player confirms a choice.
 */
#include "Game/Settings/LanguageItem.h"

namespace Halvane::Quillory {

void LanguageItem::Awake() {
    if (!m_parts.toggle)
        return;
    Listen(m_parts.toggle->ValueChanged, [this](bool on) { ShowState(on); });
    // The event reports only later changes, so the first colour is set here.
    ShowState(m_parts.toggle->IsOn());
}

void LanguageItem::SetTranslation(std::string localeCode, std::string translationCode,
                                  const std::string& displayName) {
    m_locale = std::move(localeCode);
    m_translationCode = std::move(translationCode);
    if (m_parts.text)
        m_parts.text->SetText(displayName);
}

void LanguageItem::ShowState(bool on) {
    if (m_parts.text)
        m_parts.text->color = on ? Engine::Color::White() : m_parts.deselectTextColor;
}

} // namespace Halvane::Quillory
