/*
 * Looks up English lemmas, their base forms and their senses in the WordNet files. The constructor
 * loads the indexes, irregular forms and tag counts into memory but only opens the data files;
 * Senses takes a lemma's offsets from the index and has Read parse the line at each one. BaseForms
 * proposes candidates and keeps those the index knows. Read moves a shared stream although it is
 * const, so calls on one object must not overlap.
 */
#include "WordNet.h"

#include "SourceTable.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace Halvane::Quillory::Content {
namespace {

// Same order as PartOfSpeech, whose values index m_indexes and m_data.
constexpr std::array<const char*, 4> k_fileNames = {"noun", "verb", "adj", "adv"};

// WordNet's own regular endings of each part of speech: ending, and what replaces it.
struct Detachment {
    std::string_view ending, replacement;
};
constexpr Detachment k_nounEndings[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},
                                        {"zes", "z"},   {"ches", "ch"}, {"shes", "sh"},
                                        {"men", "man"}, {"ies", "y"}};
// One ending may have two replacements, and both are tried: "hoping" gives "hope" and then "hop",
// each kept only if it is an indexed verb. The table order is the order of the results.
constexpr Detachment k_verbEndings[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                                        {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Detachment k_adjectiveEndings[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

std::span<const Detachment> EndingsOf(PartOfSpeech partOfSpeech) {
    switch (partOfSpeech) {
    case PartOfSpeech::Noun:
        return k_nounEndings;
    case PartOfSpeech::Verb:
        return k_verbEndings;
    case PartOfSpeech::Adjective:
        return k_adjectiveEndings;
    // Adverbs have no regular endings; they are found only as written or through the irregular
    // forms.
    case PartOfSpeech::Adverb:
        break;
    }
    return {};
}

// The files join the words of a phrase with underscores, while the maps are keyed with spaces, so
// callers look phrases up with spaces.
std::string Spaced(std::string word) {
    std::replace(word.begin(), word.end(), '_', ' ');
    return word;
}

// Binary mode keeps stream positions equal to the byte offsets that the index files give.
std::ifstream Open(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("the WordNet database has no " + file.string() +
                                 ": install the Debian package " + WordNet::k_package +
                                 " (scripts/install-deps)");
    return stream;
}

// Lines of the database files start with a space only in the licence that opens them.
bool IsLicenceLine(const std::string& line) {
    return !line.empty() && line[0] == ' ';
}

// Gives the type digit of a sense key: noun 1, verb 2, adjective 3, adverb 4, and 5 for a
// satellite adjective, which shares the adjective files.
char TypeDigit(PartOfSpeech partOfSpeech, char synsetType) {
    if (synsetType == 's')
        return '5';
    return static_cast<char>('1' + static_cast<int>(partOfSpeech));
}

} // namespace

WordNet::WordNet(const std::filesystem::path& folder) {
    for (size_t part = 0; part < k_fileNames.size(); ++part) {
        std::ifstream index = Open(folder / (std::string("index.") + k_fileNames[part]));
        std::string line;
        while (std::getline(index, line)) {
            if (IsLicenceLine(line))
                continue;
            // lemma pos synset_cnt p_cnt [ptr...] sense_cnt tagsense_cnt offset...
            std::istringstream cells(line);
            std::string lemma, pos;
            int synsets = 0, pointers = 0;
            cells >> lemma >> pos >> synsets >> pointers;
            std::string skip;
            // Skips the pointer symbols plus the two sense counts, so that the next cell is the
            // first offset.
            for (int i = 0; i < pointers + 2; ++i)
                cells >> skip;
            std::vector<long>& offsets = m_indexes[part].offsets[Spaced(lemma)];
            for (long offset = 0; offsets.size() < static_cast<size_t>(synsets) && cells >> offset;)
                offsets.push_back(offset);
        }
        std::ifstream exceptions = Open(folder / (std::string(k_fileNames[part]) + ".exc"));
        while (std::getline(exceptions, line)) {
            std::istringstream cells(line);
            std::string form, lemma;
            cells >> form;
            while (cells >> lemma)
                m_indexes[part].irregular[Spaced(form)].push_back(Spaced(lemma));
        }
        m_data[part] = Open(folder / (std::string("data.") + k_fileNames[part]));
    }
    std::ifstream counts = Open(folder / "cntlist.rev");
    std::string key;
    int sense = 0, count = 0;
    while (counts >> key >> sense >> count) {
        // lemma%type:lexfile:lexid:head:headid; the head only tells satellites apart.
        size_t colons = key.find('%');
        // Cuts the key at the third colon after the percent sign: "good%3:00:01::" becomes
        // "good%3:00:01". Satellites that differ only in their head therefore add up under one
        // key.
        for (int i = 0; i < 3 && colons != std::string::npos; ++i)
            colons = key.find(':', colons + 1);
        m_counts[key.substr(0, colons)] += count;
    }
    std::ifstream nouns = Open(folder / "data.noun");
    std::string line;
    while (std::getline(nouns, line) && IsLicenceLine(line)) {
        // "  12 text": the line's number, then its text.
        const size_t number = line.find_first_not_of(' ');
        // A line with a number and no text finds no second space and becomes an empty licence
        // line.
        const size_t text = line.find(' ', number);
        m_licence += (text == std::string::npos ? "" : Trim(line.substr(text + 1))) + "\n";
    }
}

std::vector<std::string> WordNet::BaseForms(std::string_view form,
                                            PartOfSpeech partOfSpeech) const {
    const Index& index = IndexOf(partOfSpeech);
    std::vector<std::string> lemmas;
    auto add = [&](const std::string& lemma) {
        // The endings are applied blindly, so this index check is what rejects stems that are no
        // lemma.
        if (index.offsets.contains(lemma) &&
            std::find(lemmas.begin(), lemmas.end(), lemma) == lemmas.end())
            lemmas.push_back(lemma);
    };
    const std::string word(form);
    add(word);
    if (const auto irregular = index.irregular.find(word); irregular != index.irregular.end())
        for (const std::string& lemma : irregular->second)
            add(lemma);
    for (const Detachment& rule : EndingsOf(partOfSpeech)) {
        // The form must be longer than the ending, so that a stem remains: "women" gives "woman",
        // but "men" is left to the irregular forms.
        if (word.size() > rule.ending.size() && word.ends_with(rule.ending))
            add(word.substr(0, word.size() - rule.ending.size()) + std::string(rule.replacement));
    }
    return lemmas;
}

bool WordNet::Has(std::string_view lemma, PartOfSpeech partOfSpeech) const {
    return IndexOf(partOfSpeech).offsets.contains(std::string(lemma));
}

std::vector<Synset> WordNet::Senses(std::string_view lemma, PartOfSpeech partOfSpeech) const {
    std::vector<Synset> senses;
    const Index& index = IndexOf(partOfSpeech);
    const auto found = index.offsets.find(std::string(lemma));
    if (found == index.offsets.end())
        return senses;
    for (long offset : found->second)
        senses.push_back(Read(offset, partOfSpeech, lemma));
    return senses;
}

Synset WordNet::Read(long offset, PartOfSpeech partOfSpeech, std::string_view lemma) const {
    std::ifstream& data = m_data[static_cast<size_t>(partOfSpeech)];
    // An earlier read that failed leaves error bits set, and seekg would then not move.
    data.clear();
    data.seekg(offset);
    std::string line;
    std::getline(data, line);
    Synset synset;
    synset.partOfSpeech = partOfSpeech;
    // The bar separates the cells from the gloss. Without it the whole line is read as cells and
    // the definition stays empty.
    const size_t bar = line.find(" | ");
    std::istringstream cells(line.substr(0, bar));
    std::string skip, lexicalFile, type, wordCountHex;
    cells >> skip >> lexicalFile >> type >> wordCountHex;
    // The word count is hexadecimal: "0a" means ten words.
    const int words = std::stoi(wordCountHex, nullptr, 16);
    for (int i = 0; i < words; ++i) {
        std::string word, lexicalId;
        cells >> word >> lexicalId;
        // Adjectives may carry a marker of their position: "(p)", "(a)", "(ip)".
        if (const size_t marker = word.find('('); marker != std::string::npos)
            word.resize(marker);
        std::transform(word.begin(), word.end(), word.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The lemma's sense key: lemma%type:lexfile:lexid, the id (one hex digit in the data
        // file) as two decimal ones.
        if (Spaced(word) == lemma) {
            const int id = std::stoi(lexicalId, nullptr, 16);
            // The key needs the word with its underscores, as the counts file writes it; only the
            // comparison above uses spaces. The noun "ice_cream" in lexical file 13 with id 0
            // gives "ice_cream%1:13:00", and id "a" would end in "10".
            const std::string key = word + "%" + TypeDigit(partOfSpeech, type[0]) + ":" +
                                    lexicalFile + ":" + (id < 10 ? "0" : "") + std::to_string(id);
            if (const auto counted = m_counts.find(key); counted != m_counts.end())
                synset.count = counted->second;
        }
        synset.words.push_back(Spaced(word));
    }
    int pointers = 0;
    cells >> pointers;
    for (int i = 0; i < pointers; ++i) {
        std::string symbol, target, pos, sourceTarget;
        // All four cells are read even for pointers that are not kept, or the next pointer would
        // start at the wrong cell. "@" marks a hypernym, "@i" the class of an instance.
        cells >> symbol >> target >> pos >> sourceTarget;
        if (symbol == "@" || symbol == "@i")
            synset.hypernyms.push_back(std::stol(target));
    }
    if (bar != std::string::npos) {
        const std::string gloss = Trim(line.substr(bar + 3));
        // "definition; more definition; \"an example\"; \"another\""
        const size_t quote = gloss.find('"');
        // The definition ends at the first quotation mark, or with the gloss if there is none. The
        // separator left before the examples is then stripped: "a cat; " becomes "a cat".
        synset.definition = Trim(gloss.substr(0, quote));
        while (!synset.definition.empty() && synset.definition.back() == ';')
            synset.definition = Trim(synset.definition.substr(0, synset.definition.size() - 1));
        for (size_t open = quote; open != std::string::npos;) {
            // Quotation marks are taken in pairs; one without a partner ends the list, and the
            // text between two examples is dropped.
            const size_t close = gloss.find('"', open + 1);
            if (close == std::string::npos)
                break;
            synset.examples.push_back(gloss.substr(open + 1, close - open - 1));
            open = gloss.find('"', close + 1);
        }
    }
    return synset;
}

} // namespace Halvane::Quillory::Content
