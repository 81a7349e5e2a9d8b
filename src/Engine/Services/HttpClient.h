#pragma once
// Fetches a URL (http, https or file) into memory without blocking the frame loop. The operation
// succeeds with the body when the transfer completed (with a 2xx status for http and https) and
// fails with an HttpError otherwise: no connection, a time-out, an error status, a protocol
// other than these three, a body larger than the request's bound (counted after decompression,
// and the transfer stops there). Its continuations run on the main thread. Requests still
// running when the client is destroyed are cancelled; an operation cancelled by its caller
// (SetCanceled) aborts its transfer.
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

    // Larger than any picture or record the game fetches.
    static constexpr std::size_t k_defaultMaxBodyBytes = 16 * 1024 * 1024;

    // The whole request, connection included, must end within the time-out.
    virtual AsyncOperation<HttpResponse> Get(const std::string& url,
                                             std::chrono::milliseconds timeout,
                                             std::size_t maxBodyBytes = k_defaultMaxBodyBytes) = 0;

    // The file URL of a local file, its path made absolute and percent-encoded where needed
    // (spaces and other characters that a URL cannot hold as they are).
    static std::string FileUrl(const std::filesystem::path& file);
};

} // namespace Engine
