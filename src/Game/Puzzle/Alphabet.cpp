/*
 * Reads a locale's letters from its metadata and joins them into a weighted pool on demand.
 */
#include "Game/Puzzle/Alphabet.h"

#include "Engine/Services/Localization/Locale.h"

namespace Halvane::Quillory {

// With main "AB" and second "Z" the pool is "ABABABZ". Set both fields before the first read, as
// later edits do not rebuild it.
const std::string& Alphabet::AlphabetText() const {
    if (!m_alphabetText)
        m_alphabetText = mainAlphabet + mainAlphabet + mainAlphabet + secondAlphabet;
    return *m_alphabetText;
}

Alphabet Alphabet::Of(const Engine::Locale& locale) {
    Alphabet alphabet;
    const auto& records = locale.Metadata("Alphabet");
    if (!records.empty()) {
        alphabet.mainAlphabet = records.front().Field("mainAlphabet");
        alphabet.secondAlphabet = records.front().Field("secondAlphabet");
    }
    return alphabet;
}

} // namespace Halvane::Quillory
