/*
 * Checks when a button makes its click sound, by counting the effects that reach the audio device.
 * The fixture installs a counting device, sets up a sound manager and builds buttons with either
 * mode. Pointer events are passed straight to the button, and time moves only in Run, so the pause
 * between sounds can be measured exactly.
 */
#include "Game/Sound/PlaySoundOnButton.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Services/AudioDevice.h"
#include "Game/Save/SaveSystem.h"
#include "Game/Sound/SoundManager.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

using namespace Halvane::Quillory;

namespace {

// Counts the effects played.
class CountingAudioDevice : public Engine::AudioDevice {
public:
    // The device is handed over on installation, so it counts in the fixture's own number, which a
    // test can still read and set back to 0.
    explicit CountingAudioDevice(int& effects) : m_effects(effects) {}
    void PlayOneShot(SourceId, std::shared_ptr<const Engine::AudioClip>, bool) override {
        ++m_effects;
    }
    void PlayStream(SourceId, std::shared_ptr<const Engine::AudioClip>, bool, bool) override {}
    void Stop(SourceId) override {}
    void SetMuted(SourceId, bool) override {}
    bool IsPlaying(SourceId) const override { return false; }

private:
    int& m_effects;
};

struct PlaySoundOnButtonTest : ::testing::Test {
    ServiceTests::ServiceTestFolder folder;
    int effects = 0;
    Engine::Runtime runtime;
    Engine::PointerEventData pointer;

    PlaySoundOnButtonTest() {
        Engine::AudioDevice::Install(std::make_unique<CountingAudioDevice>(effects));
        folder.WriteAsset("Sounds/ButtonClick.wav", "click");
        SaveSystem::UnloadApp();
        Engine::ConstructionBatch batch;
        auto* sound = Engine::Object::Create("Sound");
        // Only effects are played in these tests, so the manager gets no music source.
        sound->AddComponent<SoundManager>(SoundManager::Parts{
            .soundSource = sound->AddComponent<Engine::AudioSource>(), .musicSource = {}});
    }
    ~PlaySoundOnButtonTest() override { SaveSystem::UnloadApp(); }

    Engine::Button* MakeButton(MethodCall methodCall) {
        Engine::ConstructionBatch batch;
        auto* object = Engine::Object::Create("Button");
        auto* button = object->AddComponent<Engine::Button>();
        // The mode is set after AddComponent returns, so the component can't rely on it in its
        // constructor.
        object->AddComponent<PlaySoundOnButton>()->methodCall = methodCall;
        return button;
    }
    void Tap(Engine::Button* button) {
        button->OnPointerDown(pointer);
        button->OnPointerUp(pointer);
        button->OnPointerClick(pointer);
    }
    void Run(double seconds) {
        // The 0.5 rounds to the nearest frame: 0.15 / 0.05 comes out just below 3 in floating
        // point, and plain truncation would run 2 frames instead of 3.
        for (int i = 0; i < int(seconds / 0.05 + 0.5); ++i)
            runtime.Step(0.05);
    }
};

} // namespace

TEST_F(PlaySoundOnButtonTest, PlaysOnTheChosenMomentAtMostOncePerPause) {
    for (MethodCall mode : {MethodCall::OnDown, MethodCall::OnClick}) {
        effects = 0;
        // The pause belongs to the button: the second mode's new button sounds at once, though no
        // time has passed since the last sound of the first one.
        Engine::Button* button = MakeButton(mode);
        button->OnPointerDown(pointer);
        EXPECT_EQ(effects, mode == MethodCall::OnDown ? 1 : 0);
        button->OnPointerUp(pointer);
        button->OnPointerClick(pointer);
        EXPECT_EQ(effects, 1);

        Run(0.15);
        Tap(button);
        EXPECT_EQ(effects, 1) << "within 0.2 s of the last sound";
        // This makes 0.2 s since the sound. The silent tap at 0.15 s must not have started the
        // pause again, or this tap would be silent too.
        Run(0.05);
        Tap(button);
        EXPECT_EQ(effects, 2);
    }
}

TEST_F(PlaySoundOnButtonTest, ANonInteractableButtonIsSilentAndReenablingEndsThePause) {
    Engine::Button* button = MakeButton(MethodCall::OnClick);
    button->SetInteractable(false);
    Tap(button);
    EXPECT_EQ(effects, 0);

    button->SetInteractable(true);
    // It sounds without any wait, so the tap on the non-interactable button started no pause.
    Tap(button);
    // No frame runs between the two taps, so only switching the object off and on can let the
    // second one sound.
    button->GetObject()->SetActive(false);
    button->GetObject()->SetActive(true);
    Tap(button);
    EXPECT_EQ(effects, 2);
}
