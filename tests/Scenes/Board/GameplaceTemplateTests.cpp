// The puzzle view with a real level of each translation: the quotation with hidden and found
// words, the board of letters, and the line of a found word, drawn headless and written to PNG.
#include "Scenes/Board/GameplaceTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/UI/Label.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/ViewManager.h"

using namespace Halvane::Quillory;
namespace Palette = Style::Palette;
using Engine::Vector2;

namespace {

class GameplaceTemplateTest : public SceneTests::SceneFixture,
                              public ::testing::WithParamInterface<const char*> {
protected:
    GameplaceTemplateTest() { SaveSystem::UnloadApp(); }
    ~GameplaceTemplateTest() override {
        SaveSystem::UnloadApp();
        QuestionManager::Clear();
        CategoryManager::Clear();
    }

    void Open(const LevelAsset& level) {
        Engine::Object::Create("ViewManager", canvasObject)->AddComponent<ViewManager>();
        view = GameplaceTemplate::Create(canvasObject);
        view->SetData(level);
        view->OpenAnim({});
        Wait(1.2);
    }
    // Frames of a tenth of a second: every frame is drawn, and few are needed.
    void Wait(double seconds) {
        for (int i = 0, n = int(std::lround(seconds * 10)); i < n; ++i)
            runtime.Step(0.1);
    }
    Vector2 Centre(Vector2Int cell) const {
        return view->Controller()
            ->CurrentState()
            ->LettersArray(cell.x, cell.y)
            ->Transform()
            .Position();
    }
    void Drag(Vector2 from, Vector2 to) {
        ui.Events().QueuePointerDown(from);
        runtime.Step(1 / 60.0);
        ui.Events().QueuePointerMove(to);
        runtime.Step(1 / 60.0);
        ui.Events().QueuePointerUp(to);
        runtime.Step(1 / 60.0);
    }
    std::string Quotation() const {
        return view->GetObject()
            ->Find("Question/Card/Viewport/Quotation")
            ->GetComponent<Engine::Label>()
            ->Text();
    }

    GameplaceView* view = nullptr;
};

} // namespace

TEST_P(GameplaceTemplateTest, ShowsARealLevelWithHiddenAndFoundWordsAndTheLineOfAFoundWord) {
    const std::string translation = GetParam();
    WaitForLanguages();
    Engine::Localization::Instance().SetSelectedLocale(translation.substr(0, 2));
    const auto levels =
        QuestionManager::GetQuestions(translation, CategoryManager::GetCategories().front().Id());
    ASSERT_TRUE(levels && !levels->empty());
    const LevelAsset& level = levels->front();
    Open(level);
    const std::string hidden = Quotation();
    for (const std::string& word : level.LevelInfo.AnswerWordListOrginal)
        EXPECT_EQ(hidden.find(">" + word + "</u>"), std::string::npos) << word << " shows";

    // Word 0 found: its line lies under its letters, and the quotation shows it whole.
    const AnswerPosition& answer = level.LetterGrid.Answers[0];
    Drag(Centre(answer.StartPosition()), Centre(answer.LastPosition()));
    ASSERT_TRUE(view->Controller()->CurrentState()->SolvedMarks[0]);
    Wait(0.6); // the glow has gone, the praise word is at its full size
    SavePng("gameplace-" + translation);
    const std::string shown = Quotation();
    EXPECT_NE(shown.find(">" + level.LevelInfo.AnswerWordListOrginal[0] + "</u>"),
              std::string::npos);
    EXPECT_NE(shown.find("<alpha=#00>"), std::string::npos) << "the other words stay hidden";

    // Once the praise has passed, between the first two letters of the word the capsule shows in
    // the word's colour laid over the white card.
    Wait(1.3);
    const Engine::Color line = view->GetObject()
                                   ->Find("Board/Card/Lines/Found Lines")
                                   ->Child(0)
                                   ->Find("Capsule")
                                   ->GetComponent<Engine::Image>()
                                   ->color;
    const Vector2 between = (Centre(answer.StartPosition()) +
                             Centre(answer.StartPosition() + answer.NormalizedDelta())) /
                            2;
    const Engine::Color expected = Engine::Color::Lerp(Palette::Card, line, Style::k_wordLineAlpha);
    EXPECT_TRUE(Near(PixelAt(between), expected, 0.08f));
    // The card's top margin, above the first row.
    const auto corners = view->GetObject()->Find("Board/Card")->Transform().WorldCorners();
    EXPECT_TRUE(Near(PixelAt((corners[1] + corners[2]) / 2 + Vector2{0, -8}), Palette::Card));
    // The letters were sized to their cells: one common size, and it fills a good part of a cell.
    const auto& cells = view->Controller()->CurrentState()->LettersArray;
    const float size = cells(0, 0)->TextComponent()->FontSize();
    for (const LetterComponent* cell : cells.Cells())
        EXPECT_EQ(cell->TextComponent()->FontSize(), size);
    EXPECT_GT(size,
              view->GetObject()->GetComponentInChildren<FlexibleGridLayout>(true)->CellWidth() *
                  0.5f);
}

INSTANTIATE_TEST_SUITE_P(EachTranslation, GameplaceTemplateTest,
                         ::testing::Values("en-kjv", "en-web", "es-rv1909"), [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });
