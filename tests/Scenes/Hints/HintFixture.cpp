/*
 * Builds the gameplay view with its hint buttons, coin store and toast in a headless runtime, and
 * lets tests play on it and read the outcome. Clicks and drags are queued as pointer events and
 * take effect as frames run, while coins and solved counts are written straight to the save. Board
 * helpers read the live state of the view's controller, so a level must be opened before they are
 * used. Sounds gather in one shared log, which opening a level clears and taking the sounds
 * empties.
 */
#include "HintFixture.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Services/AudioSource.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/VerticalGradient.h"
#include "Game/Board/HintLineComponent.h"
#include "Game/Board/QuestionPanelManager.h"
#include "Game/Common/GameConfig.h"
#include "Game/Levels/CategoryManager.h"
#include "Game/Levels/QuestionManager.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Shell/ViewManager.h"
#include "Game/Sound/SoundManager.h"
#include "Scenes/Board/GameplaceTemplate.h"
#include "Scenes/Coins/StoreViewTemplate.h"
#include "Scenes/Hints/HintButtonsTemplate.h"
#include "Scenes/Shell/ToastTemplate.h"
#include "Scenes/Style/Style.h"
#include "Support/RecordingAudioDevice.h"

#include <algorithm>
#include <utility>

namespace HintTests {

using namespace Halvane::Quillory;

namespace {

// Called from the constructor's initialiser list, so that the asset folder, the services and the
// screen size are set before the UI is built. Members are initialised in the order of their
// declaration: the folder and the runtime must come before the backend, and the backend before the
// UI.
std::unique_ptr<Engine::HeadlessBackend>
Backend(bool drawn, ServiceTests::ServiceTestFolder& folder, Engine::Runtime& runtime) {
    // The built assets, before anything reads a resource.
    folder.Environment().Set("QUILLORY_ASSET_DIR", std::string(QUILLORY_ASSET_DIR));
    ServiceTests::ServiceTestFolder::ResetServices();
    runtime.SetScreenSize({1080, 1920});
    // The picture has the size of the screen, so a world position can be read directly as a pixel.
    // An undrawn test has a null backend and cannot read pixels or save pictures.
    return drawn ? std::make_unique<Engine::HeadlessBackend>(1080, 1920) : nullptr;
}

} // namespace

HintTest::HintTest(bool drawn)
    : backend(Backend(drawn, folder, runtime)), ui(runtime, backend.get()) {
    Engine::AudioDevice::Install(std::make_unique<TestSupport::RecordingAudioDevice>(played));
    // Drops an app record still in memory from an earlier test, so that the next load reads this
    // test's store.
    SaveSystem::UnloadApp();
    GameConfig::Clear();
    // Gives the localization up to ten frames, about 0.17 seconds, to become ready. The locale is
    // chosen only after that, and tests compare English texts such as the toast's.
    for (int i = 0; i < 10 && !Engine::Localization::Instance().IsReady(); ++i)
        runtime.Step(1 / 60.0);
    EXPECT_TRUE(Engine::Localization::Instance().IsReady());
    Engine::Localization::Instance().SetSelectedLocale("en");
    // A default solved count, written before the view exists. Tests of the tutorial or the first
    // level set their own before they open a level.
    SetTotalSolved(20);
    {
        Engine::ConstructionBatch batch;
        canvas = Engine::Object::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto* sky = Engine::Object::Create("Background", canvas);
        sky->Transform().Stretch();
        // The background fills the whole canvas and must not catch clicks meant for the buttons.
        sky->AddComponent<Engine::Image>()->raycastTarget = false;
        sky->AddComponent<Engine::VerticalGradient>()->SetColors(Style::Palette::BackgroundTop,
                                                                 Style::Palette::BackgroundBottom);
        Engine::Object* views = Engine::Object::Create("Views", canvas);
        views->Transform().Stretch();
        views->AddComponent<ViewManager>();
        view = GameplaceTemplate::Create(views);
        tutorial = HintButtonsTemplate::Create(view);
        store = StoreViewTemplate::Create(views);
        toast = ToastTemplate::Create(canvas);
        auto* sound = Engine::Object::Create("Sound");
        sound->AddComponent<SoundManager>(
            SoundManager::Parts{.soundSource = sound->AddComponent<Engine::AudioSource>(),
                                .musicSource = sound->AddComponent<Engine::AudioSource>()});
    }
    Engine::Object* row = tutorial->GetObject();
    letter = row->GetComponentInChildren<LetterHintButton>(true);
    word = row->GetComponentInChildren<WordHintButton>(true);
    wind = row->GetComponentInChildren<WindHintButton>(true);
    rotate = row->GetComponentInChildren<RotateHintButton>(true);
}

// These stores are static and outlive the fixture, so they are emptied here to keep one test's
// levels, settings and save out of the next.
HintTest::~HintTest() {
    SaveSystem::UnloadApp();
    QuestionManager::Clear();
    CategoryManager::Clear();
    GameConfig::Clear();
}

// Takes the level from the first category, counting from 0: index 1 needs a category with at least
// two levels.
LevelAsset HintTest::Shipped(int index, const std::string& translation) {
    const auto levels =
        QuestionManager::GetQuestions(translation, CategoryManager::GetCategories().front().Id());
    EXPECT_TRUE(levels && int(levels->size()) > index);
    return levels->at(index);
}

void HintTest::Open(const LevelAsset& level) {
    view->SetData(level);
    view->OpenAnim({});
    Run(1.2);
    // Forgets what sounded during the opening, so that a test hears only what its own actions
    // cause.
    played.clear();
}

// Writes the balance through the save and not through the wallet, so subscribers to coin changes
// are not called and a test's count of updates stays at 0.
void HintTest::SetCoins(int coins) {
    AppSaveData& app = SaveSystem::LoadApp();
    app.Coin = coins;
    SaveSystem::Save(app);
}

int HintTest::Coins() {
    return SaveSystem::LoadApp().Coin;
}

void HintTest::SetTotalSolved(int count) {
    AppSaveData& app = SaveSystem::LoadApp();
    app.TotalSolvedCount = count;
    SaveSystem::Save(app);
}

// Presses and releases at the middle of the button, each in its own frame. It does not ask whether
// the button is interactable, so tests can also click one that should ignore it.
void HintTest::Click(HintButtonBase* hint) {
    const auto corners = hint->Button()->Transform().WorldCorners();
    const Engine::Vector2 centre = (corners[0] + corners[2]) / 2;
    ui.Events().QueuePointerDown(centre);
    Frame();
    ui.Events().QueuePointerUp(centre);
    Frame();
}

void HintTest::Drag(Engine::Vector2 from, Engine::Vector2 to) {
    ui.Events().QueuePointerDown(from);
    Frame();
    // A stop halfway gives the drag a move between its ends: from (0, 0) to (100, 40) it passes
    // (50, 20).
    ui.Events().QueuePointerMove((from + to) / 2);
    Frame();
    ui.Events().QueuePointerMove(to);
    Frame();
    ui.Events().QueuePointerUp(to);
    Frame();
}

// Reads the answer's ends at the time of the call, so it follows the grid as it stands then.
void HintTest::DragWord(int index) {
    const AnswerPosition& answer = State().Grid.Answers[index];
    Drag(Centre(answer.StartPosition()), Centre(answer.LastPosition()));
}

// Dereferences the controller's current state, so a level must have been opened.
GameplaceState& HintTest::State() const {
    return *view->Controller()->CurrentState();
}

LetterComponent* HintTest::Cell(Vector2Int p) const {
    return State().LettersArray(p.x, p.y);
}

Engine::Vector2 HintTest::Centre(Vector2Int p) const {
    return Cell(p)->Transform().Position();
}

std::vector<HintDotComponent*> HintTest::Dots() const {
    return view->GetObject()
        ->GetComponentInChildren<HintDotSpawner>(true)
        ->GetObject()
        ->GetComponentsInChildren<HintDotComponent>();
}

std::string HintTest::Quotation() const {
    return view->GetObject()
        ->Find("Question/Card/Viewport/Quotation")
        ->GetComponent<Engine::Label>()
        ->Text();
}

// Builds the markup expected around a word in the quotation. The colour tag is left unclosed
// because the result is only searched for as a part of the label's text.
std::string HintTest::WordText(Engine::Color colour, const std::string& inner) const {
    const auto* panel = view->GetObject()->GetComponentInChildren<QuestionPanelManager>(true);
    return "<color=#" + QuestionPanelManager::HexOf(Style::Darkened(colour)) + "><u color=#" +
           QuestionPanelManager::HexOf(panel->underlineColor) + ">" + inner + "</u>";
}

// A hinted word shows its first letter and keeps the rest transparent: "love" becomes
// "l<alpha=#00>ove<alpha=#FF>" inside the underline.
bool HintTest::ShowsHinted(int index, Engine::Color colour) const {
    const std::string& word = State().Info.AnswerWordListOrginal.at(index);
    const std::string inner = word.substr(0, 1) + "<alpha=#00>" + word.substr(1) + "<alpha=#FF>";
    return Quotation().find(WordText(colour, inner)) != std::string::npos;
}

// Searches for the word unbroken between the tags, so one that is merely hinted, with alpha tags
// after its first letter, does not match.
bool HintTest::ShowsFound(int index, Engine::Color colour) const {
    const std::string& word = State().Info.AnswerWordListOrginal.at(index);
    return Quotation().find(WordText(colour, word)) != std::string::npos;
}

// Returns the larger of the distances at the two ends: 3 at the first letter and 5 at the last
// give 5. A line laid the wrong way round scores badly, even though it covers the same cells.
float HintTest::LineOffBy(const Engine::RectTransform& line, int answer) const {
    const AnswerPosition& word = State().Grid.Answers.at(answer);
    const float half = line.sizeDelta.y / 2;
    // The line's downward axis points from the first letter to the last.
    return std::max(Engine::Vector2::Distance(line.LocalToWorld().Apply({0, half}),
                                              Centre(word.StartPosition())),
                    Engine::Vector2::Distance(line.LocalToWorld().Apply({0, -half}),
                                              Centre(word.LastPosition())));
}

Engine::RectTransform& HintTest::HintLine() const {
    return view->GetObject()->GetComponentInChildren<HintLineComponent>(true)->Transform();
}

Engine::RectTransform& HintTest::FoundLine(int line) const {
    return view->GetObject()->Find("Board/Card/Lines/Found Lines")->Child(line)->Transform();
}

Engine::Color HintTest::FoundLineColour(int line) const {
    return FoundLine(line).GetObject()->Find("Capsule")->GetComponent<Engine::Image>()->color;
}

// Empties the whole log but returns only the effects, without their prefix of seven characters:
// "effect ButtonClick" gives "ButtonClick". A second call returns only what sounded since.
std::vector<std::string> HintTest::TakeSounds() {
    std::vector<std::string> effects;
    for (const std::string& call : std::exchange(played, {}))
        if (call.starts_with("effect "))
            effects.push_back(call.substr(7));
    return effects;
}

void HintTest::Run(double seconds, double frame) {
    // The small margin absorbs rounding: ten steps of 0.1 add up to slightly less than 1.0 and
    // would otherwise bring an eleventh frame. A time that is no multiple of the frame is rounded
    // up, so 0.25 in steps of 0.1 runs three frames.
    for (double t = 0; t < seconds - 1e-9; t += frame)
        runtime.Step(frame);
}

} // namespace HintTests
