/*
 * Turns a clip into the bytes of a WAV file: a 44-byte header, then the samples as they lie in the
 * clip, channels interleaved. EncodeWav works in memory through a small little-endian writer, and
 * WriteWav passes the finished bytes to the file writer.
 */
#include "Media/WavFile.h"

#include "Media/BinaryFile.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace Quillory::ContentMedia {

namespace {

class LittleEndianWriter {
public:
    explicit LittleEndianWriter(std::vector<uint8_t>& bytes) : m_bytes(bytes) {}

    void Tag(std::string_view tag) { m_bytes.insert(m_bytes.end(), tag.begin(), tag.end()); }
    void U16(uint32_t value) { Bytes(value, 2); }
    void U32(uint32_t value) { Bytes(value, 4); }

private:
    void Bytes(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            // Lowest byte first, whatever the host's byte order: U16(0x1234) appends 34, then 12.
            m_bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        }
    }

    std::vector<uint8_t>& m_bytes;
};

} // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
    constexpr uint32_t bytesPerSample = 2;
    const auto channels = static_cast<uint32_t>(clip.channels);
    const auto sampleRate = static_cast<uint32_t>(clip.sampleRate);
    const auto dataBytes = static_cast<uint32_t>(clip.FrameCount() * channels * bytesPerSample);

    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    LittleEndianWriter out(bytes);
    out.Tag("RIFF");
    // The RIFF size leaves out its own 8 bytes of tag and size: 44 - 8 = 36.
    out.U32(36 + dataBytes);
    out.Tag("WAVE");
    out.Tag("fmt ");
    out.U32(16);
    out.U16(1); // integer PCM
    out.U16(channels);
    out.U32(sampleRate);
    out.U32(sampleRate * channels * bytesPerSample);
    out.U16(channels * bytesPerSample);
    out.U16(8 * bytesPerSample);
    out.Tag("data");
    out.U32(dataBytes);
    const std::size_t count = clip.FrameCount() * channels;
    for (std::size_t i = 0; i < count; ++i) {
        // Clamping comes before the narrowing, or a sample of 1.2 would wrap to a negative value;
        // here it becomes 32767. A sample of -1 gives -32767.
        const float scaled = std::clamp(clip.samples[i] * 32767.0f, -32768.0f, 32767.0f);
        out.U16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(scaled))));
    }
    return bytes;
}

void WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    WriteBinaryFile(path, EncodeWav(clip));
}

} // namespace Quillory::ContentMedia
