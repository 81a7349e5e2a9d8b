#pragma once
// Ogg Vorbis, the format the background music ships in.
#include "Media/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Quillory::ContentMedia {

// Vorbis quality -0.1 .. 1. The default (about 64 kbit/s for 44.1 kHz stereo) keeps soft
// synthesised music clean while a minute and a half stays well under a megabyte.
inline constexpr float k_musicQuality = 0.0f;

// Throws std::runtime_error when the encoder rejects the clip's layout or the quality.
std::vector<uint8_t> EncodeOgg(const AudioClip& clip, float quality = k_musicQuality);

void WriteOgg(const std::filesystem::path& path, const AudioClip& clip,
              float quality = k_musicQuality);

// Decodes a whole stream; throws std::runtime_error when the bytes are not Ogg Vorbis.
AudioClip DecodeOgg(std::span<const uint8_t> bytes);

} // namespace Quillory::ContentMedia
