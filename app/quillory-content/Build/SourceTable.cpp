/*
 * Splits tab-separated text into rows that keep the number of the line they came from, so that a
 * complaint about a row can point into the source. Read loads the file whole and leaves all the
 * splitting to Parse. ExpectCells and ReadInteger then check single rows, and both report through
 * Fail, which throws.
 */
#include "SourceTable.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace Halvane::Quillory::Content {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

SourceTable SourceTable::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw SourceError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file);
}

SourceTable SourceTable::Parse(std::string_view text, std::filesystem::path file) {
    SourceTable table;
    table.m_file = std::move(file);
    int lineNumber = 0;
    size_t start = 0;
    // A text that ends in a newline yields one more, empty line, which is skipped as blank. A last
    // line without a newline is still read: end falls at the end of the text and start moves past
    // it, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The trimmed copy only decides whether the line is skipped. The cells are cut from the
        // line itself, so a leading tab still counts: a tab and then "b" give an empty cell and
        // "b".
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == '#')
            continue;
        SourceRow row{lineNumber, {}};
        size_t cellStart = 0;
        while (true) {
            const size_t tab = line.find('\t', cellStart);
            row.cells.push_back(Trim(line.substr(cellStart, tab - cellStart)));
            if (tab == std::string_view::npos)
                break;
            cellStart = tab + 1;
        }
        table.m_rows.push_back(std::move(row));
    }
    return table;
}

void SourceTable::Fail(const SourceRow& row, std::string_view message) const {
    throw SourceError(m_file.string() + ":" + std::to_string(row.lineNumber) + ": " +
                      std::string(message));
}

void SourceTable::ExpectCells(const SourceRow& row, size_t minCells, size_t maxCells) const {
    if (row.cells.size() < minCells || row.cells.size() > maxCells) {
        const std::string wanted =
            minCells == maxCells   ? std::to_string(minCells)
            : maxCells == SIZE_MAX ? std::to_string(minCells) + " or more"
                                   : std::to_string(minCells) + " to " + std::to_string(maxCells);
        Fail(row, "expected " + wanted + " tab-separated cells, found " +
                      std::to_string(row.cells.size()));
    }
    // Only the first minCells cells must hold text; the optional ones after them may be empty.
    for (size_t i = 0; i < minCells; ++i) {
        if (row.cells[i].empty())
            Fail(row, "cell " + std::to_string(i + 1) + " is empty");
    }
}

int SourceTable::ReadInteger(const SourceRow& row, size_t cell) const {
    const std::string& text = row.cells.at(cell);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole cell and fit an int: "12a", "+5", 99999999999 and an empty
    // cell all fail, while "-5" passes.
    if (error != std::errc() || end != text.data() + text.size())
        Fail(row, "\"" + text + "\" is not a whole number");
    return value;
}

} // namespace Halvane::Quillory::Content
