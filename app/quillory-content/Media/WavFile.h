#pragma once
// 16-bit PCM WAV, the format the game's sound effects ship in.
#include "Media/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Quillory::ContentMedia {

// Samples are rounded to 16 bits and clipped to the 16-bit range.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

void WriteWav(const std::filesystem::path& path, const AudioClip& clip);

} // namespace Quillory::ContentMedia
