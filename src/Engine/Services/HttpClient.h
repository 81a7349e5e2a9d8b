#pragma once
// Sends a request to a URL (http, https or file) and reads the answer into memory without
// blocking the frame loop. The operation succeeds with the body when the transfer completed (with a
// 2xx status for http and https) and fails with an HttpError otherwise: no connection, a time-out,
// an error status, a protocol other than these three, a body larger than the request's bound
// (counted after decompression, and the transfer stops there). Its continuations run on the main
// thread. Requests still running when the client is destroyed are cancelled; an operation cancelled
// by its caller (SetCanceled) aborts its transfer.
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Services/Service.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

struct HttpResponse {
    long statusCode = 0; // 0 for file URLs
    std::vector<std::uint8_t> body;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers; // "Name: value"
    std::string body;                 // sent when not empty
    // The whole request, connection included, must end within the time-out.
    std::chrono::milliseconds timeout{30000};
    // Larger than any picture or record the game fetches; a larger answer fails the request.
    static constexpr std::size_t k_defaultMaxBodyBytes = 16 * 1024 * 1024;
    std::size_t maxBodyBytes = k_defaultMaxBodyBytes;
};

class HttpError : public std::runtime_error {
public:
    HttpError(const std::string& message, long statusCode)
        : std::runtime_error(message), m_statusCode(statusCode) {}
    // The status the server answered with, 0 when there was no answer.
    long StatusCode() const { return m_statusCode; }

private:
    long m_statusCode;
};

class HttpClient : public Service<HttpClient> {
public:
    virtual ~HttpClient() = default;
    static std::unique_ptr<HttpClient> CreateDefault();

    static constexpr std::size_t k_defaultMaxBodyBytes = HttpRequest::k_defaultMaxBodyBytes;

    virtual AsyncOperation<HttpResponse> Send(HttpRequest request) = 0;
    AsyncOperation<HttpResponse> Get(const std::string& url, std::chrono::milliseconds timeout,
                                     std::size_t maxBodyBytes = k_defaultMaxBodyBytes) {
        HttpRequest request;
        request.url = url;
        request.timeout = timeout;
        request.maxBodyBytes = maxBodyBytes;
        return Send(std::move(request));
    }

    // The file URL of a local file, its path made absolute and percent-encoded where needed
    // (spaces and other characters that a URL cannot hold as they are).
    static std::string FileUrl(const std::filesystem::path& file);
};

} // namespace Engine
