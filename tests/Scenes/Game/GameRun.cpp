/*
 * Drives the game by fixed steps of simulated time, with every wait built on RunUntil, which polls
 * a condition between frames. Launch tears down the previous run, installs fresh services and a
 * clock, then builds the runtime and the UI and loads the first scene. From there LaunchToTheMenu
 * waits for the game scene, answers the popups as they open and ends once the music has its clip.
 * Step is the one place where frames advance, so it also keeps the elapsed time and the record of
 * toasts.
 */
#include "Scenes/Game/GameRun.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Services/Desktop/SqlitePreferenceStore.h"
#include "Engine/UI/Label.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Settings/LanguagePopup.h"
#include "Game/Shell/Toast.h"
#include "Game/Sound/BackgroundMusicManager.h"
#include "Game/Sound/SoundManager.h"
#include "Game/Startup/RequestNotificationPopup.h"
#include "Game/Startup/RequestTrackingPopup.h"
#include "Scenes/Game/GameScenes.h"

namespace SceneTests {

using namespace Halvane::Quillory;

namespace {

template <class Popup> bool IsOpen() {
    // A popup that is active but not yet interactable does not count as open, so callers wait
    // until its button can be pressed. Instance may be null before the scene has made the popup.
    Popup* popup = Popup::Instance();
    return popup && popup->GetObject()->ActiveSelf() && popup->Interactable();
}

// The button of that name on the popup's card.
template <class Popup> Engine::Object* Answer(const char* name) {
    return Popup::Instance()->GetObject()->Find(std::string("Panel/Card/Body/Content/") + name);
}

} // namespace

GameRun::GameRun() {
    folder.Environment().Set("QUILLORY_ASSET_DIR", std::string(QUILLORY_ASSET_DIR));
}

GameRun::~GameRun() {
    // Runs while the data folder still exists, since members are destroyed only after this body.
    Quit();
}

void GameRun::Launch(Engine::LocalDateTime now, bool drawn) {
    // Has to come before the services are reset, as the old runtime and UI may still be using
    // them. On the first launch it finds both pointers empty, which is harmless.
    Quit();
    ServiceTests::ServiceTestFolder::ResetServices();
    Engine::DeviceInfo::Install(std::make_unique<TestSupport::ClockDeviceInfo>(now));
    facility.Install();
    runtime = std::make_unique<Engine::Runtime>();
    // Without a backend the frames still run but nothing is drawn, which leaves SavePng no picture
    // of this run.
    ui = std::make_unique<Engine::UISystem>(*runtime, drawn ? &backend : nullptr);
    GameScenes::Register(runtime->Scenes());
    runtime->Scenes().LoadScene(GameScenes::k_loadingScene);
    elapsed = 0;
    m_popups.clear();
    m_toasts.clear();
    m_toastShown = false;
}

void GameRun::Quit() {
    // The UI system was built on the runtime, so it goes first.
    ui.reset();
    runtime.reset();
    SaveSystem::UnloadApp();
    BackgroundMusicManager::Clear();
    // The store closes its file, as at the end of the process.
    Engine::PreferenceStore::Reset();
}

void GameRun::LaunchToTheMenu(Engine::LocalDateTime now, bool drawn) {
    // A failed ASSERT here leaves only this function; the calling test goes on.
    Launch(now, drawn);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == GameScenes::k_gameScene; }, 8));
    m_popups = AnswerPopupsUntilTheMenu();
    ASSERT_TRUE(RunUntil(MusicStarted, 1));
}

void GameRun::Step() {
    runtime->Step(k_frame);
    elapsed += k_frame;
    Toast* toast = Toast::Current();
    const bool shown = toast && toast->GetObject()->ActiveSelf();
    if (shown) {
        const std::string text = toast->GetComponentInChildren<Engine::Label>()->Text();
        // A toast is noted when it appears or when its text changes while shown, not once per
        // frame. The same text in three frames running gives one entry; hidden for a frame and
        // shown again, it gives a second.
        if (!m_toastShown || m_toasts.empty() || m_toasts.back() != text)
            m_toasts.push_back(text);
    }
    m_toastShown = shown;
}

bool GameRun::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double t = 0; t < seconds; t += k_frame) {
        if (condition())
            return true;
        Step();
    }
    // Checked once more after the last frame, so a condition that this frame fulfils still counts.
    // With zero seconds it is checked once and no frame runs.
    return condition();
}

void GameRun::Run(double seconds) {
    RunUntil([] { return false; }, seconds);
}

std::string GameRun::ActiveScene() const {
    return runtime->Scenes().ActiveScene().Name();
}

void GameRun::Press(Engine::Object* object) {
    ASSERT_TRUE(object);
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre.
    auto c = object->Transform().WorldCorners();
    ui->Events().QueuePointerDown((c[0] + c[2]) / 2);
    ui->Events().QueuePointerUp((c[0] + c[2]) / 2);
    Step();
}

std::string GameRun::OpenPopup() const {
    if (IsOpen<LanguagePopup>())
        return "language";
    if (IsOpen<RequestTrackingPopup>())
        return "tracking";
    if (IsOpen<RequestNotificationPopup>())
        return "notifications";
    return "";
}

std::vector<std::string> GameRun::AnswerPopupsUntilTheMenu() {
    std::vector<std::string> order;
    // At most six rounds, so a popup that keeps coming back cannot hold the test forever. A round
    // ends the walk when three seconds bring neither a popup nor music.
    for (int step = 0; step < 6; ++step) {
        if (!RunUntil([&] { return !OpenPopup().empty() || MusicStarted(); }, 3))
            break;
        // An open popup is answered even if the music has started; the music ends the walk only
        // when no popup is open.
        std::string popup = OpenPopup();
        if (popup.empty())
            break;
        order.push_back(popup);
        if (popup == "language")
            Press(Answer<LanguagePopup>("Select"));
        else if (popup == "notifications")
            Press(Answer<RequestNotificationPopup>("Answer"));
        else
            Press(Answer<RequestTrackingPopup>("Answer"));
        // Waits for the popup to close, otherwise the next round would find it still open and list
        // it twice.
        RunUntil([&] { return OpenPopup().empty(); }, 2);
    }
    return order;
}

Engine::AudioSource* GameRun::Music() {
    // Polled from the first frames on, when the sound manager may not exist yet, so each missing
    // link gives null.
    SoundManager* sound = SoundManager::Instance();
    Engine::Object* music = sound ? sound->GetObject()->Find("Music") : nullptr;
    return music ? music->GetComponent<Engine::AudioSource>() : nullptr;
}

bool GameRun::MusicStarted() {
    // A clip on the source is enough; whether it is playing is not asked.
    return Music() && Music()->Clip();
}

void GameRun::SavePng(const std::string& name) const {
    std::filesystem::create_directories(QUILLORY_SCENE_PNG_DIR);
    EXPECT_TRUE(backend.SavePng(std::string(QUILLORY_SCENE_PNG_DIR) + "/" + name + ".png"));
}

std::filesystem::path GameRun::DataFolder() const {
    return folder.Data() / "quillory";
}

std::filesystem::path GameRun::PreferenceFile() const {
    return DataFolder() / Engine::SqlitePreferenceStore::k_fileName;
}

} // namespace SceneTests
