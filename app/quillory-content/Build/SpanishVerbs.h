#pragma once
// The Spanish verbs and their forms, as Debian's hunspell-es spelling dictionary lists them
// (/usr/share/hunspell/es_ES.dic and .aff): each infinitive with the flags of its suffix rules,
// expanded into every form the rules make. The content build asks which verbs a form belongs
// to; nothing of the dictionary is shipped.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Halvane::Quillory::Content {

class SpanishVerbs {
public:
    static constexpr const char* k_defaultDictionary = "/usr/share/hunspell/es_ES";
    static constexpr const char* k_package = "hunspell-es";

    // The base path without ".dic" and ".aff". Throws std::runtime_error naming the Debian
    // package when the files are missing.
    explicit SpanishVerbs(const std::filesystem::path& dictionary = k_defaultDictionary);

    // The infinitives of which the form is a form (the infinitive itself included).
    std::vector<std::string> InfinitivesOf(std::string_view form) const;
    bool IsFormOf(std::string_view form, std::string_view infinitive) const;
    // Whether the dictionary has the word as a form of a word that is no verb (apóstoles).
    bool IsOtherWord(std::string_view word) const;

private:
    std::vector<std::string> m_infinitives;
    std::unordered_map<std::string, std::vector<std::uint32_t>> m_verbsOfForm;
    std::unordered_set<std::string> m_otherWords;
};

} // namespace Halvane::Quillory::Content
