/*
 * Builds the letter pool on first read; later changes to either alphabet leave it unchanged.
 */
#include "Game/Localizations/Alphabet.h"

namespace Halvane::Quillory {

const std::string& Alphabet::AlphabetText() const {
    if (!m_alphabetText)
        m_alphabetText = mainAlphabet + mainAlphabet + mainAlphabet + secondAlphabet;
    return *m_alphabetText;
}

} // namespace Halvane::Quillory
