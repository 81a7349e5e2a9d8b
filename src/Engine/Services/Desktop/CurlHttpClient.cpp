/*
 * Runs HTTP and file transfers on one worker thread through a curl multi handle. Send queues a
 * transfer in m_waiting under the mutex and wakes the worker, which moves it to m_running, starts
 * it, and later settles its operation with a response or an HttpError. The mutex guards only the
 * waiting list; m_running belongs to the worker. Transfers change lists by splicing, which leaves
 * them at the same address, and curl's callbacks depend on that.
 */
#include "Engine/Services/Desktop/CurlHttpClient.h"

#include <curl/curl.h>

#include <strings.h>

namespace Engine {

std::unique_ptr<HttpClient> HttpClient::CreateDefault() {
    return std::make_unique<CurlHttpClient>();
}

namespace {

constexpr long k_maximumRedirects = 5;
// The longest the worker sleeps without news; curl_multi_wakeup or network activity ends the wait
// sooner.
constexpr int k_idleWaitMilliseconds = 1000;

// A transfer whose operation its caller has cancelled stops here.
int AbortWhenDone(void* operation, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<AsyncOperation<HttpResponse>*>(operation)->IsDone() ? 1 : 0;
}

bool IsFile(CURL* handle) {
    const char* scheme = nullptr;
    curl_easy_getinfo(handle, CURLINFO_SCHEME, &scheme);
    // The case is ignored because curl releases differ in how they write the scheme.
    return scheme && strcasecmp(scheme, "file") == 0;
}

} // namespace

// One request with all that curl points into while it runs: the URL, the body, the error buffer
// and the response. It must not move once started, hence no copying. A null handle marks a
// transfer that is not started yet.
struct CurlHttpClient::Transfer {
    Transfer(AsyncOperation<HttpResponse> operation_, HttpRequest request_)
        : operation(std::move(operation_)), request(std::move(request_)), url(request.url),
          maxBodyBytes(request.maxBodyBytes) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first because it still refers to the header list. Both calls accept
        // null, as for a transfer that never started.
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    AsyncOperation<HttpResponse> operation;
    HttpRequest request;
    const std::string& url;
    std::size_t maxBodyBytes;
    bool bodyTooLarge = false;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    char error[CURL_ERROR_SIZE] = {};

    // The write callback: the decoded body as it arrives. Answering less than was given stops
    // the transfer.
    static std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        std::vector<std::uint8_t>& body = transfer.response.body;
        const std::size_t bytes = size * count;
        // Compares with the room left, so no sum can overflow; the body never exceeds the limit,
        // so the difference cannot wrap. With a limit of 100 and 90 bytes held, 10 more fit and 11
        // stop the transfer.
        if (bytes > transfer.maxBodyBytes - body.size()) {
            transfer.bodyTooLarge = true;
            return 0;
        }
        body.insert(body.end(), data, data + bytes);
        return bytes;
    }
};

CurlHttpClient::CurlHttpClient() {
    static std::once_flag s_global;
    // curl's global state is set up once per process, however many clients are made.
    std::call_once(s_global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    // The thread starts last because Run uses m_multi at once.
    m_worker = std::thread([this] { Run(); });
}

CurlHttpClient::~CurlHttpClient() {
    // The flag is set before the wakeup so that the worker sees it when its poll returns. The
    // multi handle may go only after the join, since the worker uses it to the end.
    m_stopping = true;
    curl_multi_wakeup(m_multi);
    m_worker.join();
    curl_multi_cleanup(m_multi);
}

AsyncOperation<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
    auto operation = AsyncOperation<HttpResponse>::Create();
    {
        std::lock_guard lock(m_mutex);
        m_waiting.emplace_back(operation, std::move(request));
    }
    curl_multi_wakeup(m_multi);
    return operation;
}

void CurlHttpClient::Run() {
    while (!m_stopping) {
        StartWaitingTransfers();
        int running = 0;
        curl_multi_perform(m_multi, &running);
        FinishDoneTransfers();
        // A wakeup sent before this call still ends it at once, so a Send that comes after
        // StartWaitingTransfers does not wait out the timeout.
        curl_multi_poll(m_multi, nullptr, 0, k_idleWaitMilliseconds, nullptr);
    }
    {
        std::lock_guard lock(m_mutex);
        // Requests that were queued but not started are taken along, so their callers also see a
        // cancelled operation instead of waiting forever.
        m_running.splice(m_running.end(), m_waiting);
    }
    for (Transfer& transfer : m_running) {
        if (transfer.handle)
            curl_multi_remove_handle(m_multi, transfer.handle);
        transfer.operation.SetCanceled();
    }
    m_running.clear();
}

void CurlHttpClient::StartWaitingTransfers() {
    {
        std::lock_guard lock(m_mutex);
        m_running.splice(m_running.end(), m_waiting);
    }
    for (Transfer& transfer : m_running) {
        if (transfer.handle)
            continue;
        CURL* handle = transfer.handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer.error);
        // Keeps curl from using signals for timeouts, which do not work well with several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(transfer.request.timeout.count()));
        if (transfer.request.method != "GET")
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, transfer.request.method.c_str());
        if (!transfer.request.body.empty()) {
            // curl does not copy the body; it stays in the transfer until the end. The explicit
            // size lets it contain zero bytes.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.request.body.data());
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                             curl_off_t(transfer.request.body.size()));
        }
        for (const std::string& header : transfer.request.headers)
            transfer.headers = curl_slist_append(transfer.headers, header.c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers);
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // Files may be asked for directly, but a redirect from a server cannot lead to one on the
        // local disk.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, k_maximumRedirects);
        curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(handle, CURLOPT_USERAGENT, QUILLORY_PRODUCT_NAME "/" QUILLORY_VERSION);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Transfer::AppendBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        // curl calls the progress function only when progress is not switched off; without this
        // line a cancelled operation would not stop its transfer.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, AbortWhenDone);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer.operation);
        curl_multi_add_handle(m_multi, handle);
    }
}

void CurlHttpClient::FinishDoneTransfers() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Copied now because removing the handle makes the message invalid.
        CURLcode result = message->data.result;
        curl_multi_remove_handle(m_multi, transfer->handle);
        // Tested before the result, as curl reports the stop by AppendBody as a mere write error.
        if (transfer->bodyTooLarge) {
            curl_easy_getinfo(transfer->handle, CURLINFO_RESPONSE_CODE,
                              &transfer->response.statusCode);
            transfer->operation.SetError(std::make_exception_ptr(
                HttpError(transfer->url + ": the body is larger than " +
                              std::to_string(transfer->maxBodyBytes) + " bytes",
                          transfer->response.statusCode)));
        } else if (result != CURLE_OK) {
            // The buffer stays empty when curl has no details; the general text for the code then
            // serves. A cancelled transfer also ends in this branch.
            std::string reason = transfer->error[0] ? transfer->error : curl_easy_strerror(result);
            transfer->operation.SetError(
                std::make_exception_ptr(HttpError(transfer->url + ": " + reason, 0)));
        } else {
            curl_easy_getinfo(transfer->handle, CURLINFO_RESPONSE_CODE,
                              &transfer->response.statusCode);
            long status = transfer->response.statusCode;
            // A file transfer has no HTTP status, so only other schemes are judged by it: 204
            // succeeds, 404 fails.
            if (!IsFile(transfer->handle) && (status < 200 || status > 299))
                transfer->operation.SetError(std::make_exception_ptr(HttpError(
                    transfer->url + ": the server answered " + std::to_string(status), status)));
            else
                transfer->operation.SetResult(std::move(transfer->response));
        }
        // Comes last because it destroys the transfer, and with it the handle, the URL and the
        // error text used above.
        m_running.remove_if([transfer](const Transfer& t) { return &t == transfer; });
    }
}

} // namespace Engine
