/*
 * Tests how answer words are taken from a verse. Candidates filters the words and marks the weak
 * ones, Choose picks among them under ChoiceLimits, Find looks up words named by hand, and
 * MakeQuestion swaps the chosen words for placeholders. Nearly all expectations rest on the one
 * small rule set in EnglishPicker, so a change there shifts the expected lists of several tests.
 * Results are compared in the verse's own spelling and order, not in the order of preference.
 */
#include "AnswerWordPicker.h"

#include <gtest/gtest.h>

#include <map>

using namespace Halvane::Quillory::Content;

namespace {

// Each kind of rule has a word in the tests that needs it: THOU in capitals must still drop "Thou"
// and "thou", "forest" without a hyphen is an exception to the ending "-est", "slay*" must catch
// "slayer", and keep with kept are forms that no shared ending would link.
AnswerWordPicker EnglishPicker() {
    AnswerRules rules;
    rules.stopWords = {"the",    "and", "that", "his",  "him",  "not", "have", "for",
                       "should", "but", "only", "gave", "THOU", "art", "my",   "be"};
    rules.weakForms = WordEndings({"-eth", "-est", "forest"});
    rules.stopForms = WordEndings({"-edst"});
    rules.grimWords = WordList({"slay*", "wrath"});
    rules.wordForms = {{"keep", "kept"}};
    return AnswerWordPicker(LetterNormalizer("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), rules);
}

std::vector<std::string> Originals(const std::vector<Candidate>& words) {
    std::vector<std::string> originals;
    for (const Candidate& word : words)
        originals.push_back(word.original);
    return originals;
}

// Lifts both letter limits, so that the number of words and the quality of each word decide alone.
// The other limits keep their defaults.
ChoiceLimits Roomy() {
    ChoiceLimits limits;
    limits.enoughLetters = SIZE_MAX;
    limits.mostLetters = SIZE_MAX;
    return limits;
}

} // namespace

// Besides the stop words, "o", "in" and "man’s" yield no candidate although no rule here lists
// them. Of "rock" and "Rock" the first spelling stays. Indexes 5 and 8 below are forest and
// walketh in the expected list.
TEST(AnswerWordPickerTest, CandidatesAreThePlainWordsThatAreNoStopWordsEachOnce) {
    const auto candidates = EnglishPicker().Candidates(
        "Thou art my rock, my Rock and my fortress; thou shalt not be moved, o man’s son, in "
        "the forest where the Lord walketh, who lovedst the slayer without wrath.");
    EXPECT_EQ(Originals(candidates),
              (std::vector<std::string>{"rock", "fortress", "shalt", "moved", "son", "forest",
                                        "where", "Lord", "walketh", "who", "without"}))
        << "no stop forms (lovedst) and no grim words (slayer, wrath)";
    EXPECT_EQ(candidates[8].normalized, "WALKETH");
    EXPECT_TRUE(candidates[8].weak);
    EXPECT_FALSE(candidates[5].weak) << "forest keeps its ending";
}

TEST(AnswerWordPickerTest, ChoosesGoodLongWordsFirstAndKeepsTheVerseOrder) {
    const AnswerWordPicker picker = EnglishPicker();
    const std::string verse =
        "For God so loved the world, that he gave his only begotten Son, that whosoever "
        "believeth in him should not perish, but have everlasting life.";
    ChoiceLimits limits = Roomy();
    limits.maxWords = 5;
    // The five longest plain words win, then return to verse order. LOVED and WORLD tie at five
    // letters for the last place, and the earlier one gets it. BELIEVETH is longer than both but
    // weak.
    EXPECT_EQ(
        Originals(AnswerWordPicker::Choose(picker.Candidates(verse), limits)),
        (std::vector<std::string>{"loved", "begotten", "whosoever", "perish", "everlasting"}));

    // Each case alters one limit of the five-word choice above. In "enough", EVERLASTING and
    // WHOSOEVER already make 11 + 9 = 20 letters, yet a third word is expected. In "most",
    // BEGOTTEN would bring those 20 to 28 and PERISH to 26, so LOVED, which makes exactly 25, is
    // the next that fits.
    const std::tuple<const char*, std::function<void(ChoiceLimits&)>, std::vector<std::string>>
        cases[] = {
            // The grid takes words of up to eight letters.
            {"short grid",
             [](ChoiceLimits& l) { l.longestWord = 8; },
             {"loved", "world", "begotten", "perish", "life"}},
            // Enough letters after three words: no more are taken.
            {"enough",
             [](ChoiceLimits& l) { l.enoughLetters = 20; },
             {"begotten", "whosoever", "everlasting"}},
            // At most 25 letters in all: words that do not fit are passed over.
            {"most",
             [](ChoiceLimits& l) { l.mostLetters = 25; },
             {"loved", "whosoever", "everlasting"}},
            // BELIEVETH is a weak form: it comes only after every other word, and it is the one
            // weak form a level may have.
            {"nine",
             [](ChoiceLimits& l) { l.maxWords = 9; },
             {"God", "loved", "world", "begotten", "Son", "whosoever", "perish", "everlasting",
              "life"}},
            {"ten",
             [](ChoiceLimits& l) { l.maxWords = 10; },
             {"God", "loved", "world", "begotten", "Son", "whosoever", "believeth", "perish",
              "everlasting", "life"}},
            // A word the category has used three times is out; one used twice counts as four
            // letters shorter.
            {"uses",
             [](ChoiceLimits& l) {
                 // Asked with the normalized word; a word the map does not list gets 0. WHOSOEVER
                 // counts as 9 - 4 = 5 letters, level with LOVED and WORLD and still ahead of LIFE
                 // with 4.
                 l.uses = [](const std::string& w) {
                     return std::map<std::string, int>{{"EVERLASTING", 3}, {"WHOSOEVER", 2}}[w];
                 };
             },
             {"loved", "world", "begotten", "whosoever", "perish"}},
            {"excluded",
             [](ChoiceLimits& l) {
                 l.excluded = {"WORLD", "LOVED"};
             },
             {"begotten", "whosoever", "perish", "everlasting", "life"}},
        };
    for (const auto& [name, change, words] : cases) {
        // A fresh copy for each case keeps the five-word limit and stops one case's change from
        // reaching the next.
        ChoiceLimits changed = limits;
        change(changed);
        EXPECT_EQ(Originals(AnswerWordPicker::Choose(picker.Candidates(verse), changed)), words)
            << name;
    }
}

// Of two related words the longer stays, as with lovely over loved; at equal length, as with keep
// and kept, the earlier one does.
TEST(AnswerWordPickerTest, NeverChoosesTwoFormsOfOneStem) {
    const AnswerWordPicker picker = EnglishPicker();
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"beloved love hope joy", {"beloved", "hope", "joy"}},
        {"doubting doubts temptation tempted wonder", {"doubting", "temptation", "wonder"}},
        {"he loveth them, loved ones, lovely things", {"them", "ones", "lovely", "things"}},
        // Forms of one word listed together.
        {"If you keep my words, as I have kept them", {"you", "keep", "words", "them"}},
    };
    for (const auto& [verse, words] : cases)
        EXPECT_EQ(Originals(AnswerWordPicker::Choose(picker.Candidates(verse), Roomy())), words)
            << verse;
}

// Case does not matter and the result follows the verse, not the list given. Only whole words
// count: "strength" is refused although the verse holds "strengtheneth".
TEST(AnswerWordPickerTest, FindsTheWordsAnEditorChose) {
    const AnswerWordPicker picker = EnglishPicker();
    const std::string verse = "I can do all things through Christ which strengtheneth me.";
    EXPECT_EQ(Originals(picker.Find(verse, {"Strengtheneth", "christ", "ALL"})),
              (std::vector<std::string>{"all", "Christ", "strengtheneth"}));
    EXPECT_THROW(picker.Find(verse, {"Christ", "strength"}), std::invalid_argument);
}

TEST(AnswerWordPickerTest, WritesTheVerseWithPlaceholdersAndDoubledBraces) {
    const AnswerWordPicker picker = EnglishPicker();
    const std::string verse = "{note} mercy endures forever";
    const Question question = AnswerWordPicker::MakeQuestion(
        verse, AnswerWordPicker::Choose(picker.Candidates(verse), Roomy()));
    // A brace of the verse itself is doubled, so "{note}" becomes "{{", then "{0}", then "}}".
    EXPECT_EQ(question.formattedQuestion, "{{{0}}} {1} {2} {3}");
    EXPECT_EQ(question.normalizedWords,
              (std::vector<std::string>{"NOTE", "MERCY", "ENDURES", "FOREVER"}));
}

TEST(AnswerWordPickerTest, TakesOneWeakFormAtMost) {
    const AnswerWordPicker picker = EnglishPicker();
    const std::string verse = "Ask, and it shall be given; he that asketh receiveth, he that "
                              "seeketh findeth, and to him that knocketh it shall be opened.";
    ChoiceLimits limits = Roomy();
    limits.maxWords = 10;
    const auto answers = AnswerWordPicker::Choose(picker.Candidates(verse), limits);
    EXPECT_EQ(std::count_if(answers.begin(), answers.end(),
                            [](const Candidate& answer) { return answer.weak; }),
              1)
        << testing::PrintToString(Originals(answers));
    // Ask, shall, given and opened are the plain words, and one weak form makes five. A minimum of
    // six neither lets in a second weak form nor empties the result.
    limits.minWords = 6;
    EXPECT_EQ(AnswerWordPicker::Choose(picker.Candidates(verse), limits).size(), 5u)
        << "as many words as the verse gives, one weak form among them";
}
