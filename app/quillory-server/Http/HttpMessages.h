#pragma once
// A request as the server's handlers see it, whole (headers and body), and the answer they
// give; the HTTP library stays behind HttpServer.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillory::Server {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method; // as sent: "GET", "PUT", …
    std::string target; // as sent: "/path.json?query"
    // The client's address: the connection's, or the one a trusted proxy names.
    std::string clientAddress;
    HttpHeaders headers;
    std::string body;

    // The first header of that name (in any case); empty when there is none.
    std::string_view Header(std::string_view name) const;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    HttpHeaders headers; // besides Content-Type, Content-Length and Connection
    // Shared, so that an answer kept in memory is sent without a copy.
    std::shared_ptr<const std::string> body;

    static HttpResponse Json(int status, std::string json);
    // {"error": message}
    static HttpResponse Error(int status, const std::string& message);
};

} // namespace Quillory::Server
