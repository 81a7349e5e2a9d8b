#pragma once
// The English lexical database WordNet 3.0 as Debian's wordnet-base installs it
// (/usr/share/wordnet): its index and data files, its lists of irregular forms and its counts of
// how often each sense was seen in tagged text. Read once; synsets are read from their data file
// when asked for.
#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Halvane::Quillory::Content {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };
inline constexpr std::array<PartOfSpeech, 4> k_partsOfSpeech = {
    PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective, PartOfSpeech::Adverb};

struct Synset {
    PartOfSpeech partOfSpeech = PartOfSpeech::Noun;
    std::vector<std::string> words; // lower case, spaces for WordNet's underscores
    std::string definition;         // the gloss without its examples
    std::vector<std::string> examples;
    std::vector<long> hypernyms; // offsets in the same data file
    int count = 0;               // how often the looked-up lemma was tagged with this sense
};

class WordNet {
public:
    static constexpr const char* k_defaultFolder = "/usr/share/wordnet";
    static constexpr const char* k_package = "wordnet-base";

    // Throws std::runtime_error naming the Debian package when the files are missing.
    explicit WordNet(const std::filesystem::path& folder = k_defaultFolder);

    // The lemmas that the form may be an inflection of (or the form itself), as WordNet's own
    // morphology finds them: the lists of irregular forms, then the regular endings.
    std::vector<std::string> BaseForms(std::string_view form, PartOfSpeech partOfSpeech) const;
    bool Has(std::string_view lemma, PartOfSpeech partOfSpeech) const;

    // The lemma's senses, the most frequent first.
    std::vector<Synset> Senses(std::string_view lemma, PartOfSpeech partOfSpeech) const;
    // The synset at the offset of the part of speech's data file; count is the lemma's.
    Synset Read(long offset, PartOfSpeech partOfSpeech, std::string_view lemma = {}) const;

    // The opening lines of the data files: the licence under which the database is given.
    const std::string& Licence() const { return m_licence; }

private:
    struct Index {
        std::unordered_map<std::string, std::vector<long>> offsets; // lemma → synsets in order
        std::unordered_map<std::string, std::vector<std::string>> irregular; // form → lemmas
    };
    const Index& IndexOf(PartOfSpeech partOfSpeech) const {
        return m_indexes[static_cast<size_t>(partOfSpeech)];
    }

    std::array<Index, 4> m_indexes;
    mutable std::array<std::ifstream, 4> m_data;
    // "lemma%type:lexfile:lexid" → times tagged.
    std::unordered_map<std::string, int> m_counts;
    std::string m_licence;
};

} // namespace Halvane::Quillory::Content
