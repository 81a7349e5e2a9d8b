/*
 * Turns interleaved float clips into Ogg Vorbis bytes and back, wholly in memory. For encoding,
 * the clip goes into libvorbis in chunks; blocks become packets, packets are gathered into Ogg
 * pages, and the pages are appended to one byte vector. The header packets have to go in first and
 * the end of the stream has to be signalled last, or the final pages would stay behind in libogg.
 * Decoding runs the other way: libvorbisfile pulls bytes from a span through callbacks, and the
 * planar floats it returns are interleaved again.
 */
#include "Media/OggVorbis.h"

#include "Media/BinaryFile.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Quillory::ContentMedia {

namespace {

// Every libvorbis and libogg state of one encoding, cleared in reverse order of set-up.
class VorbisEncoder {
public:
    // Only the channel count and rate of the clip matter here; its samples go in with Encode. The
    // output vector is held by reference and must outlive the encoder.
    VorbisEncoder(const AudioClip& clip, float quality, std::vector<uint8_t>& output)
        : m_output(output) {
        vorbis_info_init(&m_info);
        vorbis_comment_init(&m_comment);
        if (vorbis_encode_init_vbr(&m_info, clip.channels, clip.sampleRate, quality) != 0) {
            // A constructor that throws does not run its destructor, so what is set up so far is
            // cleared by hand.
            vorbis_comment_clear(&m_comment);
            vorbis_info_clear(&m_info);
            throw std::runtime_error(
                "the Vorbis encoder rejects this channel count, rate or quality");
        }
        vorbis_analysis_init(&m_dsp, &m_info);
        vorbis_block_init(&m_dsp, &m_block);
        // A fixed stream serial keeps the output byte-for-byte reproducible.
        ogg_stream_init(&m_stream, 0x51554C4C);
    }

    ~VorbisEncoder() {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_dsp);
        vorbis_comment_clear(&m_comment);
        vorbis_info_clear(&m_info);
    }

    // A copy would share the library's allocations and clear them a second time.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    // Good for one call per encoder, because it ends the stream.
    void Encode(const AudioClip& clip) {
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&m_dsp, &m_comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&m_stream, &identification);
        ogg_stream_packetin(&m_stream, &comments);
        ogg_stream_packetin(&m_stream, &codebooks);
        // The headers sit on pages of their own, as decoders expect.
        ogg_page page;
        while (ogg_stream_flush(&m_stream, &page) != 0) {
            Append(page);
        }

        constexpr std::size_t chunkFrames = 4096;
        const std::size_t frames = clip.FrameCount();
        const auto channels = static_cast<std::size_t>(clip.channels);
        for (std::size_t start = 0; start < frames; start += chunkFrames) {
            const std::size_t count = std::min(chunkFrames, frames - start);
            // libvorbis lends one array per channel, so the interleaved samples are split: in
            // stereo, frame 5 of the first chunk comes from samples[10] and samples[11].
            float** buffer = vorbis_analysis_buffer(&m_dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) {
                for (std::size_t c = 0; c < channels; ++c) {
                    buffer[c][i] = clip.samples[(start + i) * channels + c];
                }
            }
            vorbis_analysis_wrote(&m_dsp, static_cast<int>(count));
            Drain();
        }
        // Without this call the last samples would be held back waiting for more input, and no
        // packet would carry the end-of-stream mark that Drain checks.
        vorbis_analysis_wrote(&m_dsp, 0); // end of stream
        Drain();
    }

private:
    // Moves on whatever is ready. One chunk may yield no block at all, as libvorbis looks ahead
    // before it settles a block's size.
    void Drain() {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
            // With no packet given, the result goes through the bitrate manager, from which the
            // inner loop fetches it.
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            while (vorbis_bitrate_flushpacket(&m_dsp, &packet) == 1) {
                ogg_stream_packetin(&m_stream, &packet);
                while (ogg_stream_pageout(&m_stream, &page) != 0) {
                    Append(page);
                }
            }
        }
        // Until the last packet is in, a part-filled page waits for more data; flushing it early
        // would cut the stream into many small pages.
        if (ogg_stream_eos(&m_stream) == 0) {
            return;
        }
        while (ogg_stream_flush(&m_stream, &page) != 0) {
            Append(page);
        }
    }

    void Append(const ogg_page& page) {
        m_output.insert(m_output.end(), page.header, page.header + page.header_len);
        m_output.insert(m_output.end(), page.body, page.body + page.body_len);
    }

    std::vector<uint8_t>& m_output;
    vorbis_info m_info{};
    vorbis_comment m_comment{};
    vorbis_dsp_state m_dsp{};
    vorbis_block m_block{};
    ogg_stream_state m_stream{};
};

// libvorbisfile reads through these callbacks from a byte span instead of a file.
struct MemorySource {
    std::span<const uint8_t> bytes;
    // Stays within 0 .. bytes.size(), so the subtraction in ReadMemory cannot wrap.
    std::size_t position = 0;
};

// Works like fread: returns the number of whole items, and 0 at the end of the bytes.
std::size_t ReadMemory(void* destination, std::size_t size, std::size_t count, void* source) {
    auto& memory = *static_cast<MemorySource*>(source);
    const std::size_t wanted = size * count;
    const std::size_t available = std::min(wanted, memory.bytes.size() - memory.position);
    if (available > 0) {
        std::memcpy(destination, memory.bytes.data() + memory.position, available);
    }
    memory.position += available;
    return size > 0 ? available / size : 0;
}

// Works like fseek: a target outside the bytes gives -1 and leaves the position alone. The very
// end is a valid target.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& memory = *static_cast<MemorySource*>(source);
    const auto size = static_cast<ogg_int64_t>(memory.bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(memory.position);
    } else if (whence == SEEK_END) {
        base = size;
    }
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > size) {
        return -1;
    }
    memory.position = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemorySource*>(source)->position);
}

} // namespace

std::vector<uint8_t> EncodeOgg(const AudioClip& clip, float quality) {
    std::vector<uint8_t> bytes;
    VorbisEncoder encoder(clip, quality, bytes);
    encoder.Encode(clip);
    return bytes;
}

void WriteOgg(const std::filesystem::path& path, const AudioClip& clip, float quality) {
    WriteBinaryFile(path, EncodeOgg(clip, quality));
}

AudioClip DecodeOgg(std::span<const uint8_t> bytes) {
    MemorySource source{bytes};
    // There is no close callback, as the bytes belong to the caller.
    const ov_callbacks callbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) {
        throw std::runtime_error("not an Ogg Vorbis stream");
    }
    const vorbis_info* info = ov_info(&file, -1);
    AudioClip clip;
    clip.channels = info->channels;
    clip.sampleRate = static_cast<int>(info->rate);
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) {
        // The total counts frames, not samples, and only sizes the reservation; the loop below
        // decides the real length.
        clip.samples.reserve(static_cast<std::size_t>(total) * clip.channels);
    }
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames <= 0) {
            // A hole is a gap in the data: decoding carries on after it, while other negative
            // results end in an exception.
            if (frames < 0 && frames != OV_HOLE) {
                ov_clear(&file);
                throw std::runtime_error("corrupt Ogg Vorbis stream");
            }
            if (frames == 0) {
                break;
            }
            continue;
        }
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < clip.channels; ++c) {
                clip.samples.push_back(pcm[c][i]);
            }
        }
    }
    ov_clear(&file);
    return clip;
}

} // namespace Quillory::ContentMedia
