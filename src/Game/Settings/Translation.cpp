/*
 * Turns a locale's "Translation" metadata records into Translation values, keeping their order; a
 * locale without such records gives an empty list.
 */
#include "Game/Settings/Translation.h"

namespace Halvane::Quillory {

std::vector<Translation> Translation::Of(const Engine::Locale& locale) {
    std::vector<Translation> translations;
    for (const auto& record : locale.Metadata("Translation"))
        translations.push_back({record.Field("translationCode"), record.Field("nativeName")});
    return translations;
}

} // namespace Halvane::Quillory
