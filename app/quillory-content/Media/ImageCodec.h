#pragma once
// JPEG and PNG, the formats the game's pictures ship in.
#include "Media/Picture.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillory::ContentMedia {

// quality 1..100; a comment, when given, goes into the file's comment marker. Throws
// std::runtime_error when the picture is empty or encoding fails.
std::vector<uint8_t> EncodeJpeg(const Picture& picture, int quality = 88,
                                std::string_view comment = {});
std::vector<uint8_t> EncodePng(const Picture& picture);

// Throw std::runtime_error when the bytes are not a picture of that format.
Picture DecodeJpeg(std::span<const uint8_t> bytes);

// A JPEG decoded at an eighth of its size (the decoder's own fast scaling), with the text of
// its comment marker (empty when it has none).
struct JpegPreview {
    Picture picture;
    std::string comment;
};
JpegPreview DecodeJpegPreview(std::span<const uint8_t> bytes);
Picture DecodePng(std::span<const uint8_t> bytes);

} // namespace Quillory::ContentMedia
