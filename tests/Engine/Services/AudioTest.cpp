/*
 * Plays generated tones through the SDL audio device and checks what sounds, both by what the
 * sources report and by SDL_mixer's own state. A source's clip plays as the mixer's single music
 * stream, while one-shots each take a channel, so the tests ask for the music volume or the
 * playing channels accordingly. The device must be installed before a source plays. Playback runs
 * in real time: tests that wait for an end use short clips, and the others use clips of two
 * seconds that outlast their checks.
 */
#include "Engine/Services/AudioSource.h"
#include "Engine/Services/Desktop/SdlAudioDevice.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

using Engine::AudioClip;
using Engine::AudioSource;

// A mono 16-bit WAV of a quiet tone.
std::shared_ptr<AudioClip> Tone(const std::string& name, int milliseconds) {
    constexpr int rate = 22050;
    // For 60 milliseconds this gives 1323 samples. The product is an int, which holds for clips of
    // up to about 97 seconds.
    int samples = rate * milliseconds / 1000;
    std::vector<std::uint8_t> wav;
    // Appends the low bytes of the value, lowest first, as WAV requires: 22050 in four bytes
    // becomes 22 56 00 00 in hexadecimal.
    auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(std::uint8_t(value >> (8 * i)));
    };
    // Takes exactly four characters, without the terminating zero.
    auto tag = [&wav](const char* text) { wav.insert(wav.end(), text, text + 4); };
    tag("RIFF");
    // The size leaves out the first eight bytes of the file: the 44 header bytes less 8, plus two
    // for each sample.
    put(36 + samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    // Bytes per second, followed by bytes per sample frame and bits per sample. All three must
    // change together with the sample format.
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(samples * 2, 4);
    // A step of 0.1 radians at this rate is a tone of about 351 Hz. The casts keep the bit pattern
    // of negative samples, so that put writes them as two's complement.
    for (int i = 0; i < samples; ++i)
        put(std::uint16_t(std::int16_t(2000 * std::sin(i * 0.1))), 2);
    return std::make_shared<AudioClip>(name, std::move(wav));
}

// Waits in real time for the mixer, which plays on its own thread.
bool Eventually(const std::function<bool()>& condition) {
    // Allows at least three seconds, but returns as soon as the condition holds. The check after
    // the loop covers the last sleep.
    for (int i = 0; i < 300; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto device = std::make_unique<Engine::SdlAudioDevice>();
        ASSERT_TRUE(device->IsOpen()) << "the dummy audio driver should open";
        Engine::AudioDevice::Install(std::move(device));
    }
    AudioSource* NewSource(const char* name) {
        return Engine::Object::Create(name)->AddComponent<AudioSource>();
    }

    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
};

TEST_F(AudioTest, MusicLoopsUntilStoppedAndPlainMusicEnds) {
    AudioSource* music = NewSource("Music");
    music->SetClip(Tone("Theme", 60));
    music->SetLoop(true);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    // Five times the clip's length, so only a repeated clip can still be playing.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(music->IsPlaying()) << "a looping clip goes on after its end";
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());

    music->SetLoop(false);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(Eventually([&] { return !music->IsPlaying(); }));
}

TEST_F(AudioTest, OneShotsOverlapAndStopTogether) {
    AudioSource* effects = NewSource("Effects");
    auto click = Tone("ButtonClick", 2000);
    for (int i = 0; i < 20; ++i) // more than the mixer's first channels
        effects->PlayOneShot(click);
    // An argument of -1 counts all playing channels. The clips last long enough that the first
    // still sounds when the twentieth starts.
    EXPECT_EQ(Mix_Playing(-1), 20);
    EXPECT_TRUE(effects->IsPlaying());

    AudioSource* other = NewSource("Other");
    other->PlayOneShot(click);
    effects->Stop();
    EXPECT_FALSE(effects->IsPlaying());
    EXPECT_TRUE(other->IsPlaying()) << "stopping one source leaves the others";
}

TEST_F(AudioTest, MutedSourcesPlaySilently) {
    AudioSource* music = NewSource("Music");
    music->SetClip(Tone("Theme", 2000));
    music->SetLoop(true);
    music->SetMute(true);
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    // A volume of -1 only asks for the current volume and changes nothing.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    music->SetMute(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    AudioSource* effects = NewSource("Effects");
    effects->SetMute(true);
    effects->PlayOneShot(Tone("Hint", 2000));
    ASSERT_EQ(Mix_Playing(-1), 1);
    int channel = 0;
    // The mixer chooses the channel, so it is searched for. The assertion above guarantees that
    // one is playing, without which the loop would not end.
    while (!Mix_Playing(channel))
        ++channel;
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
}

TEST_F(AudioTest, OnlyEnabledActiveSourcesPlay) {
    AudioSource* music = NewSource("Music");
    music->SetClip(Tone("Theme", 2000));
    music->SetEnabled(false);
    music->Play();
    music->PlayOneShot(Tone("Note", 2000));
    EXPECT_FALSE(music->IsPlaying());

    music->SetEnabled(true);
    music->Play();
    music->PlayOneShot(Tone("Note", 2000));
    EXPECT_TRUE(music->IsPlaying());
    music->GetObject()->SetActive(false);
    EXPECT_FALSE(music->IsPlaying()) << "deactivation stops the sounds";
    // Counts the channels as well, so the one-shot must have stopped along with the music.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, AnotherSourcesMusicReplacesTheFirst) {
    AudioSource* first = NewSource("First");
    AudioSource* second = NewSource("Second");
    first->SetClip(Tone("One", 2000));
    second->SetClip(Tone("Two", 2000));
    first->Play();
    second->Play();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    first->Stop();
    EXPECT_TRUE(second->IsPlaying()) << "a source stops only its own music";
}

TEST_F(AudioTest, UndecodableClipsAreReportedAndSkipped) {
    AudioSource* source = NewSource("Source");
    Engine::LogCapture log;
    auto broken = std::make_shared<AudioClip>("Broken", std::vector<std::uint8_t>{1, 2, 3});
    source->PlayOneShot(broken);
    source->SetClip(broken);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // One warning for the one-shot and one for the music.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Broken"), 2);
}

TEST_F(AudioTest, AClipDroppedWhilePlayingPlaysToTheEnd) {
    AudioSource* effects = NewSource("Effects");
    // The test keeps no reference to either clip, so whatever plays them has to keep their data
    // alive.
    effects->PlayOneShot(Tone("Wind", 300));
    effects->PlayOneShot(Tone("Victory", 2000)); // frees nothing still playing
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_TRUE(Eventually([] { return Mix_Playing(-1) == 1; }));
}

} // namespace
