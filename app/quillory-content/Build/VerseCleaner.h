#pragma once
// Turns a verse entry of a SWORD module (OSIS markup) into the plain text a player reads:
// notes and headings dropped, markup removed without gluing words together, paragraph marks
// removed, white space collapsed and restored after punctuation, quotation marks that open or
// close outside the verse dropped. Some texts open a chapter with a word in capitals
// ("EN el principio", "Y PROPÚSOLES") after an unmarked superscription ("Salmo de David. DE
// Jehová es"): in a verse that opens a chapter the superscription is dropped and the word written
// normally. The Hebrew letter that heads a section of Psalm 119 ("NUN. Lámpara es") is dropped
// where a text leaves it unmarked. A word the translators added and wrote onto its neighbour
// ("házme" + "lo") stays one word.
#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory::Content {

class VerseCleaner {
public:
    // One verse entry as text, its quotation marks left as they are.
    static std::string CleanVerse(std::string_view osis, bool opensChapter);
    // The verses of one quotation as one text, without the quotation marks that open or close
    // outside it.
    static std::string Join(const std::vector<std::string>& verses);
    // One verse entry as a quotation of its own.
    static std::string Clean(std::string_view osis, bool opensChapter);

private:
    static std::u32string StripMarkup(std::string_view osis);
    static std::u32string CollapseSpaces(std::u32string_view text);
    static std::u32string DropUnpairedQuotes(std::u32string_view text);
    static void DropLetterHeading(std::u32string& text);
    static void SoftenChapterOpening(std::u32string& text);
};

} // namespace Halvane::Quillory::Content
