/*
 * Formats one line of text per request and writes it to the error stream. Line() joins the fields
 * with single spaces, and Printable() keeps spaces and line breaks out of the client's address,
 * method and target, so each line splits into the same fields.
 */
#include "Http/RequestLog.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace Quillory::Server {

std::string RequestLog::Printable(std::string_view bytes) {
    if (bytes.empty())
        return "-";
    constexpr char digits[] = "0123456789abcdef";
    std::string printable;
    printable.reserve(bytes.size());
    for (unsigned char c : bytes) {
        // A backslash is doubled so that one the client sent is not read as the start of an
        // escape; a space becomes \x20.
        if (c == '\\') {
            printable += "\\\\";
        } else if (c > 0x20 && c < 0x7F) {
            printable += char(c);
        } else {
            printable += "\\x";
            printable += digits[c >> 4];
            printable += digits[c & 0xF];
        }
    }
    return printable;
}

std::string RequestLog::Line(std::string_view clientAddress, std::string_view method,
                             std::string_view target, int status, std::size_t bodyBytes,
                             std::chrono::duration<double, std::milli> took) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    char milliseconds[32];
    std::snprintf(milliseconds, sizeof milliseconds, "%.3f", took.count());
    return std::string(stamp) + " " + Printable(clientAddress) + " " + Printable(method) + " " +
           Printable(target) + " " + std::to_string(status) + " " + std::to_string(bodyBytes) +
           "B " + milliseconds + "ms\n";
}

void RequestLog::Write(const std::string& line) {
    // One lock and one fwrite() for the whole line keep lines from several threads from mixing.
    static std::mutex s_mutex;
    std::lock_guard lock(s_mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace Quillory::Server
