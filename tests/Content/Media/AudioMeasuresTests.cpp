// The measures the audio is judged by must themselves tell a fault from a sound clip.
#include "Media/AudioMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Quillory::ContentMedia;

namespace {

// Stereo sum of sines; frequencies and amplitudes in pairs.
AudioClip Tones(std::initializer_list<std::pair<double, double>> tones, std::size_t frames) {
    AudioClip clip;
    clip.channels = 2;
    for (std::size_t i = 0; i < frames; ++i) {
        double value = 0.0;
        for (const auto& [frequency, amplitude] : tones) {
            value += amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / clip.sampleRate);
        }
        clip.samples.push_back(static_cast<float>(value));
        clip.samples.push_back(static_cast<float>(value));
    }
    return clip;
}

TEST(AudioMeasuresTest, TheHighBandShareIsTheEnergyOfTheHighTonesOverAll) {
    // A high tone 20 dB below a low one holds about 1 % of the energy.
    const AudioClip mixed = Tones({{1000.0, 1.0}, {15000.0, 0.1}}, 44100);
    EXPECT_NEAR(HighBandShareDb(mixed, 12000.0), -20.0, 0.3);
    EXPECT_LT(HighBandShareDb(Tones({{1000.0, 1.0}}, 44100), 12000.0), -60.0);
}

TEST(AudioMeasuresTest, ALoopCutMidCycleClicksAndOneOfWholeCyclesDoesNot) {
    // 441 Hz has exactly 100 frames a cycle; soft noise-free tones, so only the seam can stand out.
    const AudioClip whole = Tones({{441.0, 0.5}, {882.0, 0.2}}, 100 * 400);
    EXPECT_LT(SeamClickRatio(whole), 1.5);
    const LoopSeam seam = MeasureLoopSeam(whole, 0);
    EXPECT_LE(seam.jump, 2.0 * seam.local);

    const AudioClip cut = Tones({{441.0, 0.5}, {882.0, 0.2}}, 100 * 400 + 37);
    EXPECT_GT(SeamClickRatio(cut), 10.0);
    const LoopSeam cutSeam = MeasureLoopSeam(cut, 0);
    EXPECT_GT(cutSeam.jump, 2.0 * cutSeam.local);
}

} // namespace
