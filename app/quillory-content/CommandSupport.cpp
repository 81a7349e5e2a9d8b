/*
 * Runs a command body and turns its exceptions into messages and an exit status, and moves whole
 * files and letter grids in and out. The file helpers throw with the reason taken from errno, so a
 * body passed to RunCommand needs no error handling of its own.
 */
#include "CommandSupport.h"

#include "Tessivar/Utils/JsonExtensions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace Halvane::Quillory::Content {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void ThrowFileError(const std::filesystem::path& path, const char* action) {
    throw std::runtime_error(std::string("cannot ") + action + " " + path.string() + ": " +
                             std::strerror(errno));
}

} // namespace

int RunCommand(std::string_view name, std::string_view usage, std::ostream& err,
               const std::function<void()>& body) {
    // UsageError derives from std::exception too, so its handler must come first, or the usage
    // line would never be printed.
    try {
        body();
        return 0;
    } catch (const UsageError& error) {
        err << name << ": " << error.what() << "\nusage: " << name << ' ' << usage << '\n';
    } catch (const std::exception& error) {
        err << name << ": " << error.what() << '\n';
    }
    return 1;
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        ThrowFileError(path, "read");
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[1 << 16];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, file.get()))
        bytes.insert(bytes.end(), buffer, buffer + read);
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart.
    if (std::ferror(file.get()))
        ThrowFileError(path, "read");
    return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    File file(std::fopen(path.c_str(), "wb"));
    // The order matters: fclose flushes the last buffered bytes, so a full disk may show only
    // there. release() gives up ownership first, so that FileCloser does not close the file again.
    // Opening truncates, so a failure can leave a partial file.
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fclose(file.release()) != 0)
        ThrowFileError(path, "write");
}

void WriteLetterGrid(std::ostream& out, const LetterGrid& grid) {
    std::string json;
    if (!Tessivar::Utils::JsonExtensions::TryToJson(grid, json))
        throw std::runtime_error("cannot write the grid as JSON");
    out << json << '\n';
}

} // namespace Halvane::Quillory::Content
