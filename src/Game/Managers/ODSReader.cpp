/*
 * Splits text into rows at line breaks and rows into cells at tabs, trimming and dropping nothing,
 * so empty text still gives one row with one empty cell.
 */
#include "Game/Managers/ODSReader.h"

namespace Halvane::Quillory {
namespace {

ODSReader::Row SplitCells(std::string_view line) {
    ODSReader::Row cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        // Without a further tab the count is npos - start, which substr cuts to the rest.
        cells.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return cells;
        start = tab + 1;
    }
}

} // namespace

std::vector<ODSReader::Row> ODSReader::Read(std::string_view text) {
    std::vector<Row> rows;
    size_t start = 0;
    while (true) {
        const size_t end = text.find_first_of("\r\n", start);
        // A final break leaves an empty last row.
        rows.push_back(SplitCells(text.substr(start, end - start)));
        if (end == std::string_view::npos)
            return rows;
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start; // "\r\n" is one break
    }
}

} // namespace Halvane::Quillory
