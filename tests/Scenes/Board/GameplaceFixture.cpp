/*
 * Builds a puzzle view on a simulated phone screen and drives it frame by frame for the board
 * tests. The view is created while the fixture's members are initialised; the language, the
 * recording audio device and the sound object follow in the constructor body. A test then loads a
 * level through Open, and pointer helpers queue events that the next frame step handles. Cell
 * lookups go through the controller's current state, so they come after Open.
 */
#include "GameplaceFixture.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Services/AudioSource.h"
#include "Engine/Services/Localization/Localization.h"
#include "Game/Save/SaveSystem.h"

namespace GameplaceTests {

using namespace Halvane::Quillory;

namespace {

Engine::Locale English() {
    Engine::Locale english("en", "English");
    Engine::LocaleRecord alphabet;
    alphabet.fields = {{"mainAlphabet", "XYZQ"}, {"secondAlphabet", "K"}};
    english.AddMetadata("Alphabet", alphabet);
    for (int i = 0; i < 6; ++i)
        english.SetString("Praise", "great" + std::to_string(i), "Great " + std::to_string(i));
    return english;
}

// The view, built before the fixture's other members need it.
GameplaceView* BuildView(Engine::Runtime& runtime, Engine::Object*& canvas) {
    runtime.SetScreenSize({1080, 1920});
    Engine::ConstructionBatch batch;
    canvas = Engine::Object::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    return GameplaceTemplate::Create(canvas);
}

} // namespace

// Find reads the view member, so view has to stay declared ahead of the pointers that are
// initialised through it.
BoardParts::BoardParts(GameplaceView* view)
    : view(view), controller(view->Controller()), events(Find<GameplaceEventsHandler>()),
      input(Find<GameplaceInput>()), adPlacement(Find<GameplaceInterstitialAdPlacement>()),
      questionPanel(Find<QuestionPanelManager>()), layout(Find<FlexibleGridLayout>()),
      correctLines(Find<CorrectLineSpawner>()), dragLine(Find<DragLineComponent>()),
      selectedLetters(Find<SelectedLetterLabel>()), colors(Find<RandomColorList>()),
      gameInteraction(view->GetObject()->Find("Controls")->GetComponent<Engine::CanvasGroup>()) {}

// BuildView writes canvas through a reference during initialisation, so runtime and canvas must be
// declared before parts; a later canvas would be reset to null by its own initialiser.
GameplaceTest::GameplaceTest() : parts(BuildView(runtime, canvas)) {
    Engine::Localization::Install(
        std::make_unique<Engine::Localization>(std::vector<Engine::Locale>{English()}));
    Engine::AudioDevice::Install(std::make_unique<RecordingAudio>(played));
    folder.WriteAsset("Sounds/Note.wav", "note");
    folder.WriteAsset("Sounds/CorrectWord.wav", "correct");
    SaveSystem::UnloadApp();
    Engine::ConstructionBatch batch;
    auto* sound = Engine::Object::Create("Sound");
    // Both audio sources are arguments here, so they exist before the sound manager is added.
    sound->AddComponent<SoundManager>(
        SoundManager::Parts{.soundSource = sound->AddComponent<Engine::AudioSource>(),
                            .musicSource = sound->AddComponent<Engine::AudioSource>()});
}

GameplaceTest::~GameplaceTest() {
    SaveSystem::UnloadApp();
}

LevelAsset GameplaceTest::SmallLevel() {
    LetterGrid grid(5);
    const char16_t* rows[] = {u"CAT@@", u"@@@@D", u"S@@@O", u"@U@@G", u"@@N@@"};
    // x is the row and y the column: rows[1][4] is the D of DOG. The @ characters mark the free
    // cells.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            grid.Characters(x, y) = rows[x][y];
    grid.Answers.emplace_back(3, 0, Vector2Int{0, 0}, Vector2Int{0, 1});
    grid.Answers.emplace_back(3, 1, Vector2Int{1, 4}, Vector2Int{1, 0});
    // Start cell, then the step per letter: from (2, 0) by (1, 1) gives S, U at (3, 1) and N at
    // (4, 2).
    grid.Answers.emplace_back(3, 2, Vector2Int{2, 0}, Vector2Int{1, 1});
    LevelInfo info;
    info.FormattedQuestion = "The {0}, the {1} and the {2}.";
    info.AnswerWordListOrginal = {"cat", "dog", "sun"};
    info.AnswerWordListNormalized = {"CAT", "DOG", "SUN"};
    info.Author = "A small test";
    info.CategoryId = "love";
    info.TranslationCode = "en-kjv";
    info.LevelIndex = 0;
    info.Score = 12;
    return LevelAsset(std::move(info), std::move(grid));
}

void GameplaceTest::Open(const LevelAsset& level) {
    parts.view->SetData(level);
    parts.view->OpenAnim({});
    Run(1.2);
}

LetterComponent* GameplaceTest::Cell(int x, int y) const {
    return parts.controller->CurrentState()->LettersArray(x, y);
}

Engine::Vector2 GameplaceTest::Centre(int x, int y) const {
    return Cell(x, y)->Transform().Position();
}

float GameplaceTest::Pitch() const {
    return Engine::Vector2::Distance(Centre(0, 0), Centre(0, 1));
}

float GameplaceTest::CellWidth() const {
    return parts.layout->CellWidth();
}

void GameplaceTest::Press(Engine::Vector2 p) {
    ui.Events().QueuePointerDown(p);
    Frame();
}

void GameplaceTest::MoveTo(Engine::Vector2 p) {
    ui.Events().QueuePointerMove(p);
    Frame();
}

void GameplaceTest::Release(Engine::Vector2 p) {
    ui.Events().QueuePointerUp(p);
    Frame();
}

// The path needs at least one point; a single point gives a press and a release with no move
// between.
void GameplaceTest::Drag(const std::vector<Engine::Vector2>& path) {
    Press(path.front());
    for (std::size_t i = 1; i < path.size(); ++i)
        MoveTo(path[i]);
    Release(path.back());
}

std::vector<Vector2Int> GameplaceTest::Selection() const {
    std::vector<Vector2Int> positions;
    for (const LetterComponent* cell : parts.controller->SelectedLetters())
        positions.push_back(cell->CurrentPosition);
    return positions;
}

void GameplaceTest::Run(double seconds, double frame) {
    // The small margin keeps rounding in the summed time from adding a frame: 1.2 seconds at 0.05
    // is 24 steps. A partial frame rounds up, so 0.12 seconds takes three.
    for (double t = 0; t < seconds - 1e-9; t += frame)
        runtime.Step(frame);
}

} // namespace GameplaceTests
