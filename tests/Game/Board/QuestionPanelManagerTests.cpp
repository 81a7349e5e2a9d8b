/*
 * Checks the marked-up text the question panel makes from a quotation whose words are replaced by
 * numbered gaps. Level supplies the quotation and its words, Setup composes the first text, and
 * the hint and solve calls change single words in it. Word builds the expected markup around a
 * word, so the tests spell out just what is inside. Faulty quotations are tested both through
 * Compose and through the log.
 */
#include "Game/Board/QuestionPanelManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;
using Engine::Color;
using Engine::LogLevel;

namespace {

struct QuestionPanelTest : ::testing::Test {
    Engine::Runtime runtime;
    Engine::Label* text = nullptr;
    Engine::Label* author = nullptr;
    QuestionPanelManager* panel = nullptr;

    QuestionPanelTest() {
        auto* root = Engine::Object::Create("Panel");
        text = Engine::Object::Create("Text", root)->AddComponent<Engine::Label>();
        author = Engine::Object::Create("Author", root)->AddComponent<Engine::Label>();
        panel = root->AddComponent<QuestionPanelManager>(QuestionPanelManager::Parts{author, text});
        // Pure red and blue are easy to recognise in the expected markup as FF0000FF and 0000FFFF.
        // They are set before Setup composes the text.
        panel->underlineColor = {1, 0, 0, 1};
        panel->firstLetterColor = {0, 0, 1, 1};
    }

    // The index, category and translation given here appear in the log message that a later test
    // looks for, so they have to change together.
    static LevelAsset Level(std::string question, std::vector<std::string> words) {
        LevelInfo info;
        info.FormattedQuestion = std::move(question);
        info.AnswerWordListOrginal = words;
        info.AnswerWordListNormalized = words;
        info.Author = "John 3:16";
        info.CategoryId = "love";
        info.TranslationCode = "en-kjv";
        info.LevelIndex = 4;
        return LevelAsset(std::move(info), LetterGrid(3));
    }
};

// White darkened by 30 % is 0.7 of each channel: B3 in hexadecimal.
constexpr const char* k_white = "B3B3B3FF";

// The underline colour is the fixture's red written out. The colour passed in is the already
// darkened one.
std::string Word(const std::string& colour, const std::string& inner) {
    return "<b><color=#" + colour + "><u color=#FF0000FF>" + inner + "</u></color></b>";
}

} // namespace

TEST_F(QuestionPanelTest, HidesAllButTheFirstLetterUntilFoundAndShowsHintsAndFinds) {
    panel->Setup(Level("For {0} so {1} the {2}.", {"God", "loved", "I"}));
    EXPECT_EQ(author->Text(), "John 3:16");
    // The hidden letters stay in the text with their alpha set to 00, and FF restores it for what
    // follows. A word of one letter, like I, still gets both tags with nothing between them.
    EXPECT_EQ(text->Text(),
              "For " + Word(k_white, "<color=#0000FFFF>G</color><alpha=#00>od<alpha=#FF>") +
                  " so " + Word(k_white, "<color=#0000FFFF>l</color><alpha=#00>oved<alpha=#FF>") +
                  " the " + Word(k_white, "<color=#0000FFFF>I</color><alpha=#00><alpha=#FF>") +
                  ".");

    // Green (0, 1, 0) darkened by 30 %: 0.7 × 255 = 178.5, shown as B3.
    panel->UpdateUI_SetHinted(1, {0, 1, 0, 1});
    // A hint replaces the separate colour of the first letter, so the whole word takes the hint's
    // colour while the rest stays hidden.
    EXPECT_NE(text->Text().find(Word("00B300FF", "l<alpha=#00>oved<alpha=#FF>")),
              std::string::npos);
    panel->UpdateUI_SetSolved(1, {0, 0, 1, 1});
    EXPECT_NE(text->Text().find(Word("0000B3FF", "loved")), std::string::npos);
    EXPECT_EQ(text->Text().find("oved<alpha"), std::string::npos);
}

TEST_F(QuestionPanelTest, BracesAreComposedAsTheFormatWritesThem) {
    // Two words are available, so 0 and 1 are the valid numbers. Doubled braces stand for one
    // literal brace and are no fault. A number without a word, one too large for an int, a name,
    // or a single brace is copied as written and reported.
    struct Case {
        const char* format;
        const char* shown;
        bool faulty;
    } cases[] = {
        {"{0} and {1}", "A and B", false}, {"{{0}} {1}", "{0} B", false},
        {"{1}{0}{1}", "BAB", false},       {"{2} left", "{2} left", true}, // no word 2
        {"{x} {0}", "{x} A", true},        {"a } b", "a } b", true},
        {"open {", "open {", true},        {"{99999999999} {0}", "{99999999999} A", true},
    };
    for (const Case& c : cases) {
        // Starts as false for each case, so that a fault in one is not carried into the next.
        bool faulty = false;
        EXPECT_EQ(QuestionPanelManager::Compose(c.format, {"A", "B"}, &faulty), c.shown)
            << c.format;
        EXPECT_EQ(faulty, c.faulty) << c.format;
    }
}

TEST_F(QuestionPanelTest, ABrokenQuotationIsShownAsWrittenAndLoggedOncePerLevel) {
    Engine::LogCapture log;
    panel->Setup(Level("{0} is {1}, {3}", {"Love", ""}));
    panel->UpdateUI_SetSolved(0, Color::White());
    panel->UpdateUI_SetSolved(7, Color::White()); // no such word: nothing happens
    // Word 1 is the empty string, so {1} is left as written, just like {3}, which has no word at
    // all.
    EXPECT_EQ(text->Text(), Word(k_white, "Love") + " is {1}, {3}");
    // The level was set up once and updated twice, yet its fault is logged a single time.
    EXPECT_EQ(log.Count(LogLevel::Error, "Level 4 of love (en-kjv)"), 1);
    // Errors only: tests beside this one share the preference store, whose warnings may land here.
    EXPECT_EQ(log.Entries(LogLevel::Error).size(), 1u);
}
