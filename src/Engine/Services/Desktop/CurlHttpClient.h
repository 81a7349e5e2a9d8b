#pragma once
// The HTTP client over libcurl: one worker thread drives every transfer with a multi handle.
// Redirects are followed (at most 5, to http and https only); certificates are verified.
#include "Engine/Services/HttpClient.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace Engine {

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    AsyncOperation<HttpResponse> Send(HttpRequest request) override;

private:
    struct Transfer;

    void Run();
    void StartWaitingTransfers();
    void FinishDoneTransfers();

    void* m_multi; // CURLM*
    std::mutex m_mutex;
    std::list<Transfer> m_waiting; // guarded by m_mutex
    std::list<Transfer> m_running; // worker thread only
    std::atomic<bool> m_stopping = false;
    std::thread m_worker;
};

} // namespace Engine
