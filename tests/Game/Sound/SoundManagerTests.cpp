/*
 * Checks the sound manager through the calls that reach the audio device, which a recording device
 * writes down as lines such as "effect ButtonClick" or "music Morning loop". The fixture makes one
 * manager with an effects source and a music source and keeps both for inspection. The tests cover
 * the single instance, missing clips, and the switches for sound and music, whether set in code or
 * read from the saved data.
 */
#include "Game/Sound/SoundManager.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Services/AudioDevice.h"
#include "Game/Save/SaveSystem.h"
#include "Support/RecordingAudioDevice.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvane::Quillory;
using Engine::LogLevel;

namespace {

using TestSupport::RecordingAudioDevice;

struct SoundManagerTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    std::vector<std::string> calls;
    Engine::Runtime runtime;
    Engine::LogCapture log;
    SoundManager* manager = nullptr;
    SoundManager::Parts sources; // what the manager plays on

    SoundManagerTest() {
        Engine::AudioDevice::Install(std::make_unique<RecordingAudioDevice>(calls));
        // The app's save data is shared through SaveSystem, so it is unloaded before and after
        // each test; otherwise switches set in one test could reach the next.
        SaveSystem::UnloadApp();
        // ButtonClick is the only effect with a file, which makes Note the missing one.
        folder.WriteAsset("Sounds/ButtonClick.wav", "click");
        manager = MakeManager("Sound", sources);
    }
    ~SoundManagerTest() override { SaveSystem::UnloadApp(); }

    // A manager on an object of its own, with the two sources it plays on.
    static SoundManager* MakeManager(const char* name, SoundManager::Parts& made) {
        Engine::ConstructionBatch batch;
        auto* object = Engine::Object::Create(name);
        // The sources are handed back through the parameter, so the caller can look at the ones
        // its manager plays on.
        made = {.soundSource = object->AddComponent<Engine::AudioSource>(),
                .musicSource = object->AddComponent<Engine::AudioSource>()};
        return object->AddComponent<SoundManager>(made);
    }
    std::shared_ptr<Engine::AudioClip> Clip(const char* name) {
        // One byte is content enough, as the tests look only at the clip's name.
        return std::make_shared<Engine::AudioClip>(name, std::vector<std::uint8_t>{1});
    }
    using Calls = std::vector<std::string>;
};

} // namespace

TEST_F(SoundManagerTest, TheFirstManagerSurvivesScenesAndALaterOneDestroysItself) {
    // The scene builds nothing, so a manager found after loading it can only be the one from
    // before.
    runtime.Scenes().Register("Game", [] {});
    EXPECT_EQ(SoundManager::Instance(), manager);
    runtime.Scenes().LoadScene("Game");
    SoundManager::Parts second;
    MakeManager("Second sound", second);
    runtime.Step(0.1);
    EXPECT_EQ(SoundManager::Instance(), manager);
    EXPECT_EQ(Engine::Scene::FindAll<SoundManager>(), std::vector<SoundManager*>{manager});
}

TEST_F(SoundManagerTest, EffectsPlayOnceEachAndAMissingClipWarnsEveryTimeButIsLookedUpOnce) {
    manager->PlaySound(SoundId::ButtonClick);
    manager->PlaySound(SoundId::ButtonClick);
    EXPECT_EQ(calls, (Calls{"effect ButtonClick", "effect ButtonClick"}));

    manager->PlaySound(SoundId::Note, manager);
    // The failed lookup is remembered: even with the file now in place the second call finds no
    // clip and warns again.
    folder.WriteAsset("Sounds/Note.wav", "arrives too late for this run");
    manager->PlaySound(SoundId::Note, manager);
    EXPECT_EQ(calls.size(), 2u);
    // This has to stop the test on failure, as the next lines read the first entry.
    ASSERT_EQ(log.Count(LogLevel::Warning, "Note: missing audio"), 2);
    EXPECT_EQ(log.Entries(LogLevel::Warning)[0].message, "Note: missing audio");
    // The context passed was the manager, and the log names it by its object, "Sound".
    EXPECT_EQ(log.Entries(LogLevel::Warning)[0].contextName, "Sound");
}

TEST_F(SoundManagerTest, MusicSwitchedOffAndOnRestartsTheClip) {
    manager->PlayMusic(Clip("Morning"), true);
    manager->SetMusicActive(false);
    manager->SetMusicActive(true);
    // Switching off adds no call of its own; switching on plays the remembered clip again with its
    // loop setting.
    EXPECT_EQ(calls, (Calls{"music Morning loop", "music Morning loop"}));

    manager->SetMusicActive(false);
    manager->PlayMusic(Clip("Evening"), false); // chosen while off: not heard yet
    EXPECT_EQ(calls.size(), 2u);
    manager->SetMusicActive(true);
    // The clip chosen while music was off replaces "Morning", and its loop setting with it, so the
    // line has no "loop".
    EXPECT_EQ(calls.back(), "music Evening");
    EXPECT_FALSE(sources.musicSource->Mute());
}

TEST_F(SoundManagerTest, StartAppliesTheSavedSwitches) {
    // This is a reference to the shared data, so the switches count without saving. They must be
    // set before the first frame, in which the manager applies them.
    AppSaveData& app = SaveSystem::LoadApp();
    app.SoundOn = false;
    app.MusicOn = false;
    runtime.Step(0.1);
    EXPECT_FALSE(sources.soundSource->Enabled());
    EXPECT_TRUE(sources.soundSource->Mute());
    EXPECT_FALSE(sources.musicSource->Enabled());
    manager->PlaySound(SoundId::ButtonClick);
    EXPECT_TRUE(calls.empty());

    // No frame is needed here: the switch works at once, for the very next effect.
    manager->SetSoundActive(true);
    manager->PlaySound(SoundId::ButtonClick);
    EXPECT_EQ(calls, Calls{"effect ButtonClick"});
}
