// Parsing of the rich-text tags: styles, nesting, and malformed input shown as plain text.
#include "Engine/UI/RichText.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using Engine::Color;
using Engine::RichText;
using Engine::RichTextRun;

// Joins the text of the runs in order and drops all styling. Letters hidden by an alpha tag are
// still in the result, while a sprite run adds nothing because its text is empty.
std::string PlainText(const std::vector<RichTextRun>& runs) {
    std::string s;
    for (auto& r : runs)
        s += r.text;
    return s;
}

TEST(RichTextTest, TagsStyleTheirRunsAndNest) {
    auto runs = RichText::Parse(
        "a<b>b<color=#FF000080>c<u color=#00FF00FF>d</u></color></b><alpha=#00>e<alpha=#FF>f");
    // A run ends wherever the style changes, so each of the six letters stands in a run of its
    // own, in the order of the source.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "c");
    // The last two hex digits are the alpha: 80 is 128, so the colour's alpha is 128 / 255, about
    // 0.5.
    EXPECT_EQ(runs[2].color, Color(1, 0, 0, 128 / 255.0f));
    // The underline tag opens after c, so only d carries it.
    EXPECT_FALSE(runs[2].underline);
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_TRUE(runs[3].bold);
    EXPECT_TRUE(runs[3].underline);
    EXPECT_EQ(runs[3].underlineColor, Color(0, 1, 0, 1));
    // A colour given in the underline tag paints the line alone; the letter d keeps the text
    // colour of the enclosing colour tag.
    EXPECT_EQ(runs[3].color, runs[2].color);
    EXPECT_EQ(runs[4].text, "e");
    EXPECT_FALSE(runs[4].bold);
    // The alpha tag has no closing form: it holds until the next alpha tag, here for e only. It is
    // kept in a field of its own, apart from the alpha inside the colour.
    EXPECT_EQ(runs[4].alpha, 0.0f);
    EXPECT_EQ(runs[5].alpha, 1.0f);
}

TEST(RichTextTest, HiddenAnswerWordKeepsItsUnderlineAcrossTheTransparentRest) {
    // The shape the quotation panel writes for an unfound word.
    auto runs = RichText::Parse("<b><color=#B3B3B3FF><u color=#FF0000FF><color=#2B2F4CFF>L</color>"
                                "<alpha=#00>ove<alpha=#FF></u></color></b> is");
    // Nine tags but three runs: tags that follow each other with no text between them leave no
    // empty run behind.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "L");
    EXPECT_EQ(runs[0].color, Color::FromHex(0x2B2F4C));
    EXPECT_EQ(runs[1].text, "ove");
    EXPECT_EQ(runs[1].alpha, 0.0f);
    // Zero alpha hides the letters only. The run still reports its underline and the line's
    // colour, so a renderer can draw the line under the gap.
    EXPECT_TRUE(runs[1].underline);
    EXPECT_EQ(runs[1].underlineColor, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[2].text, " is");
    EXPECT_FALSE(runs[2].underline);
    EXPECT_FALSE(runs[2].bold);
}

TEST(RichTextTest, SpriteTagBecomesItsOwnRun) {
    auto runs = RichText::Parse("cost <sprite name=\"coin\"> 50 <sprite name=gem>");
    // The runs are "cost ", coin, " 50 " and gem. A sprite cuts the text around it, and the one at
    // the end is not followed by an empty run. The name may stand with or without quotes.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].sprite, "coin");
    EXPECT_TRUE(runs[1].text.empty());
    EXPECT_EQ(runs[2].text, " 50 ");
    EXPECT_EQ(runs[3].sprite, "gem");
}

TEST(RichTextTest, MalformedTagsStayAsPlainText) {
    // The cases cover bad hex digits, too few digits, a missing bracket, an empty name, an unknown
    // tag and closing tags with nothing open. Where an opening tag is refused, as in the colour
    // "red", its closing tag has nothing to close and is shown too.
    const char* cases[] = {
        "a < b",
        "<color=#GG0000>x",
        "<color=red>x</color>",
        "</b>x",
        "x</color>",
        "<u color=#12>x</u>",
        "<alpha=#0>x",
        "<b x",
        "<sprite name=>",
        "<unknown>x</unknown>",
        "<<b>>",
        "</u>",
    };
    for (const char* text : cases) {
        auto runs = RichText::Parse(text);
        std::string shown = PlainText(runs);
        // Every character of a malformed tag is shown; only well-formed tags vanish.
        std::string expected = text;
        // The one case with a valid tag inside: the first bracket is followed by another, so it is
        // plain text, then the bold tag is taken out, and the last bracket is left over.
        if (expected == "<<b>>")
            expected = "<>";
        EXPECT_EQ(shown, expected) << text;
    }
}

TEST(RichTextTest, ParsesHexColours) {
    // Six digits mean an opaque colour, and small letters are accepted as hex digits.
    EXPECT_EQ(RichText::ParseHexColor("#ff8000"), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(RichText::ParseHexColor("#00000000"), Color(0, 0, 0, 0));
    // Refused are a missing hash sign, no digits, four or seven digits, and eight characters that
    // are not all hex. A refusal is a result that tests false, so it differs from the fully
    // transparent black above, which is a valid colour.
    for (const char* bad : {"", "#", "ff8000", "#ff80", "#ff80001", "#ff8000zz"})
        EXPECT_FALSE(RichText::ParseHexColor(bad)) << bad;
}

// Random mixtures of tag fragments and text: parsing never fails, tags that are valid anywhere
// never reach the shown text, and text without '<' or '>' passes through whole.
TEST(RichTextTest, RandomInputNeverBreaksTheParser) {
    const char* fragments[] = {"<b>",
                               "</b>",
                               "<color=#FF00FFAA>",
                               "</color>",
                               "<u>",
                               "<u color=#00000000>",
                               "</u>",
                               "<alpha=#7F>",
                               "<sprite name=\"x\">",
                               "<",
                               ">",
                               "<color=",
                               "#",
                               "=",
                               "\"",
                               "word",
                               " ",
                               "\n",
                               "\xC3\xA9",
                               "\xFF",
                               "</",
                               "<u color=#>",
                               "<sprite name=\"open>"};
    // The fixed seed makes the generator repeat its numbers on every run, so a failing input comes
    // back; the failure message prints it as well.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> pick(0, int(std::size(fragments)) - 1);
    for (int round = 0; round < 2000; ++round) {
        std::string input;
        // Inputs have 0 to 39 fragments, each length 50 times over the 2000 rounds, and the empty
        // input is among them.
        int count = round % 40;
        for (int i = 0; i < count; ++i)
            input += fragments[pick(random)];
        auto runs = RichText::Parse(input);
        std::size_t visible = 0;
        for (auto& run : runs) {
            visible += run.text.size();
            // These three tags need nothing open before them, so they must vanish wherever they
            // occur. A closing tag is not checked, since it is rightly shown when it has nothing
            // to close.
            EXPECT_EQ(run.text.find("<b>"), std::string::npos) << input;
            EXPECT_EQ(run.text.find("<u>"), std::string::npos) << input;
            EXPECT_EQ(run.text.find("<alpha=#7F>"), std::string::npos) << input;
        }
        // Parsing only takes characters away, so the shown text can't be longer than the input.
        EXPECT_LE(visible, input.size());
    }
    for (int length = 0; length < 50; ++length) {
        std::string plain;
        for (int k = 0; k < length; ++k)
            plain += "ab c\n#/="[random() % 9];
        // Length 0 checks that empty input gives empty text. The characters include a hash, a
        // slash and an equals sign, which mean nothing outside a tag.
        EXPECT_EQ(PlainText(RichText::Parse(plain)), plain);
    }
}

} // namespace
