/*
 * Gives commands file and output helpers that report failure by return value instead of by
 * exception. The file functions fill error and return false, leaving the caller to pass the text
 * to Fail, whose result serves as the exit status.
 */
#include "ContentCommand.h"

#include "Tessivar/Utils/JsonExtensions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

namespace QuilloryContent {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Takes the cause from errno, so it belongs right after the failed call, before another one
// overwrites the value.
std::string Reason(const std::filesystem::path& path, const char* action) {
    return std::string("cannot ") + action + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

int Fail(std::string_view message) {
    std::cerr << "quillory-content: " << message << '\n';
    return 1;
}

bool ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                   std::string& error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = Reason(path, "read");
        return false;
    }
    // Cleared only once the file is open: a failed open leaves the caller's bytes alone, while a
    // failed read leaves those read so far.
    bytes.clear();
    std::uint8_t buffer[1 << 16];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, file.get()))
        bytes.insert(bytes.end(), buffer, buffer + read);
    if (std::ferror(file.get())) {
        error = Reason(path, "read");
        return false;
    }
    return true;
}

bool WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                    std::string& error) {
    File file(std::fopen(path.c_str(), "wb"));
    // Stops at the first step that fails. An unsuccessful fwrite leaves the closing to FileCloser;
    // otherwise release() hands the file to fclose, whose result counts because it flushes what is
    // still buffered.
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fclose(file.release()) != 0) {
        error = Reason(path, "write");
        return false;
    }
    return true;
}

int PrintLetterGrid(const Halvane::Quillory::LetterGrid& grid) {
    std::string json;
    if (!Tessivar::Utils::JsonExtensions::TryToJson(grid, json))
        return Fail("cannot write the grid as JSON");
    std::cout << json << '\n';
    return 0;
}

} // namespace QuilloryContent
