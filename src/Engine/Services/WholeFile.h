#pragma once
// Files read and written whole. A write goes to a temporary file beside the target and is
// renamed over it, so a reader (or the next run, after a crash) sees the old file or the new
// one, never half of one. Any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

// Makes the file's folders. False when anything failed (nothing is left half written).
bool WriteWholeFile(const std::filesystem::path& file, std::span<const std::uint8_t> content);
bool WriteWholeFile(const std::filesystem::path& file, std::string_view content);

// None when the file cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file);

} // namespace Engine
