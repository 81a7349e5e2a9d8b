#pragma once
// Whether a quotation reads as whole sentences: it opens with a capital letter (after opening
// marks such as ¿ ¡ “ or a bracket) and ends where a sentence ends (. ! ? or …, then perhaps
// closing marks). "…is not puffed up," and "but those who wait" do not.
#include <string_view>

namespace Halvane::Quillory::Content::SentenceRules {

bool StartsSentence(std::string_view text);
bool EndsSentence(std::string_view text);
inline bool IsWholeSentences(std::string_view text) {
    return StartsSentence(text) && EndsSentence(text);
}

} // namespace Halvane::Quillory::Content::SentenceRules
