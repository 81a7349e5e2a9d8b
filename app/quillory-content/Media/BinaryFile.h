#pragma once
// Whole-file reads and writes for the encoded assets.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Quillory::ContentMedia {

// Creates the missing parent folders; throws std::runtime_error when the file cannot be written.
void WriteBinaryFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Throws std::runtime_error when the file cannot be read.
std::vector<uint8_t> ReadBinaryFile(const std::filesystem::path& path);

} // namespace Quillory::ContentMedia
