/*
 * Maps reads and writes of the JSON tree to HTTP requests: GET for Read, PUT for Write, with the
 * tree path turned into a URL by UrlOf. Both return an operation of their own at once and settle
 * it from the continuation of the HTTP operation, passing on success, error or cancellation.
 * Writes also carry a bearer secret, which WriterSecret reads from the data folder or creates
 * there on first need.
 */
#include "Engine/Services/JsonTree/HttpJsonTreeDatabase.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/DeviceInfo.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/PercentEncoding.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace Engine {

namespace {

// Accepts exactly what NewSecret produces, 32 bytes as 64 lower-case digits, so a truncated or
// altered file counts as having no secret.
bool IsSecret(const std::string& text) {
    return text.size() == 64 && std::ranges::all_of(text, [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) &&
                      !std::isupper(static_cast<unsigned char>(c));
           });
}

std::string NewSecret() {
    // getentropy rather than getrandom: the browser build's C library has only the former.
    unsigned char bytes[32];
    // An empty result tells WriterSecret that no random bytes could be had.
    if (getentropy(bytes, sizeof bytes) != 0)
        return {};
    constexpr char digits[] = "0123456789abcdef";
    std::string secret;
    for (unsigned char b : bytes) {
        // High half first: the byte 0xAF becomes "af".
        secret += digits[b >> 4];
        secret += digits[b & 0xF];
    }
    return secret;
}

// Writes the secret readable by the owner only, all or nothing.
bool StoreSecret(const std::filesystem::path& file, const std::string& secret) {
    std::error_code error;
    // The error is not checked here, since a missing folder makes the open below fail.
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::path temporary = file;
    temporary += ".new";
    int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file. A short write counts as failure.
    bool written = ::write(descriptor, secret.data(), secret.size()) == ssize_t(secret.size()) &&
                   ::fsync(descriptor) == 0;
    // close stands first in the condition so that it runs even when the write failed.
    written = ::close(descriptor) == 0 && written;
    if (written)
        std::filesystem::rename(temporary, file, error);
    return written && !error;
}

template <class T> AsyncOperation<T> Failed(const std::string& why) {
    return AsyncOperation<T>::FromError(std::make_exception_ptr(DatabaseError(why)));
}

} // namespace

HttpJsonTreeDatabase::HttpJsonTreeDatabase(std::string serverUrl) : m_server(std::move(serverUrl)) {
    // UrlOf puts a slash before each key, so trailing ones here would double it.
    while (m_server.ends_with('/'))
        m_server.pop_back();
}

std::string HttpJsonTreeDatabase::UrlOf(const TreePath& path) const {
    std::string url = m_server;
    for (const std::string& key : path.Keys())
        url += "/" + PercentEncode(key);
    // Keys a and b give "/a/b.json" after the server; the root has no key to carry the suffix and
    // gives "/.json".
    return url + (path.IsRoot() ? "/.json" : ".json");
}

std::string HttpJsonTreeDatabase::WriterSecret() {
    const auto file = DeviceInfo::Instance().PersistentDataPath() / k_secretFileName;
    std::string secret;
    // A missing or empty file leaves the string empty, which IsSecret rejects.
    std::ifstream(file) >> secret;
    if (IsSecret(secret))
        return secret;
    secret = NewSecret();
    // A secret that could not be stored is not used, because the next call would make a different
    // one.
    if (secret.empty() || !StoreSecret(file, secret))
        return {};
    return secret;
}

AsyncOperation<DataSnapshot> HttpJsonTreeDatabase::Read(const TreeQuery& query) {
    std::string url = UrlOf(query.path);
    // The key is sent as a quoted JSON string: "score" with a limit of 10 gives
    // ?orderBy=%22score%22&limitToLast=10.
    if (!query.orderByChild.empty())
        url += "?orderBy=" + PercentEncode("\"" + query.orderByChild + "\"") +
               "&limitToLast=" + std::to_string(query.limitToLast);
    auto answer = HttpClient::Instance().Get(url, k_timeout, k_maxAnswerBytes);
    auto snapshot = AsyncOperation<DataSnapshot>::Create();
    answer.ContinueWith([snapshot](const AsyncOperation<HttpResponse>& done) mutable {
        if (done.IsSucceeded()) {
            const auto& body = done.Result().body;
            // The body is handed over as raw text; it is not parsed here.
            snapshot.SetResult(DataSnapshot{std::string(body.begin(), body.end())});
        } else if (done.IsFaulted()) {
            snapshot.SetError(done.Error());
        } else {
            snapshot.SetCanceled();
        }
    });
    return snapshot;
}

AsyncOperation<void> HttpJsonTreeDatabase::Write(const TreePath& path, std::string rawJson) {
    std::string secret = WriterSecret();
    // Without a secret no request is sent, and the caller gets an operation that has already
    // failed.
    if (secret.empty())
        return Failed<void>("the writer secret cannot be stored in the data folder");
    HttpRequest request;
    request.method = "PUT";
    request.url = UrlOf(path);
    request.headers = {"Content-Type: application/json", "Authorization: Bearer " + secret};
    request.body = std::move(rawJson);
    request.timeout = k_timeout;
    request.maxBodyBytes = k_maxAnswerBytes;
    auto answer = HttpClient::Instance().Send(std::move(request));
    auto written = AsyncOperation<void>::Create();
    answer.ContinueWith([written](const AsyncOperation<HttpResponse>& done) mutable {
        if (done.IsSucceeded())
            written.SetResult();
        else if (done.IsFaulted())
            written.SetError(done.Error());
        else
            written.SetCanceled();
    });
    return written;
}

} // namespace Engine
