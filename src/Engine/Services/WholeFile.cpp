/*
 * Writes a file by filling a ".tmp" neighbour and renaming it over the target, and reads one into
 * memory in a single pass. The target is touched only by the rename, after all the content has
 * been flushed.
 */
#include "Engine/Services/WholeFile.h"

#include <fstream>
#include <iterator>

namespace Engine {

bool WriteWholeFile(const std::filesystem::path& file, std::span<const std::uint8_t> content) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    auto temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data()), std::streamsize(content.size()));
        // Flushing here brings a failed write to light before the rename. A stream that never
        // opened also ends up in this branch.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    // The block above has closed the stream by now. The rename also overwrites error, so an
    // earlier folder error does not count against a write that succeeded.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return !error;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view content) {
    return WriteWholeFile(
        file, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace Engine
