#pragma once
// A content translation that an interface language offers (its "Translation" records, the
// default one first): the code that names its level files and its name in its own language.
#include "Engine/Services/Localization/Locale.h"

#include <string>
#include <vector>

namespace Halvane::Quillory {

class Translation {
public:
    Translation(std::string translationCode, std::string nativeName)
        : m_translationCode(std::move(translationCode)), m_nativeName(std::move(nativeName)) {}

    const std::string& TranslationCode() const { return m_translationCode; }
    const std::string& NativeName() const { return m_nativeName; }

    // The translations the language offers, in order.
    static std::vector<Translation> Of(const Engine::Locale& locale);

private:
    std::string m_translationCode;
    std::string m_nativeName;
};

} // namespace Halvane::Quillory
