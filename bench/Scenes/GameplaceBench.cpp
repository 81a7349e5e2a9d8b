// The puzzle board under the three loads a player puts on it: loading the largest shipped level
// (board, cells and quotation), one step of a drag on a 13 × 13 board, and a whole frame of the
// puzzle view drawn headless at 1080 × 1920 while a drag moves.
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Services/AudioDevice.h"
#include "Engine/Services/AudioSource.h"
#include "Engine/Services/Desktop/SqlitePreferenceStore.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/Services/PreferenceStore.h"
#include "Engine/Services/ResourceStore.h"
#include "Engine/Tweens/TweenManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Sound/SoundManager.h"
#include "Scenes/Board/GameplaceTemplate.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace {

using namespace Halvane::Quillory;
using Engine::Vector2;

// Drops every sound and reports that nothing is playing, so the benchmarks need no audio hardware.
class SilentAudio : public Engine::AudioDevice {
public:
    void PlayOneShot(SourceId, std::shared_ptr<const Engine::AudioClip>, bool) override {}
    void PlayStream(SourceId, std::shared_ptr<const Engine::AudioClip>, bool, bool) override {}
    void Stop(SourceId) override {}
    void SetMuted(SourceId, bool) override {}
    bool IsPlaying(SourceId) const override { return false; }
};

// The shipped level with the largest grid, then the most words, then the longest quotation.
LevelAsset LargestLevel(const std::vector<Engine::Locale>& locales) {
    const LevelAsset* largest = nullptr;
    // Tuples compare from left to right, so a later field only breaks ties: a 13-cell grid with 5
    // words beats a 12-cell grid with 9.
    auto key = [](const LevelAsset& level) {
        return std::tuple(level.LetterGrid.Size, level.LevelInfo.AnswerWordListNormalized.size(),
                          level.LevelInfo.FormattedQuestion.size());
    };
    // The pointer to the largest level points into one of these lists, so each list is held until
    // the level has been copied out by the return.
    std::vector<QuestionManager::LevelList> kept;
    for (const Engine::Locale& locale : locales)
        for (const Engine::LocaleRecord& translation : locale.Metadata("Translation"))
            for (const Category& category : CategoryManager::GetCategories())
                if (auto list = QuestionManager::GetQuestions(translation.Field("translationCode"),
                                                              category.Id())) {
                    kept.push_back(list);
                    // The first level is taken without a comparison. After that the test is
                    // strict, so among equals the one met first stays.
                    for (const LevelAsset& level : *list)
                        if (!largest || key(level) > key(*largest))
                            largest = &level;
                }
    if (!largest)
        throw std::runtime_error("no shipped level: build the assets first");
    return *largest;
}

// The game's services on an in-memory store, the puzzle view on a 1080 × 1920 screen, and the
// largest level loaded, opened and drawn once (glyphs and shapes are cached after that).
struct Board {
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::HeadlessBackend> backend;
    std::unique_ptr<Engine::UISystem> ui;
    GameplaceView* view = nullptr;
    GameplaceController* controller = nullptr;
    LevelAsset level;

    explicit Board(bool drawn) {
        // The services are process-wide and are installed before the runtime and the view are
        // built; the destructor resets them after both are gone.
        Engine::PreferenceStore::Install(std::make_unique<Engine::SqlitePreferenceStore>(
            Engine::SqlitePreferenceStore::k_inMemory));
        Engine::AudioDevice::Install(std::make_unique<SilentAudio>());
        const auto locales = Engine::Localization::ReadLocales(Engine::ResourceStore::Instance());
        level = LargestLevel(locales);
        // The part before the hyphen is the language: "en-kjv" has it at index 2 and gives "en".
        // Without a hyphen, find returns npos and substr keeps the whole code.
        const std::string language =
            level.LevelInfo.TranslationCode.substr(0, level.LevelInfo.TranslationCode.find('-'));
        Engine::Localization::Install(std::make_unique<Engine::Localization>(locales));
        Engine::Localization::Instance().SetSelectedLocale(language);
        SaveSystem::UnloadApp();

        runtime = std::make_unique<Engine::Runtime>();
        runtime->SetScreenSize({1080, 1920});
        // When nothing is to be drawn this stays null, and the UI system below gets a null
        // backend.
        if (drawn)
            backend = std::make_unique<Engine::HeadlessBackend>(1080, 1920);
        ui = std::make_unique<Engine::UISystem>(*runtime, backend.get());
        // Lasts to the end of the constructor, so sound and view are built inside one batch that
        // has closed before Open() gives the view its level.
        Engine::ConstructionBatch batch;
        auto* sound = Engine::Object::Create("Sound");
        sound->AddComponent<SoundManager>(
            SoundManager::Parts{.soundSource = sound->AddComponent<Engine::AudioSource>(),
                                .musicSource = sound->AddComponent<Engine::AudioSource>()});
        auto* canvas = Engine::Object::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        view = GameplaceTemplate::Create(canvas);
        controller = view->Controller();
    }
    void Open() {
        view->SetData(level);
        view->OpenAnim({});
        // 30 steps of 0.05 s pass 1.5 s of game time, in a third of the steps that 60 frames a
        // second would take.
        for (int i = 0; i < 30; ++i)
            runtime->Step(0.05);
    }
    // Reads the letter cells of the current state, so call it, Pitch() and DragPath() only after
    // Open() has set the level.
    Vector2 Centre(int x, int y) const {
        return controller->CurrentState()->LettersArray(x, y)->Transform().Position();
    }
    float Pitch() const { return Vector2::Distance(Centre(0, 0), Centre(0, 1)); }
    // Points on a circle around the board's middle: each changes direction or length.
    std::vector<Vector2> DragPath() const {
        // Integer division gives the central cell of an odd grid: 13 / 2 is 6, with six cells on
        // either side.
        const int middle = level.LetterGrid.Size / 2;
        std::vector<Vector2> path;
        for (int i = 0; i < 48; ++i) {
            const float angle = i * 2 * std::numbers::pi_v<float> / 48;
            // The radius runs through 1.5, 2.5, 3.5, 4.5 and 5.5 pitches while the angle grows by
            // 7.5 degrees. On a 13 × 13 board the outermost cells lie 6 pitches from the middle
            // along a row, so even 5.5 stays on the board. As 48 is no multiple of 5, the wrap
            // from the last point (3.5) to the first (1.5) changes the length too.
            const float radius = Pitch() * (1.5f + (i % 5));
            path.push_back(Centre(middle, middle) +
                           Vector2{std::cos(angle), std::sin(angle)} * radius);
        }
        return path;
    }
    ~Board() {
        // The UI system was built on the runtime and the backend, so it goes first; the backend, a
        // member, goes after this body. The services are reset only then, so that the next
        // benchmark's board starts with its own.
        ui.reset();
        runtime.reset();
        SaveSystem::UnloadApp();
        Engine::Localization::Reset();
        Engine::AudioDevice::Reset();
        Engine::PreferenceStore::Reset();
        QuestionManager::Clear();
        CategoryManager::Clear();
    }
};

void BM_LoadLargestLevel(benchmark::State& state) {
    Board board(false);
    board.Open();
    for (auto _ : state) {
        // Calls the controller directly, so the timing leaves out the view's SetData and opening
        // animation.
        board.controller->Load(board.level);
        // No frame is stepped in this loop, so the replaced boards are flushed by hand, outside
        // the timing; otherwise they would pile up from one iteration to the next.
        state.PauseTiming();
        board.runtime->FlushDestruction(); // the old board goes at the end of its frame
        state.ResumeTiming();
    }
    state.counters["size"] = board.level.LetterGrid.Size;
    state.counters["words"] = double(board.level.LevelInfo.AnswerWordListNormalized.size());
}
BENCHMARK(BM_LoadLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_DragMoveStep(benchmark::State& state) {
    Board board(false);
    board.Open();
    const int middle = board.level.LetterGrid.Size / 2;
    GameplaceController& controller = *board.controller;
    // Pressed once and not released, so all the measured moves belong to one drag that starts at
    // the centre of the circle.
    controller.HandleMouseDownEvent(board.Centre(middle, middle));
    // Worked out before the loop, so that looking up cells and the trigonometry are not timed.
    const std::vector<Vector2> path = board.DragPath();
    std::size_t step = 0;
    for (auto _ : state) {
        controller.HandleMouseMoveEvent(path[step++ % path.size()]);
        // The index has already moved on, so the first sweep follows the 256th move. Pausing the
        // timer has a cost of its own, which is why this isn't done after each move.
        if (step % 256 == 0) {
            state.PauseTiming(); // the pops of cells leave finished tweens to sweep away
            board.runtime->Tweens().Step(0, 0);
            state.ResumeTiming();
        }
    }
    state.counters["size"] = board.level.LetterGrid.Size;
}
BENCHMARK(BM_DragMoveStep)->Unit(benchmark::kMicrosecond);

void BM_PuzzleViewFrameWhileDragging(benchmark::State& state) {
    Board board(true);
    board.Open();
    const int middle = board.level.LetterGrid.Size / 2;
    Engine::EventSystem& events = board.ui->Events();
    // Input goes through the event queue here, not straight to the controller as in
    // BM_DragMoveStep. The step after it lets the press be handled before the measured frames.
    events.QueuePointerDown(board.Centre(middle, middle));
    board.runtime->Step(1 / 60.0);
    const std::vector<Vector2> path = board.DragPath();
    std::size_t step = 0;
    for (auto _ : state) {
        // One move is queued for each frame, so a full circle of 48 points takes 48 frames, or 0.8
        // s of game time.
        events.QueuePointerMove(path[step++ % path.size()]);
        board.runtime->Step(1 / 60.0);
    }
    state.counters["size"] = board.level.LetterGrid.Size;
}
BENCHMARK(BM_PuzzleViewFrameWhileDragging)->Unit(benchmark::kMillisecond);

} // namespace
