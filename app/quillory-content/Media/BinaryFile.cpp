/*
 * Moves whole files between disk and memory through binary streams, and turns stream failures into
 * exceptions that name the path.
 */
#include "Media/BinaryFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Quillory::ContentMedia {

void WriteBinaryFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    // A bare file name has an empty parent path, which names no folder to create.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers them
    // all. The explicit flush is needed because the destructor would swallow a late write error.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<uint8_t> ReadBinaryFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // Stream buffer iterators take the bytes as they are, without skipping whitespace; an empty
    // file gives an empty vector.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace Quillory::ContentMedia
