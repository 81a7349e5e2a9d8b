#pragma once
// What the meaning of an answer is made from and what it becomes: the verses that use the word,
// and the entry of the meanings file.
#include <string>
#include <vector>

namespace Halvane::Quillory::Content {

// One verse that uses the word: its words in lower case, and where the word stands.
struct WordInVerse {
    std::vector<std::string> words;
    size_t index = 0;
    // Written with a capital inside a sentence: a name ("Then came Peter to him").
    bool name = false;

    // The word `offset` places away from the answer; empty beyond the verse.
    const std::string& At(long offset) const;
    // Splits a verse into its words (runs of letters) and finds the word in it.
    static WordInVerse Of(const std::string& verse, const std::string& word);
};

// Where a meaning comes from: GCIDE's go to a file of their own, under its licence.
enum class MeaningSource { WordNet, Rules, Editors, Gcide };

struct WordMeaning {
    std::string modern; // the modern form of an old form; empty for a word of today
    std::string text;   // the sentence to show
    MeaningSource source = MeaningSource::WordNet;
};

} // namespace Halvane::Quillory::Content
