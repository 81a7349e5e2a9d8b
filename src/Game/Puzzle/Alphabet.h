#pragma once
// The letters of an interface language, attached to it in the localisation settings. The pool
// that fills free grid cells repeats the main letters so that they are drawn more often.
#include <optional>
#include <string>

namespace Engine {
class Locale;
}

namespace Halvane::Quillory {

class Alphabet {
public:
    // The language's main letters (set in the settings).
    std::string mainAlphabet;
    // The language's less frequent letters (set in the settings).
    std::string secondAlphabet;

    // mainAlphabet three times, then secondAlphabet once; built on first read and kept for the
    // life of the record.
    const std::string& AlphabetText() const;

    // The record attached to an interface language (its "Alphabet" metadata); no letters when
    // the language has none.
    static Alphabet Of(const Engine::Locale& locale);

private:
    mutable std::optional<std::string> m_alphabetText;
};

} // namespace Halvane::Quillory
