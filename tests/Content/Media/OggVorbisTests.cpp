// Ogg Vorbis encoding and decoding of whole clips.
#include "Media/OggVorbis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

using namespace Quillory::ContentMedia;

namespace {

// Builds interleaved samples, one per channel for every frame. Channel 0 peaks at 0.5 and channel
// 1 at 0.3.
AudioClip Tone(int channels, double seconds, double frequency) {
    AudioClip clip;
    clip.channels = channels;
    const auto frames = static_cast<std::size_t>(seconds * clip.sampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / clip.sampleRate;
        for (int c = 0; c < channels; ++c) {
            // Each channel a little quieter than the one before, so that a swap shows.
            clip.samples.push_back(static_cast<float>(
                (0.5 - 0.2 * c) * std::sin(2.0 * std::numbers::pi * frequency * t)));
        }
    }
    return clip;
}

// Counts sign changes as a measure of pitch: a sine changes sign twice a cycle, so 1.25 s at 440
// Hz gives about 1100. A sample of exactly zero counts as positive.
int ZeroCrossings(const AudioClip& clip, int channel) {
    int crossings = 0;
    for (std::size_t i = 1; i < clip.FrameCount(); ++i) {
        const float before = clip.samples[(i - 1) * clip.channels + channel];
        const float now = clip.samples[i * clip.channels + channel];
        crossings += (before < 0.0f) != (now < 0.0f) ? 1 : 0;
    }
    return crossings;
}

class OggRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(OggRoundTrip, KeepsTheLengthPitchAndChannelsOfAClip) {
    const int channels = GetParam();
    const AudioClip clip = Tone(channels, 1.25, 440.0);
    const AudioClip decoded = DecodeOgg(EncodeOgg(clip));
    ASSERT_EQ(decoded.channels, channels);
    EXPECT_EQ(decoded.sampleRate, 44100);
    // Compared exactly, so padding added by the codec's blocks would fail here; it must also hold
    // before the crossings are compared.
    ASSERT_EQ(decoded.FrameCount(), clip.FrameCount());
    for (int c = 0; c < channels; ++c) {
        EXPECT_NEAR(ZeroCrossings(decoded, c), ZeroCrossings(clip, c), 4) << "channel " << c;
        float peak = 0.0f;
        // Starts at the channel's own offset and steps over the others, so it sees this channel's
        // samples only.
        for (std::size_t i = c; i < decoded.samples.size(); i += channels) {
            peak = std::max(peak, std::abs(decoded.samples[i]));
        }
        // The tolerance of 0.05 is well below the 0.2 between the channels, so swapped channels
        // cannot pass.
        EXPECT_NEAR(peak, 0.5f - 0.2f * c, 0.05f) << "channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, OggRoundTrip, ::testing::Values(1, 2));

TEST(OggVorbisTest, BytesThatAreNotOggVorbisAreRefused) {
    // Opens with the Ogg page marker but is only 16 bytes long, shorter than a page header, so
    // matching the marker alone must not be enough.
    const std::vector<uint8_t> noise = {'O', 'g', 'g', 'S', 0, 2, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_THROW(DecodeOgg(noise), std::runtime_error);
    EXPECT_THROW(DecodeOgg({}), std::runtime_error);
}

TEST(OggVorbisTest, AnImpossibleLayoutOrQualityIsRefused) {
    // NaN is neither below nor above any limit, so a range check has to be written in a way that
    // rejects it too.
    for (float quality : {-0.5f, 1.5f, std::nanf("")}) {
        EXPECT_THROW(EncodeOgg(Tone(1, 0.1, 440.0), quality), std::invalid_argument) << quality;
    }
    AudioClip silent;
    silent.channels = 0;
    // A bad layout raises runtime_error, whereas a bad quality raises invalid_argument; callers
    // can tell the two apart.
    EXPECT_THROW(EncodeOgg(silent), std::runtime_error);
}

} // namespace
