/*
 * Replaces whole words by the modern forms in a lookup table, and lists which old forms a text
 * holds. The constructor fills the table with one translation's rules; Modernize and
 * OldSpellingsIn then walk the text's words and look each one up. Rules and text go through the
 * same composition and lower-casing, so a word matches however its accent was encoded.
 */
#include "Spelling.h"

#include "Utf8.h"

#include <set>

namespace Halvane::Quillory::Content {
namespace {

// A mark that composition could not merge into its letter must not split the word.
bool IsWordLetter(char32_t c) {
    return Utf8::IsLetter(c) || Utf8::IsCombiningMark(c);
}

std::u32string Lower(std::u32string_view word) {
    std::u32string lower;
    for (char32_t c : word)
        lower.push_back(Utf8::ToLower(c));
    return lower;
}

// Calls visit(begin, end) for every word of the text.
template <class Visit> void ForEachWord(const std::u32string& text, Visit&& visit) {
    for (size_t i = 0; i < text.size();) {
        if (!IsWordLetter(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsWordLetter(text[end]))
            ++end;
        visit(i, end);
        i = end;
    }
}

} // namespace

Spelling::Spelling(const std::vector<SpellingSource>& rules, const std::string& translation) {
    for (const SpellingSource& rule : rules) {
        // emplace keeps the first rule when an old spelling occurs twice.
        if (rule.translation == translation)
            m_words.emplace(Lower(Utf8::Decode(Utf8::Compose(rule.old))),
                            Lower(Utf8::Decode(Utf8::Compose(rule.modern))));
    }
}

std::string Spelling::Modernize(std::string_view text) const {
    const std::u32string decoded = Utf8::Decode(Utf8::Compose(text));
    std::u32string out;
    size_t copied = 0;
    ForEachWord(decoded, [&](size_t begin, size_t end) {
        const std::u32string_view word = std::u32string_view(decoded).substr(begin, end - begin);
        const auto rule = m_words.find(Lower(word));
        if (rule == m_words.end())
            return;
        // Everything since the last replaced word is copied unchanged, including words without a
        // rule.
        out.append(decoded, copied, begin - copied);
        std::u32string modern = rule->second;
        // Only the first letter's case carries over: "Fué" and "FUÉ" both become "Fue".
        if (Utf8::IsUpper(word.front()) && !modern.empty())
            modern.front() = Utf8::ToUpper(modern.front());
        out += modern;
        copied = end;
    });
    out.append(decoded, copied);
    return Utf8::Encode(out);
}

std::vector<std::string> Spelling::OldSpellingsIn(std::string_view text) const {
    const std::u32string decoded = Utf8::Decode(Utf8::Compose(text));
    // The set removes repeats and sorts by code point.
    std::set<std::u32string> found;
    ForEachWord(decoded, [&](size_t begin, size_t end) {
        const std::u32string lower = Lower(std::u32string_view(decoded).substr(begin, end - begin));
        if (m_words.contains(lower))
            found.insert(lower);
    });
    std::vector<std::string> words;
    for (const std::u32string& word : found)
        words.push_back(Utf8::Encode(word));
    return words;
}

} // namespace Halvane::Quillory::Content
