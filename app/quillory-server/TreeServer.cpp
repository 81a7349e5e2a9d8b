/*
 * Maps HTTP requests onto the JSON tree store: the constructor sets up limits, routes and
 * handlers, Bind opens the socket, and Run, which needs that socket, serves until Stop. A GET
 * parses its path and parameters, tries the cache for an ordered query and otherwise reads the
 * store. A PUT passes checks of place, secret, body shape and write rate before it reaches the
 * store, then drops the cached answers it may touch. Handlers run on several pool threads at once,
 * so the cache and the rate limiter they share do their own locking.
 */
#include "TreeServer.h"

#include "RecordShape.h"
#include "WriteRights.h"

#include "Engine/Services/JsonTree/SqlSession.h"

#include <httplib.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace Quillory::Server {

namespace {

using Clock = std::chrono::steady_clock;
using Engine::JsonTreeError;
using Engine::TreeJson;
using Engine::TreePath;

// When the request on this thread started, for the log.
thread_local Clock::time_point t_started;

void Refuse(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    response.set_content(TreeJson{{"error", message}}.dump(), "application/json");
}

void Answer(httplib::Response& response, std::string json) {
    response.status = 200;
    response.set_content(std::move(json), "application/json");
}

// The route's group holds the text between the leading slash and ".json". When it is no valid path
// the 400 is already written, so the caller just returns.
std::optional<TreePath> PathOf(const httplib::Request& request, httplib::Response& response) {
    std::string why;
    auto path = TreePath::Parse(request.matches[1].str(), &why);
    if (!path)
        Refuse(response, 400, "bad path: " + why);
    return path;
}

} // namespace

// Members are initialised in the order of their declaration, so m_settings must stay declared
// before m_writeLimiter, which reads it; the parameter has been moved from by then.
TreeServer::TreeServer(Engine::JsonTreeStore& store, TreeServerSettings settings)
    : m_store(store), m_settings(std::move(settings)),
      m_writeLimiter(m_settings.writeBurst, m_settings.writeRate),
      m_http(std::make_unique<httplib::Server>()) {
    if (m_settings.cache)
        m_store.SetExternalChangeHandler([this](const TreePath& path, bool following) {
            // SetFollowing empties the whole cache, so a change from outside drops every kept
            // answer, not just those near its path.
            m_cache.SetFollowing(following);
            m_cache.Changed(path);
        });
    // Read once and never refreshed. Without an index the body stays empty, and the route below is
    // then not registered.
    if (m_settings.benchConstant && !m_settings.indexes.empty())
        m_constantBody = m_store.ReadLastByChild(m_settings.indexes.front().parent,
                                                 m_settings.indexes.front().childKey, 100);

    httplib::Server& http = *m_http;
    const int threads = std::max(1, m_settings.threads);
    // The library takes ownership of the pool returned here.
    http.new_task_queue = [threads] { return new httplib::ThreadPool(std::size_t(threads)); };
    http.set_payload_max_length(k_maxBodyBytes);
    http.set_keep_alive_max_count(10000);
    // These times are in seconds. A connection occupies a pool thread while it is open, so short
    // limits give threads back when clients fall silent.
    http.set_keep_alive_timeout(5);
    http.set_read_timeout(5);
    http.set_write_timeout(5);
    http.set_tcp_nodelay(true);
    // The library listens with a short queue of pending connections; the socket is kept here
    // to lengthen it once bound (see Bind), so that many clients connecting at once are not
    // held back by a second try of their connection.
    http.set_socket_options([this](int socket) {
        // Setting this callback replaces the library's default socket options, so address reuse
        // has to be requested here. Without it a restart could fail to bind while old connections
        // linger.
        int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        m_listeningSocket = socket;
    });
    http.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        // LogRequest reads this back on the same thread; Unhandled lets the normal routing go on.
        t_started = Clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // The mount is refused when the folder does not exist, so a mistyped folder stops the start
    // instead of showing up later as 404 answers.
    if (!m_settings.files.empty() && !http.set_mount_point("/storage", m_settings.files.string()))
        throw std::runtime_error("the file storage folder " + m_settings.files.string() +
                                 " cannot be served");
    if (!m_constantBody.empty())
        http.Get("/_bench/constant", [this](const httplib::Request&, httplib::Response& response) {
            Answer(response, m_constantBody);
        });
    // The group is greedy and takes slashes too: /a/b.json gives "a/b", and /.json gives an empty
    // text.
    const std::string tree = R"(/(.*)\.json)";
    http.Get(tree, [this](const auto& request, auto& response) { HandleGet(request, response); });
    http.Put(tree, [this](const auto& request, auto& response) { HandlePut(request, response); });
    auto notAllowed = [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Allow", "GET, PUT");
        Refuse(response, 405, "the tree answers GET and PUT only");
    };
    http.Post(tree, notAllowed);
    http.Patch(tree, notAllowed);
    http.Delete(tree, notAllowed);
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // The library calls this for the error statuses set by the handlers as well. Their message
        // is already in the body and must not be replaced.
        if (!response.body.empty())
            return;
        if (response.status == 413)
            Refuse(response, 413,
                   "the body is larger than " + std::to_string(k_maxBodyBytes) + " bytes");
        else if (response.status == 404)
            Refuse(response, 404, "nothing is served here");
        else
            Refuse(response, response.status, "the request was refused");
    });
    http.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
            std::string what = "unknown";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            // The details go to standard error only; the client gets a general message.
            std::fprintf(stderr, "quillory-server: failure: %s\n", what.c_str());
            Refuse(response, 500, "the server failed");
        });
    if (m_settings.requestLog)
        http.set_logger(
            [this](const auto& request, const auto& response) { LogRequest(request, response); });
}

// Defined here because destroying the unique_ptr needs the complete httplib::Server, which the
// header only declares.
TreeServer::~TreeServer() = default;

int TreeServer::Bind() {
    // The first call returns the port the system chose, or -1; the second returns only success or
    // failure, so it is turned into the same form.
    int port =
        m_settings.port == 0
            ? m_http->bind_to_any_port(m_settings.address)
            : (m_http->bind_to_port(m_settings.address, m_settings.port) ? m_settings.port : -1);
    if (port <= 0)
        throw std::runtime_error("cannot listen on " + m_settings.address + ":" +
                                 std::to_string(m_settings.port));
    // Binding has run the socket callback, so the descriptor is known by now. A second listen on
    // the same socket just changes the length of its queue.
    if (m_listeningSocket >= 0)
        ::listen(m_listeningSocket, SOMAXCONN);
    return port;
}

void TreeServer::Run() {
    m_http->listen_after_bind();
}

void TreeServer::Stop() {
    m_http->stop();
}

void TreeServer::HandleGet(const httplib::Request& request, httplib::Response& response) {
    auto path = PathOf(request, response);
    if (!path)
        return;
    // A misspelled parameter is refused, since ignoring it would return something other than what
    // the client asked for.
    for (const auto& [name, value] : request.params)
        if (name != "orderBy" && name != "limitToLast")
            return Refuse(response, 400, "unknown query parameter \"" + name + "\"");
    const bool ordered = request.has_param("orderBy");
    if (!ordered && request.has_param("limitToLast"))
        return Refuse(response, 400, "limitToLast needs orderBy");
    try {
        if (!ordered)
            return Answer(response, m_store.Read(*path));
        // With exceptions off, malformed text gives a discarded value, which is not a string. So
        // orderBy=score without quotes ends in the same 400 as orderBy=5.
        TreeJson key = TreeJson::parse(request.get_param_value("orderBy"), nullptr, false);
        if (!key.is_string())
            return Refuse(response, 400, "orderBy must be a JSON string, such as \"score\"");
        // A missing limitToLast gives an empty text, which from_chars rejects, so an ordered query
        // has to state its limit.
        const std::string limitText = request.get_param_value("limitToLast");
        int limit = 0;
        auto [end, error] =
            std::from_chars(limitText.data(), limitText.data() + limitText.size(), limit);
        if (error != std::errc() || end != limitText.data() + limitText.size() || limit < 1 ||
            limit > k_maxLimit)
            return Refuse(response, 400,
                          "limitToLast must be a whole number from 1 to " +
                              std::to_string(k_maxLimit));
        const std::string childKey = key.get<std::string>();
        if (!m_store.IsIndexed(*path, childKey))
            return Refuse(response, 400,
                          "no index on \"" + childKey + "\" for /" + path->Text() +
                              ": ordering there would read every child");
        TopQueryCache::Query query{*path, childKey, limit};
        if (m_settings.cache)
            if (auto kept = m_cache.Find(query)) {
                response.set_header(k_cacheHeader, "hit");
                return Answer(response, std::move(*kept));
            }
        // If a write finishes between this line and Keep, the counter no longer matches and the
        // answer, perhaps older than that write, is sent but not kept.
        std::uint64_t ticket = m_cache.Ticket();
        std::string answer = m_store.ReadLastByChild(*path, childKey, limit);
        if (m_settings.cache)
            m_cache.Keep(query, answer, ticket);
        Answer(response, std::move(answer));
    } catch (const JsonTreeError& error) {
        Refuse(response, 400, error.what());
    } catch (const Engine::SqlError& error) {
        std::fprintf(stderr, "quillory-server: storage failure: %s\n", error.what());
        Refuse(response, 503, "the storage is not available");
    }
}

void TreeServer::HandlePut(const httplib::Request& request, httplib::Response& response) {
    auto path = PathOf(request, response);
    if (!path)
        return;
    if (!WriteRights::IsWritable(*path))
        return Refuse(response, 403, "/" + path->Text() + " is read-only");
    const std::string secret = WriteRights::BearerSecret(request.get_header_value("Authorization"));
    // Empty stands for a missing header, another scheme and a secret of unacceptable length or
    // characters alike.
    if (secret.empty()) {
        response.set_header("WWW-Authenticate", "Bearer");
        return Refuse(response, 401, "a write needs the device's bearer secret");
    }
    TreeJson value = TreeJson::parse(request.body, nullptr, false);
    if (value.is_discarded())
        return Refuse(response, 400, "the body is not JSON");
    if (std::string problem = RecordShape::Problem(value); !problem.empty())
        return Refuse(response, 400, problem);
    const std::string hash = WriteRights::SecretHash(secret);
    // The limit comes after the shape check, so a malformed body costs no token, while a write the
    // store then refuses does. Path and hash together form the key: one device has a separate
    // bucket for each record it writes to.
    if (!m_writeLimiter.Allow(path->Text() + " " + hash)) {
        response.set_header("Retry-After", std::to_string(m_writeLimiter.RetryAfterSeconds()));
        return Refuse(response, 429, "too many writes from this device; try again later");
    }
    try {
        // The store is given the hash as the writer's identity, not the secret itself.
        if (m_store.Write(*path, value, hash) == Engine::WriteOutcome::WriterRefused)
            return Refuse(response, 403, "/" + path->Text() + " belongs to another device");
        // This has to stand between the write and the answer. Any earlier, a read could put the
        // old value back into the cache; any later, a client could see its write acknowledged and
        // still be served the old ranking.
        m_cache.Changed(*path);
        Answer(response, value.dump());
    } catch (const JsonTreeError& error) {
        Refuse(response, 400, error.what());
    } catch (const Engine::SqlError& error) {
        std::fprintf(stderr, "quillory-server: storage failure: %s\n", error.what());
        Refuse(response, 503, "the storage is not available");
    }
}

void TreeServer::LogRequest(const httplib::Request& request, const httplib::Response& response) {
    std::chrono::duration<double, std::milli> took = Clock::now() - t_started;
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The reentrant form fills a local variable; std::gmtime may share one buffer among the
    // threads that log at the same time.
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string target = request.target;
    // Control characters become "?", so that a request always takes up a single log line.
    for (char& c : target)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    // The duration is cut to six characters: 12.345678 is logged as 12.345.
    std::string line = std::string(stamp) + " " + request.remote_addr + " " + request.method + " " +
                       target + " " + std::to_string(response.status) + " " +
                       std::to_string(response.body.size()) + "B " +
                       std::to_string(took.count()).substr(0, 6) + "ms\n";
    // Shared by all pool threads. The line is complete before the lock is taken, so the lock
    // covers just the output.
    static std::mutex s_logMutex;
    std::lock_guard lock(s_logMutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace Quillory::Server
