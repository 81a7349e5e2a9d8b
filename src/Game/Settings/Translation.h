#pragma once
// A content translation that an interface language offers (its "Translation" records, the
// default one first): the code that names its level files and its name in its own language.
#include "Engine/Services/Localization/Locale.h"

#include <string>
#include <vector>

namespace Halvane::Quillory {

class Translation {
public:
    std::string translationCode;
    std::string nativeName;

    const std::string& TranslationCode() const { return translationCode; }
    const std::string& NativeName() const { return nativeName; }

    // The translations the language offers, in order.
    static std::vector<Translation> Of(const Engine::Locale& locale);
};

} // namespace Halvane::Quillory
