#pragma once
// Turns a verse entry of a SWORD module (OSIS markup) into the plain text a player reads:
// notes and headings dropped, markup removed without gluing words together, paragraph marks
// removed, white space collapsed and restored after punctuation, quotation marks that open or
// close outside the verse dropped. Some texts open a chapter with a word in capitals
// ("EN el principio") after an unmarked superscription ("Salmo de David. DE Jehová es"): in a
// verse that opens a chapter the superscription is dropped and the word written normally.
#include <string>
#include <string_view>

namespace Halvane::Quillory::Content {

class VerseCleaner {
public:
    static std::string Clean(std::string_view osis, bool opensChapter);

private:
    static std::u32string StripMarkup(std::string_view osis);
    static std::u32string CollapseSpaces(std::u32string_view text);
    static std::u32string DropUnpairedQuotes(std::u32string_view text);
    static void SoftenChapterOpening(std::u32string& text);
};

} // namespace Halvane::Quillory::Content
