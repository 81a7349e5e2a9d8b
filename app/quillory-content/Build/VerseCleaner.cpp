#include "VerseCleaner.h"

#include "Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace Halvane::Quillory::Content {
namespace {

// Elements whose content is not part of the verse text.
constexpr std::array<std::string_view, 3> k_droppedElements{"note", "title", "rdg"};
// The Hebrew letters that head the sections of Psalm 119, where a text writes them unmarked.
constexpr std::array<std::u32string_view, 24> k_letterHeadings{
    U"ALEPH", U"BETH",   U"GIMEL", U"DALETH", U"HE",  U"VAU",   U"ZAIN",   U"CHETH",
    U"TETH",  U"JOD",    U"CAPH",  U"LAMED",  U"MEM", U"NUN",   U"SAMECH", U"AIN",
    U"PE",    U"TZADDI", U"COPH",  U"RESH",   U"SIN", U"SCHIN", U"SHIN",   U"TAU"};
// Words that the texts write in capitals on purpose (the divine name in English texts).
constexpr std::array<std::u32string_view, 2> k_capitalWords{U"LORD", U"GOD"};

bool IsWordCharacter(char32_t c) {
    return Utf8::IsLetter(c) || (c >= U'0' && c <= U'9');
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u00A0' ||
           c == U'\u2009' || c == U'\u200A' || c == U'\u202F';
}

bool IsClosingPunctuation(char32_t c) {
    return c == U',' || c == U'.' || c == U';' || c == U':' || c == U'!' || c == U'?' || c == U')';
}

struct Tag {
    std::string_view name;
    bool closing = false;
    bool selfClosing = false;
};

Tag ParseTag(std::string_view inside) {
    Tag tag;
    if (!inside.empty() && inside.front() == '/') {
        tag.closing = true;
        inside.remove_prefix(1);
    }
    if (!inside.empty() && inside.back() == '/')
        tag.selfClosing = true;
    const size_t end = inside.find_first_of(" \t\n/");
    tag.name = inside.substr(0, end);
    return tag;
}

bool IsDropped(std::string_view name) {
    for (std::string_view dropped : k_droppedElements) {
        if (name == dropped)
            return true;
    }
    return false;
}

// The character an entity stands for, or U+FFFD for one that is unknown.
char32_t DecodeEntity(std::string_view name) {
    if (name == "amp")
        return U'&';
    if (name == "lt")
        return U'<';
    if (name == "gt")
        return U'>';
    if (name == "quot")
        return U'"';
    if (name == "apos")
        return U'\'';
    if (name.size() > 1 && name.front() == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        unsigned value = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (error == std::errc() && end == digits.data() + digits.size() && value > 0 &&
            value < 0x110000)
            return static_cast<char32_t>(value);
    }
    return U'\uFFFD';
}

} // namespace

std::string VerseCleaner::CleanVerse(std::string_view osis, bool opensChapter) {
    std::u32string text = CollapseSpaces(StripMarkup(osis));
    DropLetterHeading(text);
    if (opensChapter)
        SoftenChapterOpening(text);
    return Utf8::Encode(text);
}

std::string VerseCleaner::Join(const std::vector<std::string>& verses) {
    std::u32string joined;
    for (const std::string& verse : verses) {
        joined += Utf8::Decode(verse);
        joined += U' ';
    }
    return Utf8::Encode(CollapseSpaces(DropUnpairedQuotes(CollapseSpaces(joined))));
}

std::string VerseCleaner::Clean(std::string_view osis, bool opensChapter) {
    return Join({CleanVerse(osis, opensChapter)});
}

void VerseCleaner::DropLetterHeading(std::u32string& text) {
    size_t end = 0;
    while (end < text.size() && Utf8::IsUpper(text[end]))
        ++end;
    const std::u32string_view word = std::u32string_view(text).substr(0, end);
    if (std::find(k_letterHeadings.begin(), k_letterHeadings.end(), word) == k_letterHeadings.end())
        return;
    if (end < text.size() && text[end] == U'.')
        ++end;
    if (end >= text.size() || text[end] != U' ')
        return;
    // What follows a heading starts a sentence: a capital or an opening mark, never a small
    // letter ("HE aquí" opens a chapter in capitals and is no heading).
    if (end + 1 < text.size() && Utf8::IsLower(text[end + 1]))
        return;
    text.erase(0, end + 1);
}

std::u32string VerseCleaner::StripMarkup(std::string_view osis) {
    std::u32string plain;
    // Set when markup stood between the last character and the next: two words that only
    // markup separated ("<w>God</w><w>created</w>") must not run together.
    bool markupBoundary = false;
    auto appendCharacter = [&](char32_t c) {
        if (markupBoundary && IsWordCharacter(c) && !plain.empty() && IsWordCharacter(plain.back()))
            plain.push_back(U' ');
        markupBoundary = false;
        plain.push_back(c);
    };
    // The tag that starts at osis[open] ('<'), and the index after its '>'.
    auto readTag = [&](size_t open, Tag& tag) {
        const size_t close = osis.find('>', open);
        if (close == std::string_view::npos)
            return osis.size(); // a cut-off tag ends the text
        tag = ParseTag(osis.substr(open + 1, close - open - 1));
        return close + 1;
    };

    size_t i = 0;
    while (i < osis.size()) {
        const size_t special = osis.find_first_of("<&", i);
        for (char32_t c : Utf8::Decode(osis.substr(i, special - i)))
            appendCharacter(c);
        if (special == std::string_view::npos)
            break;
        i = special;
        if (osis[i] == '&') {
            const size_t end = osis.find(';', i);
            if (end == std::string_view::npos || end - i > 10) {
                appendCharacter(U'&');
                ++i;
            } else {
                appendCharacter(DecodeEntity(osis.substr(i + 1, end - i - 1)));
                i = end + 1;
            }
            continue;
        }
        Tag tag;
        i = readTag(i, tag);
        // A word the translators added may be written onto its neighbour ("házme" + "lo"); any
        // other markup between two letters separates words.
        if (tag.name != "transChange")
            markupBoundary = true;
        if (!IsDropped(tag.name) || tag.closing || tag.selfClosing)
            continue;
        // Skip the dropped element with everything inside it, nested ones included.
        for (int depth = 1; depth > 0 && i < osis.size();) {
            const size_t open = osis.find('<', i);
            if (open == std::string_view::npos)
                return plain;
            Tag inner;
            i = readTag(open, inner);
            if (inner.name == tag.name && !inner.selfClosing)
                depth += inner.closing ? -1 : 1;
        }
    }
    return plain;
}

std::u32string VerseCleaner::CollapseSpaces(std::u32string_view text) {
    std::u32string out;
    bool pendingSpace = false;
    for (char32_t c : text) {
        if (c == U'\u00B6') // paragraph mark
            continue;
        if (IsSpace(c)) {
            pendingSpace = !out.empty();
            continue;
        }
        const bool spaceNeeded =
            pendingSpace ? !IsClosingPunctuation(c) && out.back() != U'('
                         : !out.empty() && IsClosingPunctuation(out.back()) && Utf8::IsLetter(c);
        if (spaceNeeded)
            out.push_back(U' ');
        pendingSpace = false;
        out.push_back(c);
    }
    return out;
}

std::u32string VerseCleaner::DropUnpairedQuotes(std::u32string_view text) {
    std::vector<bool> keep(text.size(), true);
    auto pairUp = [&](char32_t opening, char32_t closing, auto isClosing) {
        std::vector<size_t> open;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == opening) {
                open.push_back(i);
            } else if (text[i] == closing && isClosing(i)) {
                if (open.empty())
                    keep[i] = false;
                else
                    open.pop_back();
            }
        }
        for (size_t i : open)
            keep[i] = false;
    };
    pairUp(U'\u201C', U'\u201D', [](size_t) { return true; });
    // A right single quote between letters is an apostrophe ("doesn’t"), not a closing quote.
    pairUp(U'\u2018', U'\u2019', [&](size_t i) {
        const bool letterBefore = i > 0 && Utf8::IsLetter(text[i - 1]);
        const bool letterAfter = i + 1 < text.size() && Utf8::IsLetter(text[i + 1]);
        return !(letterBefore && letterAfter);
    });
    std::u32string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (keep[i])
            out.push_back(text[i]);
    }
    return out;
}

void VerseCleaner::SoftenChapterOpening(std::u32string& text) {
    auto isCapitalWord = [](std::u32string_view word) {
        if (word.size() < 2)
            return false;
        for (std::u32string_view capitalWord : k_capitalWords) {
            if (word == capitalWord)
                return false;
        }
        return std::all_of(word.begin(), word.end(), [](char32_t c) { return Utf8::IsUpper(c); });
    };
    struct Word {
        size_t begin;
        size_t end;
        bool startsSentence;
    };
    std::vector<Word> words;
    bool sentenceStart = true;
    for (size_t i = 0; i < text.size();) {
        if (!Utf8::IsLetter(text[i])) {
            if (text[i] == U'.' || text[i] == U':' || text[i] == U'?' || text[i] == U'!')
                sentenceStart = true;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && Utf8::IsLetter(text[end]))
            ++end;
        words.push_back({i, end, sentenceStart});
        sentenceStart = false;
        i = end;
    }
    auto view = [&](const Word& word) {
        return std::u32string_view(text).substr(word.begin, word.end - word.begin);
    };
    // The first sentence that opens with a word in capitals, or with a one-letter word and then
    // one ("Y PROPÚSOLES"): what stands before it is a superscription.
    for (size_t w = 0; w < words.size(); ++w) {
        if (!words[w].startsSentence)
            continue;
        const bool capitalFirst = isCapitalWord(view(words[w]));
        const bool capitalSecond = !capitalFirst && words[w].end - words[w].begin == 1 &&
                                   Utf8::IsUpper(text[words[w].begin]) && w + 1 < words.size() &&
                                   isCapitalWord(view(words[w + 1]));
        if (!capitalFirst && !capitalSecond)
            continue;
        const Word& capital = capitalFirst ? words[w] : words[w + 1];
        for (size_t k = capital.begin + (capitalFirst ? 1 : 0); k < capital.end; ++k)
            text[k] = Utf8::ToLower(text[k]);
        text.erase(0, words[w].begin);
        return;
    }
}

} // namespace Halvane::Quillory::Content
