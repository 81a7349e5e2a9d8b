/*
 * Loads a dictd dictionary and turns its plain-text entries into headwords, verb forms and cleaned
 * senses. The constructor reads the index into a map from the lower-case word to offsets and
 * lengths, and unpacks the whole text into memory. Entries cuts the slices for a word out of that
 * text and has Parse split each into a header and senses, which CleanSense strips down to the bare
 * definition. SpellingOf builds on Entries and looks for an entry that merely points to a close
 * spelling. Nothing parsed is kept, so each lookup parses its entries again.
 */
#include "Gcide.h"

#include "SourceTable.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <stdexcept>

namespace Halvane::Quillory::Content {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// dictd's numbers: base 64 with its own digits.
size_t Base64Number(std::string_view digits) {
    static constexpr std::string_view k_digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    size_t value = 0;
    // The most significant digit comes first: "Bk" is 1 * 64 + 36 = 100.
    for (char digit : digits)
        value = value * 64 + k_digits.find(digit);
    return value;
}

// Throws for any file that cannot be opened, so the constructor goes on only with both files open.
[[noreturn]] void Missing(const std::filesystem::path& file) {
    throw std::runtime_error("the dictionary GCIDE has no " + file.string() +
                             ": install the Debian package " + Gcide::k_package +
                             " (scripts/install-deps)");
}

// The end of the bracket that opens at `open`, counting the brackets inside it.
size_t MatchingBracket(std::string_view text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '[')
            ++depth;
        else if (text[i] == ']' && --depth == 0)
            return i;
    }
    // A bracket that never closes gives npos, which callers must rule out before they cut the
    // text.
    return std::string_view::npos;
}

// The marks are matched as prefixes, so "Obs. or Archaic" counts too. "R." must be the whole tag,
// since a longer tag may merely begin with that initial.
bool IsMarkOfAge(std::string_view tag) {
    return tag.starts_with("Obs") || tag.starts_with("Archaic") || tag.starts_with("archaic") ||
           tag.starts_with("Arhaic") || tag == "R." || tag.starts_with("Obsolete");
}

// "[e^]" → "e", "[\"o]" → "o": a letter with the marks of its accent.
std::string Letters(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') {
            const size_t close = text.find(']', i);
            // At most four characters may stand inside the brackets. One or two of them must be
            // letters and at least one something else, so "[=a]" becomes "a" while "[ae]" stays as
            // it is.
            if (close != std::string_view::npos && close - i <= 5) {
                const std::string_view inner = text.substr(i + 1, close - i - 1);
                std::string letters;
                for (char c : inner)
                    if (std::isalpha(static_cast<unsigned char>(c)))
                        letters += c;
                if (!letters.empty() && letters.size() <= 2 && letters.size() < inner.size()) {
                    out += letters;
                    i = close;
                    continue;
                }
            }
        }
        // Braces mark references in the text and are dropped, leaving the word: "{Help}" gives
        // "Help".
        if (text[i] != '{' && text[i] != '}')
            out += text[i];
    }
    return out;
}

std::string CollapseSpaces(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool space = std::isspace(static_cast<unsigned char>(c));
        if (space && (out.empty() || out.back() == ' '))
            continue;
        // Spaces at the start were skipped above, and a run of spaces or line breaks becomes one
        // space. The one that may be left at the end falls to Trim.
        out += space ? ' ' : c;
    }
    return Trim(out);
}

// One sense as plain text: the marks of age noted and dropped, then citations, examples and
// remarks cut off.
GcideSense CleanSense(std::string text) {
    GcideSense sense;
    for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open)) {
        const size_t close = MatchingBracket(text, open);
        if (close == std::string::npos)
            break;
        const std::string tag = Trim(text.substr(open + 1, close - open - 1));
        // Long tags and marks of age go, while short ones such as "[e^]" stay for Letters. After
        // an erase `open` keeps its place, where the following text has moved up, so a bracket
        // right behind is not missed.
        if (tag.size() > 5 || IsMarkOfAge(tag)) {
            sense.obsolete = sense.obsolete || IsMarkOfAge(tag);
            text.erase(open, close - open + 1);
        } else {
            open = close;
        }
    }
    // Letters must run after the marks of age are gone: it would take "[R.]" for an accented
    // letter and leave an "R" in the sense.
    text = CollapseSpaces(Letters(text));
    // Quoted examples: "He prayed . . . as he did aforetime."
    for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"')) {
        const size_t close = text.find('"', open + 1);
        // A quotation that never closes takes the rest of the text with it. Each pass removes its
        // opening quote, so the loop ends.
        text.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
    }
    // The removed quotations leave double spaces, and the cuts below count on single ones.
    text = CollapseSpaces(text);
    // Each cut works on what the one before it left: "A cover; as, a lid" becomes "A cover". " See
    // " needs a space before it, so a sense that opens with "See " survives, and SpellingOf
    // depends on that.
    for (std::string_view cut :
         {" --", "; as,", ": as,", ", as,", "; -- ", " -- ", " Cf. ", " See "}) {
        if (const size_t at = text.find(cut); at != std::string::npos && at > 0)
            text.resize(at);
    }
    // A label of the field it belongs to opens the sense: "(Zool.) One of the plates".
    if (text.starts_with("(")) {
        const size_t close = text.find(')');
        // A longer parenthesis is taken for part of the definition and stays.
        if (close != std::string::npos && close < 20)
            text = Trim(text.substr(close + 1));
    }
    // SpellingOf needs the end bare as well: "See Handiwork." must leave "Handiwork" to compare.
    while (!text.empty() && (text.back() == '.' || text.back() == ';' || text.back() == ',' ||
                             text.back() == ':' || text.back() == ' '))
        text.pop_back();
    sense.text = text;
    return sense;
}

// A sense opens with digits and a full stop straight after them: "2. To aid" does, "1611 was" does
// not.
bool IsSenseStart(std::string_view chunk) {
    size_t digits = 0;
    while (digits < chunk.size() && std::isdigit(static_cast<unsigned char>(chunk[digits])))
        ++digits;
    return digits > 0 && digits < chunk.size() && chunk[digits] == '.';
}

// Expects a chunk that IsSenseStart accepts, so that the first full stop is the one after the
// number.
std::string WithoutNumber(std::string_view chunk) {
    return Trim(chunk.substr(chunk.find('.') + 1));
}

// "imp. & p. p. {Helped} (h[e^]lpt) (Obs. imp. {Holp}); p. pr. & vb. n. {Helping}."
void ReadVerbForms(std::string_view list, GcideEntry& entry) {
    // Each part between semicolons gives one form, the first in braces. In the example above
    // "helped" is stored for both "imp." and "p. p.", and "Holp" is passed over. "p. pr." does not
    // match "p. p.", so "Helping" is left out. The first form stored for a kind stays.
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find(';', start);
        if (end == std::string_view::npos)
            end = list.size();
        const std::string_view part = list.substr(start, end - start);
        const size_t open = part.find('{');
        const size_t close = part.find('}', open);
        if (open != std::string_view::npos && close != std::string_view::npos) {
            const std::string kinds = Trim(part.substr(0, open));
            const std::string form = Lower(Letters(part.substr(open + 1, close - open - 1)));
            for (std::string_view kind : {"imp.", "p. p."})
                if (kinds.find(kind) != std::string::npos && !entry.verbForms.contains(kind.data()))
                    entry.verbForms[std::string(kind)] = form;
        }
        start = end + 1;
    }
}

// The abbreviations that make up a part of speech: "v. t. & i.", "imp. & p. p.", "a.".
bool IsPartOfSpeechWord(std::string_view word) {
    static const std::set<std::string_view> k_words = {
        "n.",      "v.", "t.",  "i.",  "a.",    "adv.",  "prep.",   "conj.",   "interj.",
        "imp.",    "p.", "pr.", "pl.", "pron.", "sing.", "superl.", "compar.", "obs.",
        "archaic", "&",  "or",  "vb.", "pret.", "pp.",   "obs",     "adj."};
    return k_words.contains(Lower(word));
}

// Counts the single-letter insertions, deletions and replacements between two words: "handywork"
// and "handiwork" are 1 apart.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // One row serves for the whole table. Before it is overwritten, row[j] still holds the
        // value for one letter less of `a`, and `diagonal` keeps the value to the left of that.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

Gcide::Gcide(const std::filesystem::path& index, const std::filesystem::path& data) {
    std::ifstream lines(index);
    if (!lines)
        Missing(index);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t tab = line.find('\t');
        const size_t secondTab = line.find('\t', tab + 1);
        // An index line needs a word, an offset and a length parted by tabs; others are skipped.
        if (tab == std::string::npos || secondTab == std::string::npos)
            continue;
        // A word may have several lines, one for each entry. They are kept in the index's order,
        // which is also the order that Entries returns.
        m_index[Lower(line.substr(0, tab))].emplace_back(
            Base64Number(line.substr(tab + 1, secondTab - tab - 1)),
            Base64Number(line.substr(secondTab + 1)));
    }
    // The whole text, once: a dictzip file is a gzip file.
    gzFile file = gzopen(data.c_str(), "rb");
    if (!file)
        Missing(data);
    // zlib accepts a new buffer size only before the first read.
    gzbuffer(file, 1 << 17);
    char buffer[1 << 16];
    // The index counts offsets in the unpacked text, so the bytes are appended unchanged.
    for (int read = 0; (read = gzread(file, buffer, sizeof buffer)) > 0;)
        m_data.append(buffer, static_cast<size_t>(read));
    gzclose(file);
}

std::vector<GcideEntry> Gcide::Entries(std::string_view word) const {
    std::vector<GcideEntry> entries;
    const auto found = m_index.find(Lower(word));
    if (found == m_index.end())
        return entries;
    for (const auto& [offset, length] : found->second) {
        // A slice beyond the loaded text is skipped: substr would throw for an offset past the end
        // and shorten a length that is too great.
        if (offset + length > m_data.size())
            continue;
        GcideEntry entry = Parse(std::string_view(m_data).substr(offset, length));
        // An index line can point into an entry of another headword that names the word among
        // its forms ("Holpen" into "Help"): that entry counts for its own headword only.
        if (Lower(entry.headword) == Lower(word) || !entry.formOf.empty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<std::pair<std::string, std::string>> Gcide::SpellingOf(std::string_view word) const {
    const std::string form = Lower(word);
    // The whole word is tried first, then the word less an ending. At least four letters must
    // remain: "handyworks" fails whole and is found as "handywork" with "s" cut off.
    for (std::string_view ending : {"", "s", "es", "ed", "d", "ly"}) {
        if (form.size() <= ending.size() + 3 || !form.ends_with(ending))
            continue;
        const std::string lemma = form.substr(0, form.size() - ending.size());
        for (const GcideEntry& entry : Entries(lemma)) {
            // More than one sense means a word with a meaning of its own, not just another
            // spelling.
            if (entry.senses.size() != 1 || !entry.senses[0].text.starts_with("See "))
                continue;
            const std::string other = Lower(entry.senses[0].text.substr(4));
            // A distance of exactly 1 tells another spelling from a pointer to a different word,
            // such as a synonym.
            if (other != lemma && EditDistance(lemma, other) == 1)
                return std::pair(lemma, other);
        }
    }
    return std::nullopt;
}

GcideEntry Gcide::Parse(std::string_view text) {
    GcideEntry entry;
    // Chunks of text: blank lines, source tags ("[1913 Webster]") and indented quotations part
    // them.
    std::vector<std::string> chunks(1);
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const size_t indent = line.find_first_not_of(' ');
        const std::string trimmed = Trim(line);
        // The first bracket must close at the very end of the line. A line that merely begins and
        // ends with brackets is text.
        const bool tag = trimmed.starts_with("[") && trimmed.ends_with("]") &&
                         MatchingBracket(trimmed, 0) == trimmed.size() - 1;
        if (trimmed.empty() || tag || (indent != std::string_view::npos && indent >= 9)) {
            if (!chunks.back().empty())
                chunks.emplace_back();
        } else {
            // Wrapped lines are joined with a space, so that a sense is one string however it was
            // broken.
            chunks.back() += trimmed + " ";
        }
        start = end + 1;
    }
    if (chunks.back().empty())
        chunks.pop_back();
    if (chunks.empty())
        return entry;

    // The header: headwords with their pronunciations between backslashes, then the part of
    // speech, a list of a verb's forms and the origin in brackets, and maybe the first sense.
    std::string header = chunks[0];
    entry.headword = Trim(header.substr(0, header.find('\\')));
    // The search goes back from the first bracket, so that a backslash inside the origin is not
    // taken for the end of the pronunciation.
    const size_t lastBackslash = header.rfind('\\', header.find('['));
    std::string rest =
        lastBackslash == std::string::npos ? header : header.substr(lastBackslash + 1);
    rest = Trim(rest);
    // A pronunciation in parentheses may follow: "Brake \Brake\ (br[=a]k), imp. of {Break}."
    if (rest.starts_with("(") && rest.find(')') != std::string::npos)
        rest = Trim(rest.substr(rest.find(')') + 1));
    if (rest.starts_with(","))
        rest = Trim(rest.substr(1));
    std::string partOfSpeech;
    size_t at = 0;
    // Reads on until a word that is no abbreviation. In "imp. of {Break}" it stops at "of", with
    // "imp." as the part of speech. "obs." and "archaic" set the flag and are left out of it.
    while (at < rest.size()) {
        size_t end = rest.find(' ', at);
        if (end == std::string::npos)
            end = rest.size();
        const std::string word = rest.substr(at, end - at);
        if (!IsPartOfSpeechWord(word))
            break;
        if (Lower(word).starts_with("archaic") || Lower(word).starts_with("obs"))
            entry.archaicForm = true;
        else
            partOfSpeech += (partOfSpeech.empty() ? "" : " ") + word;
        at = end + 1;
    }
    entry.partOfSpeech = partOfSpeech;
    rest = at < rest.size() ? rest.substr(at) : std::string();
    // An entry that only names a form of another word ends here without senses. "imp. of {Break}"
    // gives formOf "break" and formKind "imp.", the fields that EnglishOldForms reads.
    if (rest.starts_with("of {")) {
        const size_t close = rest.find('}');
        entry.formOf = Lower(Letters(rest.substr(4, close - 4)));
        entry.formKind = partOfSpeech;
        for (size_t open = rest.find('['); open != std::string::npos;
             open = rest.find('[', open + 1)) {
            const size_t end = MatchingBracket(rest, open);
            if (end != std::string::npos && IsMarkOfAge(rest.substr(open + 1, end - open - 1)))
                entry.archaicForm = true;
        }
        return entry;
    }
    // Brackets at the front hold verb forms or the origin. All are taken off, so that what is left
    // is the first sense, if the header has one.
    while (rest.starts_with("[")) {
        const size_t close = MatchingBracket(rest, 0);
        if (close == std::string::npos)
            break;
        const std::string inner = rest.substr(1, close - 1);
        if (inner.starts_with("imp.") || inner.starts_with("p. p.") || inner.starts_with("pret.")) {
            ReadVerbForms(inner, entry);
            // The full list is kept beside the parsed forms because it also holds the old forms
            // that ReadVerbForms passes over. EnglishOldForms::Past searches it, in lower case and
            // without braces, to tell verbs of one spelling apart.
            entry.verbFormsText = Lower(Letters(inner));
        }
        rest = Trim(rest.substr(close + 1));
    }
    // The header's remainder takes the place of the first chunk, so the loop treats it like the
    // others.
    chunks[0] = rest;
    for (const std::string& chunk : chunks) {
        const std::string trimmed = Trim(chunk);
        if (trimmed.empty() || trimmed.starts_with("Note:") || trimmed.starts_with("Syn") ||
            trimmed.starts_with("Usage:") || trimmed.starts_with("{"))
            continue;
        if (IsSenseStart(trimmed)) {
            // A numbered chunk is a sense wherever it stands. One without a number counts only as
            // the header's remainder, and later ones are dropped.
            entry.senses.push_back(CleanSense(WithoutNumber(trimmed)));
        } else if (entry.senses.empty() && &chunk == &chunks[0]) {
            entry.senses.push_back(CleanSense(trimmed));
        }
    }
    // Cleaning can leave a sense with next to nothing. It is removed here so that SpellingOf,
    // which asks for exactly one sense, does not count it.
    std::erase_if(entry.senses, [](const GcideSense& sense) { return sense.text.size() < 3; });
    return entry;
}

} // namespace Halvane::Quillory::Content
