/*
 * Reads and damages a store's file as plain bytes, and reads its table through a read-only SQLite
 * connection. The text searches run over a copy of the whole file and turn byte offsets into page
 * numbers from 1.
 */
#include "Support/StoreFile.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace TestSupport::StoreFile {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void PatchBytes(const std::filesystem::path& file, std::size_t offset, std::string_view bytes) {
    // Opening with in and out keeps the other bytes and makes no new file; out alone would empty
    // it.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(std::streamoff(offset));
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

void OverwritePage(const std::filesystem::path& file, std::size_t page, char byte) {
    // Page 3 starts at byte 2 * 4096 = 8192.
    PatchBytes(file, (page - 1) * k_pageSize, std::string(k_pageSize, byte));
}

std::size_t PageHolding(const std::filesystem::path& file, std::string_view text) {
    const std::size_t at = Bytes(file).find(text);
    // Byte 4095 is still on page 1, byte 4096 on page 2.
    return at == std::string::npos ? 0 : at / k_pageSize + 1;
}

void ChangeTextEverywhere(const std::filesystem::path& file, std::string_view text) {
    const std::string bytes = Bytes(file);
    for (std::size_t at = bytes.find(text); at != std::string::npos;
         at = bytes.find(text, at + 1)) {
        const std::size_t middle = at + text.size() / 2;
        // The replacement depends on the old byte, so that an 'A' changes too.
        PatchBytes(file, middle, bytes[middle] == 'A' ? "B" : "A");
    }
}

void OverwritePagesHolding(const std::filesystem::path& file, std::string_view text, char byte) {
    const std::string bytes = Bytes(file);
    for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1))
        OverwritePage(file, at / k_pageSize + 1, byte);
}

std::map<std::string, std::string> Rows(const std::filesystem::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(database, "SELECT key, value FROM preferences", -1, &select, nullptr);
        // select stays null when the statement cannot be prepared, and a damaged page ends the
        // loop with the rows read so far.
        while (select && sqlite3_step(select) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
        sqlite3_finalize(select);
    }
    sqlite3_close(database);
    return rows;
}

} // namespace TestSupport::StoreFile
