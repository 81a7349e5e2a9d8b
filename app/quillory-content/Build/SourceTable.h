#pragma once
// A curated source file under content/: one record a line, cells separated by tabs.
// Blank lines and lines starting with '#' are notes for the people who edit the file.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory::Content {

// A fault in the content sources; the message names the file and, where known, the line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SourceRow {
    int lineNumber = 0;
    std::vector<std::string> cells; // trimmed
};

class SourceTable {
public:
    // Throws SourceError when the file cannot be read.
    static SourceTable Read(const std::filesystem::path& file);
    static SourceTable Parse(std::string_view text, std::filesystem::path file);

    const std::filesystem::path& File() const { return m_file; }
    const std::vector<SourceRow>& Rows() const { return m_rows; }

    // Throws SourceError "file:line: message".
    [[noreturn]] void Fail(const SourceRow& row, std::string_view message) const;
    // Fails unless the row has between minCells and maxCells cells.
    void ExpectCells(const SourceRow& row, size_t minCells, size_t maxCells) const;
    int ReadInteger(const SourceRow& row, size_t cell) const;

private:
    std::filesystem::path m_file;
    std::vector<SourceRow> m_rows;
};

std::string Trim(std::string_view text);

} // namespace Halvane::Quillory::Content
