#pragma once
// JPEG and PNG, the formats the game's pictures ship in.
#include "Media/Picture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quillory::ContentMedia {

// quality 1..100. Throws std::runtime_error when the picture is empty or encoding fails.
std::vector<uint8_t> EncodeJpeg(const Picture& picture, int quality = 88);
std::vector<uint8_t> EncodePng(const Picture& picture);

// Throw std::runtime_error when the bytes are not a picture of that format.
Picture DecodeJpeg(std::span<const uint8_t> bytes);
Picture DecodePng(std::span<const uint8_t> bytes);

} // namespace Quillory::ContentMedia
