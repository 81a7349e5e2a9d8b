// The letter hint through the frame loop: the dot on the first letter of the next word neither
// found nor marked, that word's first letter in the quotation in the same colour, and the
// colour kept for that word when it is found; words that start on the same letter.
#include "HintFixture.h"

#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Game/Board/RandomColorList.h"
#include "Scenes/Style/Style.h"

#include <algorithm>

using namespace Halvane::Quillory;
using Engine::Color;
using HintTests::HintTest;

namespace {

struct LetterHintTest : HintTest {
    // CAT across and COW down from the same C; the four free cells are filled at load.
    //   C A T
    //   O . .
    //   W . .
    static LevelAsset SharedStart() {
        LetterGrid grid(3);
        const char16_t* rows[] = {u"CAT", u"O@@", u"W@@"};
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                grid.Characters(x, y) = rows[x][y];
        grid.Answers.emplace_back(3, 0, Vector2Int{0, 0}, Vector2Int{0, 1});
        grid.Answers.emplace_back(3, 1, Vector2Int{0, 0}, Vector2Int{1, 0});
        LevelInfo info;
        info.FormattedQuestion = "The {0} and the {1}.";
        info.AnswerWordListOrginal = {"cat", "cow"};
        info.AnswerWordListNormalized = {"CAT", "COW"};
        info.Author = "Two words from one letter";
        info.CategoryId = "love";
        info.TranslationCode = "en-kjv";
        return LevelAsset(std::move(info), std::move(grid));
    }
    bool IsFree(Color colour) const {
        return std::ranges::count(State().CurrentRandomColors, colour) > 0;
    }
    std::optional<Color> Reserved(Vector2Int cell) const {
        const auto& reserved = State().UsedColorsByLetter;
        const auto it = reserved.find(Cell(cell));
        return it == reserved.end() ? std::nullopt : std::optional<Color>(it->second);
    }
    // The dot drawn on top, and the sizes of all dots from the top down.
    HintDotComponent* TopDot() const {
        Engine::Object* spawner = Dots().front()->GetObject()->Parent();
        return spawner->Child(spawner->ChildCount() - 1)->GetComponent<HintDotComponent>();
    }
    static Color DotColour(const HintDotComponent* dot) {
        return dot->GetObject()->GetComponent<Engine::Image>()->color;
    }
    static float DotSize(const HintDotComponent* dot) { return dot->Transform().sizeDelta.x; }
    float CellWidth() const {
        return view->GetObject()->GetComponentInChildren<FlexibleGridLayout>(true)->CellWidth();
    }
};

} // namespace

TEST_F(LetterHintTest, MarksTheNextWordNeitherFoundNorMarkedAndItsFindKeepsTheColour) {
    Open(Shipped(0));
    ASSERT_GE(State().WordCount, 3);
    DragWord(1);
    ASSERT_TRUE(State().SolvedMarks[1]);
    TakeSounds();

    Click(letter);
    const Color first = *letter->HintColor(0);
    const Vector2Int start = State().Grid.Answers[0].StartPosition();
    ASSERT_EQ(Dots().size(), 1u);
    EXPECT_LT(Engine::Vector2::Distance(Dots()[0]->Transform().Position(), Centre(start)), 0.5f);
    EXPECT_EQ(DotColour(Dots()[0]), first);
    EXPECT_NEAR(DotSize(Dots()[0]), CellWidth(), 0.01f);
    EXPECT_EQ(Reserved(start), first);
    EXPECT_FALSE(IsFree(first));
    EXPECT_TRUE(ShowsHinted(0, first));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Hint"});

    Click(letter); // word 1 is found: word 2 is next
    EXPECT_FALSE(letter->HintColor(1));
    ASSERT_TRUE(letter->HintColor(2));
    EXPECT_TRUE(ShowsHinted(2, *letter->HintColor(2)));
    EXPECT_EQ(letter->IsInteractable(), State().WordCount > 3);

    DragWord(0);
    Frame();
    EXPECT_EQ(FoundLineColour(1), first);
    EXPECT_TRUE(ShowsFound(0, first));
    EXPECT_FALSE(Reserved(start));
    ASSERT_EQ(Dots().size(), 1u) << "the dot of the found word goes";
    EXPECT_EQ(DotColour(Dots()[0]), *letter->HintColor(2));
}

TEST_F(LetterHintTest, WithMoreWordsThanColoursAMarkTakesAColourOfThePalette) {
    auto* palette = view->GetObject()->GetComponentInChildren<RandomColorList>(true);
    const Color only = palette->colors.front();
    palette->colors = {only};
    Open(Shipped(0));
    for (int i = 0; i < 3; ++i)
        Click(letter);
    ASSERT_EQ(Dots().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(letter->HintColor(i), only);
        EXPECT_TRUE(ShowsHinted(i, only));
    }
}

// Two words from one letter, both marked: the letter is kept for the word marked first, the
// second dot lies behind its dot as a ring. Whichever is found first, each word ends in the
// colour the quotation showed for it at that moment, and both colours are used.
TEST_F(LetterHintTest, TwoMarkedWordsFromOneLetterKeepAColourEach) {
    Open(SharedStart());
    Click(letter);
    Click(letter);
    const Color cat = *letter->HintColor(0), cow = *letter->HintColor(1);
    ASSERT_NE(cat, cow);
    EXPECT_FALSE(letter->IsInteractable());
    EXPECT_EQ(Reserved({0, 0}), cat);
    EXPECT_TRUE(ShowsHinted(0, cat));
    EXPECT_TRUE(ShowsHinted(1, cow));
    ASSERT_EQ(Dots().size(), 2u);
    EXPECT_EQ(DotColour(TopDot()), cat);
    EXPECT_NEAR(DotSize(TopDot()), CellWidth(), 0.01f);
    for (const HintDotComponent* dot : Dots())
        if (dot != TopDot()) {
            EXPECT_EQ(DotColour(dot), cow);
            EXPECT_GT(DotSize(dot), CellWidth() * 1.1f) << "a ring around the top dot";
        }

    // COW is traced first: it is drawn in the colour the letter was kept in, and CAT takes
    // the colour COW was marked with, in the quotation, on its dot and on the letter.
    DragWord(1);
    Frame();
    EXPECT_EQ(FoundLineColour(0), cat);
    EXPECT_TRUE(ShowsFound(1, cat));
    EXPECT_TRUE(ShowsHinted(0, cow));
    EXPECT_EQ(Reserved({0, 0}), cow);
    ASSERT_EQ(Dots().size(), 1u);
    EXPECT_EQ(DotColour(Dots()[0]), cow);
    EXPECT_NEAR(DotSize(Dots()[0]), CellWidth(), 0.01f);

    DragWord(0);
    EXPECT_EQ(FoundLineColour(1), cow);
    EXPECT_TRUE(ShowsFound(0, cow));
    EXPECT_EQ(State().CurrentRandomColors.size(), Style::WordColors.size() - 2);
}

TEST_F(LetterHintTest, AnUnmarkedWordFoundFromAMarkedLetterLeavesTheMarkedOneAColourOfItsOwn) {
    Open(SharedStart());
    Click(letter);
    const Color cat = *letter->HintColor(0);
    DragWord(1); // COW, from the letter kept for CAT
    Frame();
    EXPECT_EQ(FoundLineColour(0), cat);
    const Color moved = *letter->HintColor(0);
    EXPECT_NE(moved, cat);
    EXPECT_FALSE(IsFree(moved));
    EXPECT_TRUE(ShowsHinted(0, moved));
    EXPECT_EQ(Reserved({0, 0}), moved);
    ASSERT_EQ(Dots().size(), 1u);
    EXPECT_EQ(DotColour(Dots()[0]), moved);
    DragWord(0);
    EXPECT_EQ(FoundLineColour(1), moved);
    EXPECT_EQ(State().CurrentRandomColors.size(), Style::WordColors.size() - 2);
}
