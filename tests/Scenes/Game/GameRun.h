#pragma once
// The whole game started as a player starts it, through the frame loop: the loading scene, the
// game scene with its start-up popups, the main menu. A test starts it as often as it likes on
// the same data folder, at the local time it chooses, and sees what the player was shown on the
// way: the popups in their order and every toast.
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/AudioSource.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/UI/UISystem.h"
#include "Support/FakeDesktop.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SceneTests {

class GameRun : public ::testing::Test {
protected:
    static constexpr double k_frame = 0.1;

    GameRun();
    ~GameRun() override;

    // Starts the game as a player does, the clock at now; a game still running is quit first.
    // A drawn run draws every frame into a headless 1080 × 1920 frame, for SavePng.
    void Launch(Engine::LocalDateTime now, bool drawn = false);
    // Ends the run as closing the window does: nothing of it stays in memory.
    void Quit();
    // Launches, reaches the game scene and answers every popup until the menu's music plays;
    // PopupsAsked() lists them.
    void LaunchToTheMenu(Engine::LocalDateTime now, bool drawn = false);
    const std::vector<std::string>& PopupsAsked() const { return m_popups; }

    // Frames until the condition holds; false when it did not within the seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    void Run(double seconds);
    std::string ActiveScene() const;
    // A press and release at the centre of the object as drawn, then a frame.
    void Press(Engine::Object* object);

    // The start-up popup that is open ("language", "tracking", "notifications"), or "".
    std::string OpenPopup() const;
    // Walks to the main menu, answering every popup that opens; the popups in their order.
    std::vector<std::string> AnswerPopupsUntilTheMenu();
    // The music source of the sound manager the loading scene made.
    static Engine::AudioSource* Music();
    static bool MusicStarted();
    // Writes the last frame of a drawn run to scene-png/<name>.png in the build folder.
    void SavePng(const std::string& name) const;
    // Every message the toast showed since the last launch, in order.
    const std::vector<std::string>& Toasts() const { return m_toasts; }

    // The game's own data folder and the preference store in it.
    std::filesystem::path DataFolder() const;
    std::filesystem::path PreferenceFile() const;

    ServiceTests::ServiceTestFolder folder;
    TestSupport::FakeNotificationFacility facility;
    Engine::HeadlessBackend backend{1080, 1920};
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::UISystem> ui;
    double elapsed = 0;

private:
    void Step();

    std::vector<std::string> m_popups;
    std::vector<std::string> m_toasts;
    bool m_toastShown = false;
};

} // namespace SceneTests
