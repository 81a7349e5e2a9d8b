// 16-bit PCM WAV encoding: rounding, clipping, interleaving and the stereo header.
#include "Media/BinaryFile.h"
#include "Media/WavFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Quillory::ContentMedia;

namespace {

// Samples follow the 44 header bytes, two bytes each with the low byte first. The index counts
// samples, not frames, and is not checked. The cast restores the sign: bytes 0x01 and 0x80 make
// 32769, which becomes -32767.
int16_t SampleAt(const std::vector<uint8_t>& wav, std::size_t index) {
    return static_cast<int16_t>(wav[44 + 2 * index] | wav[45 + 2 * index] << 8);
}

TEST(WavFileTest, SamplesAreRoundedAndClippedToSixteenBits) {
    struct Case {
        float sample;
        int16_t expected;
    };
    // Samples are scaled by 32767 and halves round away from zero: 0.5 gives 16383.5 and so 16384.
    // Full scale is therefore -32767 on the negative side, and only clipping, as for -3.0, reaches
    // -32768.
    const Case cases[] = {
        {0.0f, 0},     {0.5f, 16384},   {-0.5f, -16384},   {1.0f, 32767},     {-1.0f, -32767},
        {1.7f, 32767}, {-3.0f, -32768}, {1.0f / 32767, 1}, {0.4f / 32767, 0}, {-0.6f / 32767, -1},
    };
    AudioClip clip;
    for (const Case& c : cases) {
        clip.samples.push_back(c.sample);
    }
    const std::vector<uint8_t> wav = EncodeWav(clip);
    // Ten mono samples make 64 bytes; a shorter result must stop the test before SampleAt reads
    // past its end.
    ASSERT_EQ(wav.size(), 44 + 2 * std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(SampleAt(wav, i), cases[i].expected) << "sample " << cases[i].sample;
    }
}

TEST(WavFileTest, StereoKeepsItsInterleavingAndFrameSizes) {
    AudioClip clip;
    clip.channels = 2;
    clip.sampleRate = 22050;
    // Three frames of left and right in turn: six samples of two bytes are the 12 data bytes, and
    // one frame takes 4.
    clip.samples = {0.25f, -0.25f, 0.5f, -0.5f, 0.75f, -0.75f};
    const std::vector<uint8_t> wav = EncodeWav(clip);
    EXPECT_EQ(wav[22], 2);                                        // channels
    EXPECT_EQ(wav[24] | wav[25] << 8, 22050);                     // frames per second
    // The rate of 88200 fits in three bytes, so the fourth is not read.
    EXPECT_EQ(wav[28] | wav[29] << 8 | wav[30] << 16, 22050 * 4); // bytes per second
    EXPECT_EQ(wav[32], 4);                                        // bytes per frame
    EXPECT_EQ(wav[40], 12);                                       // data bytes
    EXPECT_EQ(SampleAt(wav, 0), 8192);
    EXPECT_EQ(SampleAt(wav, 1), -8192);
    // The right channel of the third frame: -0.75 * 32767 is -24575.25, which rounds to -24575.
    EXPECT_EQ(SampleAt(wav, 5), -24575);
}

TEST(WavFileTest, WritingCreatesTheFoldersOnTheWay) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("quillory-wav-" + std::to_string(::getpid()));
    // Leftovers of an earlier run would hide a writer that fails to create the folders.
    std::filesystem::remove_all(folder);
    AudioClip clip;
    clip.samples = {0.0f, 0.5f, 0.0f};
    const auto path = folder / "Sounds" / "Note.wav";
    WriteWav(path, clip);
    EXPECT_EQ(ReadBinaryFile(path), EncodeWav(clip));
    std::filesystem::remove_all(folder);
}

} // namespace
