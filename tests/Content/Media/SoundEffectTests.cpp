// The synthesised sound effects: names the game loads, clean edges, loudness and timbre.
#include "Media/AudioMeasures.h"
#include "Media/Loudness.h"

#include "Media/SoundEffect.h"
#include "Media/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace Quillory::ContentMedia;

namespace {

uint32_t ReadU32(const std::vector<uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<uint32_t>(bytes[at + 3]) << 24;
}

uint16_t ReadU16(const std::vector<uint8_t>& bytes, std::size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

int16_t WavSample(const std::vector<uint8_t>& bytes, std::size_t index) {
    return static_cast<int16_t>(ReadU16(bytes, 44 + 2 * index));
}

TEST(SoundEffectTest, EveryEffectOfTheGameHasItsResourceName) {
    const std::vector<std::string> expected = {"ButtonClick", "CollectCoin", "Hint", "CorrectWord",
                                               "Victory",     "Wind",        "Note"};
    std::vector<std::string> names;
    for (SoundEffect effect : AllSoundEffects()) {
        names.emplace_back(SoundEffectName(effect));
    }
    EXPECT_EQ(names, expected);
}

class EachSoundEffect : public ::testing::TestWithParam<SoundEffect> {};

TEST_P(EachSoundEffect, IsAShortMonoWavAtTheCommonLoudness) {
    const AudioClip clip = SynthesizeSoundEffect(GetParam());
    ASSERT_EQ(clip.channels, 1);
    ASSERT_EQ(clip.sampleRate, 44100);
    EXPECT_GT(clip.DurationSeconds(), 0.05);
    EXPECT_LT(clip.DurationSeconds(), 3.5);

    const std::vector<uint8_t> wav = EncodeWav(clip);
    ASSERT_EQ(wav.size(), 44 + 2 * clip.FrameCount());
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(ReadU32(wav, 4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(ReadU32(wav, 16), 16u);    // size of the format chunk
    EXPECT_EQ(ReadU16(wav, 20), 1);      // integer PCM
    EXPECT_EQ(ReadU16(wav, 22), 1);      // mono
    EXPECT_EQ(ReadU32(wav, 24), 44100u); // frames per second
    EXPECT_EQ(ReadU32(wav, 28), 88200u); // bytes per second
    EXPECT_EQ(ReadU16(wav, 32), 2);      // bytes per frame
    EXPECT_EQ(ReadU16(wav, 34), 16);     // bits per sample
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(ReadU32(wav, 40), 2 * clip.FrameCount());
    // What ships is measured: the 16-bit samples of the file.
    AudioClip shipped;
    for (std::size_t i = 0; i < clip.FrameCount(); ++i) {
        shipped.samples.push_back(static_cast<float>(WavSample(wav, i)) / 32768.0f);
    }
    const Loudness loudness = MeasureLoudness(shipped);
    EXPECT_NEAR(loudness.integratedLufs, k_soundEffectLoudnessLufs, 0.3);
    EXPECT_LE(loudness.truePeakDbtp, k_soundEffectCeilingDbtp + 0.05);
}

TEST_P(EachSoundEffect, StartsAndEndsInSilenceWithoutAClick) {
    const AudioClip clip = SynthesizeSoundEffect(GetParam());
    const std::vector<uint8_t> wav = EncodeWav(clip);
    const std::size_t frames = clip.FrameCount();
    EXPECT_EQ(WavSample(wav, 0), 0);
    EXPECT_EQ(WavSample(wav, frames - 1), 0);
    // The fades are smooth: the outermost ten frames stay close to silence.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_LT(std::abs(clip.samples[i]), 0.03f) << "frame " << i;
        EXPECT_LT(std::abs(clip.samples[frames - 1 - i]), 0.03f) << "frame " << frames - 1 - i;
    }
}

TEST_P(EachSoundEffect, IsSoftRatherThanHarsh) {
    const AudioClip clip = SynthesizeSoundEffect(GetParam());
    // A gentle effect keeps its energy in the lower few kilohertz; hiss, aliasing or an
    // over-bright FM index would push the mean frequency far higher, and put energy in the top
    // octaves that small speakers make shrill.
    EXPECT_LT(EffectiveFrequency(clip, 0), 3500.0);
    EXPECT_LT(HighBandShareDb(clip, 12000.0), -55.0);
}

TEST_P(EachSoundEffect, SynthesisIsReproducible) {
    EXPECT_EQ(SynthesizeSoundEffect(GetParam()).samples, SynthesizeSoundEffect(GetParam()).samples);
}

INSTANTIATE_TEST_SUITE_P(SoundEffects, EachSoundEffect, ::testing::ValuesIn(AllSoundEffects()),
                         [](const auto& info) { return std::string(SoundEffectName(info.param)); });

} // namespace
