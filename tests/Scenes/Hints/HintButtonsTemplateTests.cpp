// The row of hint buttons under a real level, drawn headless: after each hint the board is
// written to PNG (scene-png/hints-*.png) and what the hint shows is looked for in the pixels;
// the tutorial's pointer and the first level's free line likewise.
#include "HintFixture.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Scenes/Board/GameplaceTemplate.h"
#include "Scenes/Hints/HintButtonsTemplate.h"
#include "Scenes/Style/Style.h"

#include <cmath>

using namespace Halvane::Quillory;
namespace Palette = Style::Palette;
using Engine::Color;
using Engine::Vector2;
using HintTests::HintTest;

namespace {

// Asks the base for a drawn backend, since the pixel reads and PNG files below need one. The
// checks compare sampled screen points with palette colours, so they run after the frames that let
// an animation reach its end.
struct HintButtonsScene : HintTest {
    HintButtonsScene() : HintTest(true) {}
    TutorialView* Pointer() const {
        return view->GetObject()
            ->Find(GameplaceTemplate::k_tutorialPlace)
            ->GetComponentInChildren<TutorialView>(true);
    }
    // The folder is created first, so the first picture of a fresh build has somewhere to go. A
    // failed write fails the test but lets its remaining checks run.
    void SavePng(const std::string& name) const {
        std::filesystem::create_directories(QUILLORY_SCENE_PNG_DIR);
        EXPECT_TRUE(backend->SavePng(std::string(QUILLORY_SCENE_PNG_DIR) + "/" + name + ".png"));
    }
    Color PixelAt(Vector2 p) const { return backend->ReadPixel(int(p.x), int(p.y)); }
    // Compares the three colour channels one by one and ignores alpha. Every channel must lie
    // within the tolerance, so a single one that differs more makes the colours different.
    static bool Near(Color a, Color b, float tolerance = 0.06f) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
               std::abs(a.b - b.b) < tolerance;
    }
    // Pixels of a cell's square drawn in the letters' colour.
    int InkIn(const LetterComponent* cell) const {
        const auto corners = cell->Transform().WorldCorners();
        int ink = 0;
        // Samples every second pixel in both directions, from corner 0 to the opposite corner 2.
        // The count is therefore no true area: it only tells no ink from some.
        for (float x = corners[0].x; x < corners[2].x; x += 2)
            for (float y = corners[0].y; y < corners[2].y; y += 2)
                ink += Near(PixelAt({x, y}), Palette::PrimaryText, 0.1f);
        return ink;
    }
    // A point inside the cell's dot, clear of its letter.
    Vector2 BesideTheLetter(Vector2Int cell) const {
        const float width = Cell(cell)->Transform().WorldCorners()[2].x -
                            Cell(cell)->Transform().WorldCorners()[0].x;
        // Four tenths of the width left of the centre: in a cell 100 wide, 40 from the middle and
        // 10 from the edge.
        return Centre(cell) + Vector2{-width * 0.4f, 0};
    }
};

} // namespace

TEST_F(HintButtonsScene, AfterEachHintTheBoardShowsIt) {
    Open(Shipped(0));
    Run(0.4, 0.1);
    SavePng("hints-row");
    const Engine::Object* price = letter->GetObject()->Find("Body/Price");
    EXPECT_TRUE(
        Near(PixelAt(price->Transform().Position() + Vector2{50, 0}), Palette::PrimaryText, 0.1f))
        << "the price chip";
    const Engine::Object* free = rotate->GetObject()->Find("Body/Free");
    EXPECT_TRUE(Near(PixelAt(free->Transform().Position() + Vector2{-44, 0}), Palette::Secondary))
        << "the free chip";

    Click(letter);
    Run(0.5, 0.1);
    SavePng("hints-letter");
    const Vector2Int start = State().Grid.Answers[0].StartPosition();
    EXPECT_TRUE(Near(PixelAt(BesideTheLetter(start)), *letter->HintColor(0)));

    Click(word);
    Run(0.5, 0.1);
    SavePng("hints-word");
    // The sample lies midway between the second and third letters, one and a half steps from the
    // start, so neither a letter nor the dot on the first cell colours it. The answer needs at
    // least three letters for this.
    const AnswerPosition& answer = State().Grid.Answers[0];
    const Vector2 between = (Centre(answer.StartPosition() + answer.NormalizedDelta()) +
                             Centre(answer.StartPosition() + answer.NormalizedDelta() * 2)) /
                            2;
    const Color band = PixelAt(between);
    EXPECT_FALSE(Near(band, Palette::Card, 0.03f)) << "the hint line tints the card";
    EXPECT_GT(band.r, band.b + 0.05f) << "in a warm tone";

    std::vector<const LetterComponent*> freeCells;
    for (const LetterComponent* cell : State().LettersArray.Cells())
        if (!cell->IncludedInAnswers)
            freeCells.push_back(cell);
    // Each of these cells must show ink before the wind blows, or finding none afterwards would
    // prove nothing.
    for (const LetterComponent* cell : freeCells)
        ASSERT_GT(InkIn(cell), 0);
    // Three uses at 20 coins cost at most 60. With 20 for the letter and 30 for the word already
    // paid from 150, the balance covers them.
    for (int use = 0; use < 3; ++use)
        Click(wind);
    Run(2.2, 0.1);
    SavePng("hints-wind");
    for (const LetterComponent* cell : freeCells)
        EXPECT_EQ(InkIn(cell), 0) << "a blown letter is gone";

    Click(rotate);
    Run(0.3, 0.1);
    SavePng("hints-rotating");
    Run(0.6, 0.1);
    SavePng("hints-rotate");
    // The start position is read again from the state, because the one taken before the turn may
    // name another cell now.
    EXPECT_TRUE(Near(PixelAt(BesideTheLetter(State().Grid.Answers[0].StartPosition())),
                     *letter->HintColor(0)))
        << "the dot turned with its letter";
}

TEST_F(HintButtonsScene, TheTutorialPointerMarksThePresentedButton) {
    // The count is set before the level opens, as the tutorial is expected to be up once it has.
    SetTotalSolved(4);
    Open(Shipped(0));
    Run(1.2, 0.1);
    SavePng("hints-tutorial-rotate");
    const auto ring = Pointer()->GetObject()->Find("Space/Halo")->Transform().WorldCorners();
    const Vector2 centre = (ring[0] + ring[2]) / 2;
    // The ring shows beside the button, the white face inside it.
    EXPECT_TRUE(Near(PixelAt({ring[0].x + 5, centre.y}), Palette::Primary, 0.1f));
    EXPECT_TRUE(
        Near(PixelAt(rotate->Button()->Transform().Position() + Vector2{-40, 0}), Palette::Light));
    EXPECT_EQ(rotate->Cost(), 0);

    SetTotalSolved(0);
    Open(Shipped(1));
    Run(1.0, 0.1);
    SavePng("hints-first-level");
    EXPECT_EQ(word->CurrentHintIndex(), 0);
    EXPECT_FALSE(letter->GetObject()->ActiveInHierarchy());
}
