/*
 * Sends requests through the page's fetch script and matches each answer to its operation by id.
 * Send sorts by URL: shipped assets become page-relative fetches, other file URLs are read from
 * the virtual file system, http and https go out as they are, and the rest fail. For fetches,
 * m_running holds the operation until quillory_fetch_finish passes the answer to Finish. That
 * entry point is a plain C function, so s_client tells it which client to serve.
 */
#include "Engine/Services/Web/FetchHttpClient.h"

#include "Engine/Core/MainThreadDispatcher.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/WholeFile.h"

#include <cstdlib>
#include <emscripten.h>

namespace Engine {

std::unique_ptr<HttpClient> HttpClient::CreateDefault() {
    return std::make_unique<FetchHttpClient>();
}

namespace {

FetchHttpClient* s_client = nullptr;

extern "C" {
// FetchHttpClient.js: starts the transfer; its answer comes to quillory_fetch_finish.
void quillory_fetch_start(int id, const char* method, const char* url, const char* headers,
                          const char* body, int bodyLength, int timeoutMs, double maxBytes);
void quillory_fetch_abort(int id);
}

// Gives -1 for a character that is no hex digit, which PercentDecode uses to recognise a broken
// escape.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Turns "a%20b" into "a b": 2 and 0 give 2 * 16 + 0 = 32, a space, and i skips the two digits. An
// incomplete or malformed escape, such as the end of "100%", is kept as it stands.
std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int high = -1, low = -1;
        if (text[i] == '%' && i + 2 < text.size() && (high = HexValue(text[i + 1])) >= 0 &&
            (low = HexValue(text[i + 2])) >= 0) {
            decoded += char(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

AsyncOperation<HttpResponse> Failed(const std::string& message, long status) {
    return AsyncOperation<HttpResponse>::FromError(
        std::make_exception_ptr(HttpError(message, status)));
}

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void quillory_fetch_finish(int id, int status, std::uint8_t* body,
                                                           int length, const char* error) {
    FetchHttpClient::Finish(id, status, body, length, error);
}

// Cancels what is still running so that no caller waits for an answer that can no longer be
// delivered.
FetchHttpClient::~FetchHttpClient() {
    for (auto& [id, operation] : m_running) {
        quillory_fetch_abort(id);
        operation.SetCanceled();
    }
    // Another client may have sent a request since and taken over the pointer; clearing it then
    // would drop that client's answers.
    if (s_client == this)
        s_client = nullptr;
}

AsyncOperation<HttpResponse> FetchHttpClient::Send(HttpRequest request) {
    constexpr std::string_view file = "file://";
    if (request.url.starts_with(file)) {
        // The shipped assets are not in the page's file system but beside the page.
        std::string assets = HttpClient::FileUrl(DeviceInfo::Instance().AssetFolder()) + "/";
        // The slash at the end of the prefix keeps a sibling folder such as /assets2 from passing
        // as the asset folder.
        if (!request.url.starts_with(assets))
            return ReadFile(request.url.substr(file.size()));
        // A file images/a.png in the asset folder is requested as "assets/images/a.png", relative
        // to the page. Escapes stay in the URL; only ReadFile decodes them.
        request.url = "assets/" + request.url.substr(assets.size());
    } else if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        return Failed("unsupported protocol: " + request.url, 0);
    }
    s_client = this;
    int id = m_nextId++;
    auto operation = AsyncOperation<HttpResponse>::Create();
    // Entered before the transfer starts, so that Finish can find it. The copy shares its state
    // with the operation returned to the caller.
    m_running.emplace(id, operation);
    std::string headers;
    for (const std::string& header : request.headers)
        headers += header + "\n";
    quillory_fetch_start(id, request.method.c_str(), request.url.c_str(), headers.c_str(),
                         request.body.data(), int(request.body.size()),
                         int(request.timeout.count()), double(request.maxBodyBytes));
    // A caller that cancels the operation stops the transfer.
    operation.ContinueWith([id](const AsyncOperation<HttpResponse>& done) {
        if (done.IsCanceled())
            quillory_fetch_abort(id);
    });
    return operation;
}

AsyncOperation<HttpResponse> FetchHttpClient::ReadFile(const std::string& path) {
    // The read itself happens here, within Send; only the successful result is delivered later,
    // through the dispatcher. A failed read returns an operation that has already failed.
    auto bytes = ReadWholeFile(PercentDecode(path));
    if (!bytes)
        return Failed("cannot read " + path, 0);
    auto operation = AsyncOperation<HttpResponse>::Create();
    MainThreadDispatcher::Post([operation, bytes = std::move(*bytes)]() mutable {
        // Status 0, as no HTTP exchange took place; callers must not expect 200 for a file.
        operation.SetResult(HttpResponse{0, std::move(bytes)});
    });
    return operation;
}

void FetchHttpClient::Finish(int id, int status, std::uint8_t* body, int length,
                             const char* error) {
    // Frees the script's buffer on every way out, including the early returns for a client or id
    // that is gone.
    std::unique_ptr<std::uint8_t, decltype(&std::free)> owned(body, &std::free);
    if (!s_client)
        return;
    auto found = s_client->m_running.find(id);
    if (found == s_client->m_running.end())
        return;
    AsyncOperation<HttpResponse> operation = found->second;
    // Removed before the operation completes, because its continuations may send new requests and
    // so change the map.
    s_client->m_running.erase(found);
    if (operation.IsDone()) // cancelled by its caller meanwhile
        return;
    // An error message wins over the status. Without one, only 200 to 299 succeeds: 404 fails with
    // "HTTP status 404", and its body is dropped.
    if (error) {
        operation.SetError(std::make_exception_ptr(HttpError(error, status)));
    } else if (status < 200 || status > 299) {
        operation.SetError(
            std::make_exception_ptr(HttpError("HTTP status " + std::to_string(status), status)));
    } else {
        std::vector<std::uint8_t> bytes(body, body + length);
        operation.SetResult(HttpResponse{status, std::move(bytes)});
    }
}

} // namespace Engine
