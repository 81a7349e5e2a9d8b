/*
 * Splits tab-separated text into rows and cells, keeping empty ones and giving quotes no special
 * meaning.
 */
#include "Game/Extensions/ODSReader.h"

namespace Halvane::Quillory {
namespace {

ODSReader::Row SplitCells(std::string_view line) {
    ODSReader::Row cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        // On the last cell tab is npos, and substr cuts the oversized length at the end of the
        // line. "a\t\tb" gives three cells, the middle one empty.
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
        rows.push_back(SplitCells(text.substr(start, end - start)));
        // Text that ends in a line break gets a last row with one empty cell: "a\n" gives two
        // rows.
        if (end == std::string_view::npos)
            return rows;
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start; // "\r\n" is one break
    }
}

std::string ODSReader::Trim(std::string_view cell) {
    constexpr std::string_view whiteSpace = " \t\r\n\v\f";
    const size_t first = cell.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    return std::string(cell.substr(first, cell.find_last_not_of(whiteSpace) - first + 1));
}

} // namespace Halvane::Quillory
