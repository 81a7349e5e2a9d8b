#pragma once
// The text tables of the shipped content: one row a line, cells separated by tabs, no quoting.
// A line break is "\r\n", "\r" or "\n"; every line is a row, empty ones included, so a text that
// ends with a line break has a last row of one empty cell. Cells are returned as written.
#include <string>
#include <string_view>
#include <vector>

namespace Halvane::Quillory {

class ODSReader {
public:
    using Row = std::vector<std::string>;

    // Never fails; an empty text is one row with one empty cell.
    static std::vector<Row> Read(std::string_view text);
    // The rows of Read without the empty last row that a final line break makes: the lines of
    // a table as its author sees them.
    static std::vector<Row> ReadLines(std::string_view text);
    // A cell without the white space at both ends, as the readers use it: every character of
    // Unicode's White_Space property (the no-break space, the ideographic space, ...).
    static std::string Trim(std::string_view cell);
};

} // namespace Halvane::Quillory
