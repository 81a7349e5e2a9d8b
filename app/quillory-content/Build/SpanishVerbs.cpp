/*
 * Builds an index from each verb form to its infinitives by applying the suffix rules of a
 * hunspell dictionary to its word list. The constructor does all the work: it reads the rules of
 * the .aff file first, because each word of the .dic file is expanded as soon as it is read. Words
 * that end like an infinitive go into the index and the others, with their forms, into a separate
 * set. A last pass takes out of the index the entries that turn out to be no verbs. The queries
 * afterwards are plain lookups that change nothing.
 */
#include "SpanishVerbs.h"

#include "Utf8.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Halvane::Quillory::Content {
namespace {

// One suffix rule: strip this ending, add that one, where the word ends as the condition says.
struct SuffixRule {
    std::u32string strip;
    std::u32string add;
    // The condition, one entry a character from the end: the characters allowed, or (negated)
    // the characters not allowed; "." allows any.
    std::vector<std::pair<std::u32string, bool>> condition;
};

// Turns the text of a condition into one entry for each character of the word's end: "[^c]er"
// becomes three entries, not c, then e, then r.
std::vector<std::pair<std::u32string, bool>> ReadCondition(const std::u32string& text) {
    std::vector<std::pair<std::u32string, bool>> condition;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'.') {
            condition.push_back({U"", true});
        } else if (text[i] == U'[') {
            const size_t close = text.find(U']', i);
            const bool negated = i + 1 < text.size() && text[i + 1] == U'^';
            condition.push_back({text.substr(i + 1 + negated, close - i - 1 - negated), negated});
            i = close;
        } else {
            condition.push_back({std::u32string(1, text[i]), false});
        }
    }
    return condition;
}

bool Matches(const SuffixRule& rule, const std::u32string& word) {
    if (word.size() < rule.condition.size() || !word.ends_with(rule.strip))
        return false;
    // The condition is laid against the end of the word. With "[^c]er", comer is compared from its
    // third letter: m is not c, e and r agree, so the rule applies. For vencer the comparison
    // starts at the second c, which the negated entry rules out.
    const size_t start = word.size() - rule.condition.size();
    for (size_t i = 0; i < rule.condition.size(); ++i) {
        const auto& [letters, negated] = rule.condition[i];
        if (letters.empty() && negated)
            continue; // "."
        const bool found = letters.find(word[start + i]) != std::u32string::npos;
        if (found == negated)
            return false;
    }
    return true;
}

[[noreturn]] void Missing(const std::filesystem::path& file) {
    throw std::runtime_error("the Spanish spelling dictionary has no " + file.string() +
                             ": install the Debian package " + SpanishVerbs::k_package +
                             " (scripts/install-deps)");
}

// Looks at the spelling alone, so a noun such as mar passes too; the constructor's check for a
// gerund sorts those out later.
bool IsInfinitive(std::string_view word) {
    return word.ends_with("ar") || word.ends_with("er") || word.ends_with("ir") ||
           word.ends_with("ír");
}

} // namespace

SpanishVerbs::SpanishVerbs(const std::filesystem::path& dictionary) {
    const std::filesystem::path affixFile = dictionary.string() + ".aff";
    const std::filesystem::path wordFile = dictionary.string() + ".dic";
    std::ifstream affixes(affixFile);
    if (!affixes)
        Missing(affixFile);
    std::map<char32_t, std::vector<SuffixRule>> rules;
    std::string line;
    while (std::getline(affixes, line)) {
        std::istringstream cells(line);
        std::string kind, flag, strip, add, condition;
        if (!(cells >> kind >> flag >> strip >> add >> condition) || kind != "SFX")
            continue; // a header "SFX F Y 240" has no fifth cell
        // Flags after a slash in the added ending are dropped, so a form is made by one rule and
        // never extended by a second. The cut comes before the test for "0", which stands for
        // nothing to add.
        add = add.substr(0, add.find('/'));
        rules[Utf8::Decode(flag)[0]].push_back({strip == "0" ? U"" : Utf8::Decode(strip),
                                                add == "0" ? U"" : Utf8::Decode(add),
                                                ReadCondition(Utf8::Decode(condition))});
    }
    std::ifstream words(wordFile);
    if (!words)
        Missing(wordFile);
    std::getline(words, line); // the number of words
    std::map<std::string, std::uint32_t> indexOf;
    // Calls add with the word and every form that its flags' rules make of it.
    auto expand = [&](const std::string& word, std::string_view flags, auto&& add) {
        add(word);
        const std::u32string letters = Utf8::Decode(word);
        for (char32_t flag : Utf8::Decode(flags)) {
            const auto found = rules.find(flag);
            if (found == rules.end())
                continue;
            // Each matching rule starts again from the dictionary word, not from the form made
            // before it: comer with "er" stripped and "iendo" added gives comiendo. Lengths are
            // counted in decoded characters, since an accented letter takes more than one byte in
            // UTF-8.
            for (const SuffixRule& rule : found->second)
                if (Matches(rule, letters))
                    add(Utf8::Encode(letters.substr(0, letters.size() - rule.strip.size()) +
                                     rule.add));
        }
    };
    while (std::getline(words, line)) {
        const size_t slash = line.find('/');
        const std::string word = line.substr(0, slash);
        const std::string_view flags = slash == std::string::npos
                                           ? std::string_view()
                                           : std::string_view(line).substr(slash + 1);
        if (!IsInfinitive(word)) {
            expand(word, flags, [&](const std::string& form) { m_otherWords.insert(form); });
            continue;
        }
        // An infinitive listed twice keeps its first index, so the forms of both entries gather
        // under one verb.
        const auto [entry, added] =
            indexOf.emplace(word, static_cast<std::uint32_t>(m_infinitives.size()));
        if (added)
            m_infinitives.push_back(word);
        const std::uint32_t verb = entry->second;
        expand(word, flags, [&](const std::string& form) {
            std::vector<std::uint32_t>& verbs = m_verbsOfForm[form];
            // Several rules can make the same form of a verb, as comía serves for both yo and él;
            // the verb is entered once.
            if (std::find(verbs.begin(), verbs.end(), verb) == verbs.end())
                verbs.push_back(verb);
        });
    }
    // Only verbs: an entry is one when its rules give it a gerund.
    std::vector<bool> isVerb(m_infinitives.size(), false);
    // The marking has to finish before anything is erased, because the map has no order and a
    // verb's gerund may come after its other forms.
    for (const auto& [form, verbs] : m_verbsOfForm)
        if (form.ends_with("ndo"))
            for (std::uint32_t verb : verbs)
                isVerb[verb] = true;
    // A form shared with a real verb stays and loses only the entries that are none. Those words
    // remain in m_infinitives, where nothing refers to them, because removing them would shift the
    // indexes stored here.
    for (auto form = m_verbsOfForm.begin(); form != m_verbsOfForm.end();) {
        std::erase_if(form->second, [&](std::uint32_t verb) { return !isVerb[verb]; });
        form = form->second.empty() ? m_verbsOfForm.erase(form) : std::next(form);
    }
}

// The infinitives come in the order in which the dictionary first lists them, which matters to
// callers that take the first. An unknown form gives an empty list.
std::vector<std::string> SpanishVerbs::InfinitivesOf(std::string_view form) const {
    std::vector<std::string> infinitives;
    if (const auto found = m_verbsOfForm.find(std::string(form)); found != m_verbsOfForm.end())
        for (std::uint32_t verb : found->second)
            infinitives.push_back(m_infinitives[verb]);
    return infinitives;
}

bool SpanishVerbs::IsOtherWord(std::string_view word) const {
    return m_otherWords.contains(std::string(word));
}

bool SpanishVerbs::IsFormOf(std::string_view form, std::string_view infinitive) const {
    const auto verbs = InfinitivesOf(form);
    return std::find(verbs.begin(), verbs.end(), infinitive) != verbs.end();
}

} // namespace Halvane::Quillory::Content
