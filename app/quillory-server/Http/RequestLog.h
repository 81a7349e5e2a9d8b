#pragma once
// The request log: one line per request on standard error,
//
//   <UTC time> <client address> <method> <target> <status> <body bytes>B <milliseconds>ms
//
// the time taken counted from the request's first byte until its answer was sent. What the
// client sent is written printably: every byte outside printable ASCII, and the backslash, as
// \xNN (\\ for the backslash), so that no client can forge or garble a line; what never
// arrived is "-". Secrets travel in a header, and no header is logged.
#include <chrono>
#include <string>
#include <string_view>

namespace Quillory::Server {

class RequestLog {
public:
    static std::string Printable(std::string_view bytes);
    static std::string Line(std::string_view clientAddress, std::string_view method,
                            std::string_view target, int status, std::size_t bodyBytes,
                            std::chrono::duration<double, std::milli> took);
    // Writes whole lines, one at a time.
    static void Write(const std::string& line);
};

} // namespace Quillory::Server
