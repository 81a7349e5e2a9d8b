#pragma once
// The HTTP client of the browser build, over the Fetch API: the browser does the transfer and its
// answer comes back on the main thread. Redirects, decompression and certificates are the
// browser's; an operation cancelled by its caller aborts its transfer. File URLs name the page's
// virtual file system, except the shipped assets, which the page fetches on demand from its own
// origin (assets/ beside the page).
#include "Engine/Services/HttpClient.h"

#include <map>

namespace Engine {

class FetchHttpClient : public HttpClient {
public:
    FetchHttpClient() = default;
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    AsyncOperation<HttpResponse> Send(HttpRequest request) override;

    // The answer of transfer id from the page's script: the body (owned by the client from then
    // on) or the error message.
    static void Finish(int id, int status, std::uint8_t* body, int length, const char* error);

private:
    AsyncOperation<HttpResponse> ReadFile(const std::string& url);

    std::map<int, AsyncOperation<HttpResponse>> m_running;
    int m_nextId = 1;
};

} // namespace Engine
