// The loudness meter and normalisation the sound effects and music are levelled with.
#include "Media/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Quillory::ContentMedia;

namespace {

AudioClip Sine(double frequency, double amplitude, double seconds, int channels = 1) {
    AudioClip clip;
    clip.channels = channels;
    const auto frames = static_cast<std::size_t>(seconds * clip.sampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double value =
            amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / clip.sampleRate);
        for (int c = 0; c < channels; ++c) {
            clip.samples.push_back(static_cast<float>(value));
        }
    }
    return clip;
}

TEST(LoudnessTest, AReferenceToneReadsAsTheStandardSays) {
    // A 1 kHz tone at -23 dBFS on both channels reads -23 LUFS; a mono clip counts as the
    // same tone on both speakers.
    const double amplitude = std::pow(10.0, -23.0 / 20.0);
    for (int channels : {1, 2}) {
        const Loudness loudness = MeasureLoudness(Sine(1000.0, amplitude, 3.0, channels));
        EXPECT_NEAR(loudness.integratedLufs, -23.0, 0.1) << channels << " channels";
        EXPECT_NEAR(loudness.truePeakDbtp, -23.0, 0.1) << channels << " channels";
    }
}

TEST(LoudnessTest, AClipShorterThanAGatingBlockIsMeasuredAsThatBlock) {
    // 100 ms of tone in a 400 ms block carries a quarter of the held tone's energy: 6 dB less.
    const double held = MeasureLoudness(Sine(1000.0, 0.1, 2.0)).integratedLufs;
    const double shortTone = MeasureLoudness(Sine(1000.0, 0.1, 0.1)).integratedLufs;
    EXPECT_NEAR(shortTone, held + 10.0 * std::log10(0.25), 0.3);
    AudioClip silence;
    silence.samples.assign(4410, 0.0f);
    EXPECT_TRUE(std::isinf(MeasureLoudness(silence).integratedLufs));
}

TEST(LoudnessTest, NormalizingReachesTheTargetUnlessThePeakWouldPassTheCeiling) {
    AudioClip quiet = Sine(440.0, 0.01, 1.0);
    const double gain = NormalizeLoudness(quiet, -16.0, -1.0);
    EXPECT_GT(gain, 20.0);
    EXPECT_NEAR(MeasureLoudness(quiet).integratedLufs, -16.0, 0.05);

    // A sparse train of single-sample ticks is all peak and little loudness.
    AudioClip ticks;
    ticks.samples.assign(44100, 0.0f);
    for (std::size_t i = 0; i < ticks.samples.size(); i += 4410) {
        ticks.samples[i] = 0.05f;
    }
    NormalizeLoudness(ticks, -16.0, -1.0);
    const Loudness limited = MeasureLoudness(ticks);
    EXPECT_NEAR(limited.truePeakDbtp, -1.0, 0.05);
    EXPECT_LT(limited.integratedLufs, -20.0);

    AudioClip silence;
    silence.samples.assign(44100, 0.0f);
    EXPECT_EQ(NormalizeLoudness(silence, -16.0, -1.0), 0.0);
}

} // namespace
