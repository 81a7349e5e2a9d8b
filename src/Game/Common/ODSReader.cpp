/*
 * Splits tab-separated text into rows of cells and trims single cells. Read cuts the text at line
 * breaks and passes each line to SplitCells; ReadLines builds on Read. Trim is separate and is
 * left to the caller, working on UTF-8 bytes with WhiteSpaceLengthAt.
 */
#include "Game/Common/ODSReader.h"

namespace Halvane::Quillory {
namespace {

ODSReader::Row SplitCells(std::string_view line) {
    ODSReader::Row cells;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        // Without a further tab the count is huge, and substr cuts it to the rest of the line. A
        // line ending in a tab gives a last empty cell: "a", tab becomes "a" and "".
        cells.emplace_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return cells;
        start = tab + 1;
    }
}

// The length in bytes of the white space character (Unicode's White_Space property) that starts
// at index, or 0 when another character (or malformed UTF-8) starts there.
size_t WhiteSpaceLengthAt(std::string_view text, size_t index) {
    // Reads past the end give 0, which is no continuation byte, so a sequence cut short counts as
    // no white space.
    const auto byte = [&](size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
    };
    const unsigned lead = byte(index);
    if (lead == ' ' || (lead >= '\t' && lead <= '\r'))
        return 1;
    if (lead == 0xC2 && (byte(index + 1) == 0x85 || byte(index + 1) == 0xA0))
        return 2; // next line, no-break space
    if (lead != 0xE1 && lead != 0xE2 && lead != 0xE3)
        return 0;
    // Joins 4, 6 and 6 payload bits: the bytes E3 80 80 give 0x3000, the ideographic space. The
    // check below drops the result if the last two are not continuation bytes.
    const char32_t point = (char32_t(lead & 0x0F) << 12) | (char32_t(byte(index + 1) & 0x3F) << 6) |
                           char32_t(byte(index + 2) & 0x3F);
    if ((byte(index + 1) & 0xC0) != 0x80 || (byte(index + 2) & 0xC0) != 0x80)
        return 0;
    const bool white = point == 0x1680 || (point >= 0x2000 && point <= 0x200A) || point == 0x2028 ||
                       point == 0x2029 || point == 0x202F || point == 0x205F || point == 0x3000;
    return white ? 3 : 0;
}

} // namespace

std::vector<ODSReader::Row> ODSReader::Read(std::string_view text) {
    std::vector<Row> rows;
    size_t start = 0;
    while (true) {
        const size_t end = text.find_first_of("\r\n", start);
        rows.push_back(SplitCells(text.substr(start, end - start)));
        if (end == std::string_view::npos)
            return rows;
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start; // "\r\n" is one break
    }
}

std::vector<ODSReader::Row> ODSReader::ReadLines(std::string_view text) {
    std::vector<Row> rows = Read(text);
    // Read returns at least one row, so back() is valid. One row at most is dropped: "a\n\n" keeps
    // "a" and one empty row, while an empty text ends up with no rows.
    if (rows.back() == Row{""})
        rows.pop_back();
    return rows;
}

std::string ODSReader::Trim(std::string_view cell) {
    size_t first = 0;
    while (first < cell.size()) {
        const size_t length = WhiteSpaceLengthAt(cell, first);
        if (length == 0)
            break;
        first += length;
    }
    size_t last = cell.size();
    // A cell of white space alone has first at its end already, so this loop is skipped and the
    // result is empty.
    while (last > first) {
        // The start of the last character: step back over UTF-8 continuation bytes.
        size_t start = last - 1;
        while (start > first && (static_cast<unsigned char>(cell[start]) & 0xC0) == 0x80)
            --start;
        // The white space must fill all the bytes stepped over: a space followed by a stray
        // continuation byte measures 1 against 2, and trimming stops.
        if (WhiteSpaceLengthAt(cell, start) != last - start)
            break;
        last = start;
    }
    return std::string(cell.substr(first, last - first));
}

} // namespace Halvane::Quillory
