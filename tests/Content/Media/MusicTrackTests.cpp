// The background music: seamless loops of the right length and loudness that survive Vorbis
// encoding.
#include "Media/AudioMeasures.h"
#include "Media/Loudness.h"

#include "Media/MusicTrack.h"
#include "Media/OggVorbis.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

using namespace Quillory::ContentMedia;

namespace {

TEST(MusicTrackTest, ThereAreAtLeastFiveDistinctlyNamedTracks) {
    std::set<std::string> names;
    for (int i = 0; i < MusicTrackCount(); ++i) {
        names.emplace(MusicTrackName(i));
    }
    EXPECT_GE(MusicTrackCount(), 5);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(MusicTrackCount()));
    EXPECT_EQ(names.count(""), 0u);
}

TEST(MusicTrackTest, AnIndexOutsideTheListIsRefused) {
    EXPECT_THROW(MusicTrackName(-1), std::out_of_range);
    EXPECT_THROW(MusicTrackName(MusicTrackCount()), std::out_of_range);
    EXPECT_THROW(SynthesizeMusicTrack(MusicTrackCount()), std::out_of_range);
}

class EachMusicTrack : public ::testing::TestWithParam<int> {
protected:
    static void ExpectSeamless(const AudioClip& clip, double slack) {
        for (int channel = 0; channel < clip.channels; ++channel) {
            const LoopSeam seam = MeasureLoopSeam(clip, channel);
            // Across the seam the wave moves no more than it does on either side of it.
            EXPECT_LE(seam.jump, 2.0 * seam.local + slack) << "channel " << channel;
        }
        // And the highs there are no stronger than the music's own elsewhere: no click.
        EXPECT_LT(SeamClickRatio(clip), 1.5);
    }
};

TEST_P(EachMusicTrack, IsAGentleStereoLoopOfTwoMinutesAtTheCommonLoudness) {
    const AudioClip clip = SynthesizeMusicTrack(GetParam());
    ASSERT_EQ(clip.channels, 2);
    ASSERT_EQ(clip.sampleRate, 44100);
    EXPECT_GE(clip.DurationSeconds(), 120.0);
    EXPECT_LE(clip.DurationSeconds(), 150.0);
    const Loudness loudness = MeasureLoudness(clip);
    EXPECT_NEAR(loudness.integratedLufs, k_musicLoudnessLufs, 0.1);
    EXPECT_LE(loudness.truePeakDbtp, k_musicCeilingDbtp + 0.05);
    for (int channel = 0; channel < 2; ++channel) {
        EXPECT_LT(EffectiveFrequency(clip, channel), 2000.0) << "channel " << channel;
    }
    ExpectSeamless(clip, 0.002);
}

TEST_P(EachMusicTrack, EncodesToACompactOggOfExactlyTheSameLength) {
    const AudioClip clip = SynthesizeMusicTrack(GetParam());
    const std::vector<uint8_t> ogg = EncodeOgg(clip);
    EXPECT_LT(ogg.size(), 1024u * 1024u) << "the whole set of tracks should stay a few megabytes";

    const AudioClip decoded = DecodeOgg(ogg);
    ASSERT_EQ(decoded.channels, 2);
    EXPECT_EQ(decoded.sampleRate, 44100);
    ASSERT_EQ(decoded.FrameCount(), clip.FrameCount());
    // Lossy, but the same music: what the codec changes is small next to the music itself.
    double error = 0.0;
    double signal = 0.0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const double difference = decoded.samples[i] - clip.samples[i];
        error += difference * difference;
        signal += static_cast<double>(clip.samples[i]) * clip.samples[i];
    }
    EXPECT_LT(error, 0.1 * signal);
    EXPECT_NEAR(MeasureLoudness(decoded).integratedLufs, k_musicLoudnessLufs, 0.3);
    ExpectSeamless(decoded, 0.01);
}

INSTANTIATE_TEST_SUITE_P(MusicTracks, EachMusicTrack, ::testing::Range(0, MusicTrackCount()),
                         [](const auto& info) { return std::string(MusicTrackName(info.param)); });

} // namespace
