/*
 * Stages output on disk: the constructor makes an empty working folder, the Write methods fill it
 * and Commit renames it into place. Text, bytes and tables all end in the string_view overload of
 * Write, and m_committed tells the destructor whether the working folder is still its to delete.
 */
#include "AssetFolder.h"

#include <fstream>
#include <stdexcept>

namespace Halvane::Quillory::Content {

// The working path is built from m_final, as finalFolder has been moved from by then; this needs
// m_final declared first.
AssetFolder::AssetFolder(std::filesystem::path finalFolder)
    : m_final(std::move(finalFolder)), m_working(m_final.string() + ".building") {
    std::filesystem::remove_all(m_working);
    std::filesystem::create_directories(m_working);
}

AssetFolder::~AssetFolder() {
    if (!m_committed) {
        // The error_code overload keeps remove_all from throwing filesystem errors out of a
        // destructor, which may run while another exception unwinds.
        std::error_code ignored;
        std::filesystem::remove_all(m_working, ignored);
    }
}

void AssetFolder::Write(const std::filesystem::path& relative, std::string_view content) const {
    const std::filesystem::path file = m_working / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(content.data(), static_cast<std::streamsize>(content.size()));
    // A failed open also leaves the stream in a failed state, so this test covers it.
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be written");
}

void AssetFolder::Write(const std::filesystem::path& relative,
                        std::span<const std::uint8_t> content) const {
    Write(relative,
          std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

void AssetFolder::WriteTable(const std::filesystem::path& relative,
                             const std::vector<std::vector<std::string>>& rows) const {
    std::string text;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (row > 0)
            text += '\n';
        for (size_t cell = 0; cell < rows[row].size(); ++cell) {
            if (rows[row][cell].find_first_of("\t\r\n") != std::string::npos)
                throw std::runtime_error(relative.string() + ": a cell holds a tab or line break");
            if (cell > 0)
                text += '\t';
            text += rows[row][cell];
        }
    }
    Write(relative, text);
}

void AssetFolder::Commit() {
    // A rename cannot replace a folder that holds files, so the old one goes first.
    std::filesystem::remove_all(m_final);
    std::filesystem::rename(m_working, m_final);
    m_committed = true;
}

} // namespace Halvane::Quillory::Content
