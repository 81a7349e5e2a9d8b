/*
 * Runs an asynchronous accept loop and, for each connection, a loop of reading, handling and
 * answering. Accept() makes a Connection for each client it admits; that goes from
 * WaitForRequest() through BeginRequest(), OnHeader(), ReadBody() and OnRequest() to the handler,
 * and Send() writes the answer, then waits again or closes. A request that fails on the way goes
 * to Refuse() instead. State holds what the connections share, its counts and list under
 * countsMutex, while the acceptor and its timers keep to one strand. Bind() has to come before
 * Run(), as Accept() does nothing on a closed acceptor.
 */
#include "Http/HttpServer.h"

#include "Http/ClientAddresses.h"
#include "Http/RequestLog.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace Quillory::Server {

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds k_writeTimeout{10};
// How long a stop waits for the requests in progress.
constexpr std::chrono::seconds k_stopGrace{10};
// Sent when a client asks before sending its body.
constexpr std::string_view k_continue = "HTTP/1.1 100 Continue\r\n\r\n";
// The status logged for a request whose client left before it was whole.
constexpr int k_clientLeft = 499;

// Counts the cores in the process's affinity mask, which may be fewer than the machine has. The
// clamp also covers hardware_concurrency() returning 0: 0 gives 1 thread, and 16 give 8.
int UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    int count = sched_getaffinity(0, sizeof cores, &cores) == 0
                    ? CPU_COUNT(&cores)
                    : int(std::thread::hardware_concurrency());
    return std::clamp(count, 1, 8);
}

// True for anything in Beast's HTTP error category, which includes the size limits and a stream
// that ended early, so Refuse() has to sort those out itself.
bool IsParseError(const beast::error_code& error) {
    return error.category() == http::make_error_code(http::error::bad_method).category();
}

} // namespace

struct HttpServer::State {
    State(HttpServerSettings given, Handler handling)
        : settings(std::move(given)), handler(std::move(handling)),
          addresses(settings.trustedProxies),
          threads(settings.threads > 0 ? settings.threads : UsableCores()), io(threads),
          acceptor(net::make_strand(io)), acceptPause(acceptor.get_executor()),
          stopDeadline(acceptor.get_executor()) {}

    // Counts a connection of the address; false when it has as many as it may.
    bool Admit(const std::string& address) {
        std::lock_guard lock(countsMutex);
        // Here open is this address's count, not the map of that name. With a limit of 64, the
        // 64th connection finds 63 and is counted; the 65th finds 64 and is turned away.
        int& open = connections[address];
        if (open >= settings.connectionsPerAddress)
            return false;
        ++open;
        return true;
    }
    void Opened(const std::shared_ptr<Connection>& connection) {
        std::lock_guard lock(countsMutex);
        open.emplace(connection.get(), connection);
    }
    // A connection goes; the last one to go while stopping ends the wait for it.
    void Closed(Connection* connection, const std::string& address, bool counted) {
        std::lock_guard lock(countsMutex);
        if (counted && --connections[address] <= 0)
            connections.erase(address);
        open.erase(connection);
        // The timer belongs to the acceptor's strand and this may run on another thread, so the
        // cancel is posted there. With the wait gone, io can run out of work and Run() can return.
        if (stopping && open.empty())
            net::post(acceptor.get_executor(), [this] { stopDeadline.cancel(); });
    }
    void Accept();
    void Stop();

    HttpServerSettings settings;
    Handler handler;
    ClientAddresses addresses;
    std::mutex countsMutex;
    std::map<std::string, int> connections;                // open ones per client address; guarded
    // Weak pointers, so being listed here does not keep a connection alive; Stop() locks them to
    // reach those still there.
    std::map<Connection*, std::weak_ptr<Connection>> open; // guarded by countsMutex
    bool stopping = false;                                 // guarded by countsMutex
    int threads;
    // Destroyed before the rest: the connections that its queued work still holds go while the
    // rest is there.
    net::io_context io;
    tcp::acceptor acceptor;
    net::steady_timer acceptPause;
    net::steady_timer stopDeadline;
};

// One client connection, from its first request to its close. Every step runs on the
// connection's strand; an answer from another thread is handed over to it.
class HttpServer::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(State& state, tcp::socket socket, std::string address, bool counted)
        : m_state(&state), m_stream(std::move(socket)), m_address(std::move(address)),
          m_counted(counted) {}
    // Runs when the last pending operation or kept Respond lets go of the connection, so an
    // address's place is freed then and not already at Close().
    ~Connection() { m_state->Closed(this, m_address, m_counted); }

    void Start() { WaitForRequest(); }
    // The server stops: a request in progress is answered, then the connection closes; one
    // still arriving, or none, is not waited for.
    void WindUp() {
        m_windingUp = true;
        // m_busy is set from the arrival of a whole request until its answer is written; a
        // connection spared here is closed after that write.
        if (!m_busy)
            Close();
    }
    auto Executor() { return m_stream.get_executor(); }

private:
    void WaitForRequest() {
        if (m_windingUp)
            return Close();
        if (m_buffer.size() > 0)
            return BeginRequest(); // the next request came with the last one
        // An idle connection waits under idleTimeout; the first bytes to come end that wait and
        // start the request's own deadline and clock. An idle wait that fails closes without a log
        // line, as no request had begun.
        m_stream.expires_after(m_state->settings.idleTimeout);
        m_stream.async_read_some(
            m_buffer.prepare(4096),
            [self = shared_from_this()](beast::error_code error, std::size_t got) {
                if (error)
                    return self->Close();
                self->m_buffer.commit(got);
                self->BeginRequest();
            });
    }

    void BeginRequest() {
        m_started = Clock::now();
        m_client = m_address;
        m_method.clear();
        m_target.clear();
        // A parser takes one message only, so each request gets a new one. m_buffer is kept, as it
        // may already hold bytes of this request.
        m_parser.emplace();
        m_parser->header_limit(std::uint32_t(m_state->settings.maxHeaderBytes));
        m_parser->body_limit(m_state->settings.maxBodyBytes);
        // Set once for the headers, the 100 Continue and the body together: with 10 s, headers
        // that take 8 s leave 2 s for the body.
        m_stream.expires_after(m_state->settings.requestDeadline);
        http::async_read_header(m_stream, m_buffer, *m_parser,
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    self->OnHeader(error);
                                });
    }

    void OnHeader(beast::error_code error) {
        if (error)
            return Refuse(error);
        const auto& header = m_parser->get();
        m_method = std::string(header.method_string());
        m_target = std::string(header.target());
        if (!beast::iequals(header[http::field::expect], "100-continue"))
            return ReadBody();
        net::async_write(m_stream, net::buffer(k_continue.data(), k_continue.size()),
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (error)
                                 return self->Refuse(error);
                             self->ReadBody();
                         });
    }

    void ReadBody() {
        http::async_read(m_stream, m_buffer, *m_parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             self->OnRequest(error);
                         });
    }

    void OnRequest(beast::error_code error) {
        if (error)
            return Refuse(error);
        http::request<http::string_body> message = m_parser->release();
        // Until it is answered, the request keeps the server running.
        m_busy.emplace(net::make_work_guard(m_stream.get_executor()));
        m_version = message.version();
        m_keepAlive = message.keep_alive();
        m_head = message.method() == http::verb::head;
        HttpRequest request;
        request.method = m_method;
        request.target = m_target;
        for (const auto& field : message)
            request.headers.emplace_back(std::string(field.name_string()),
                                         std::string(field.value()));
        const auto forwardedFor = message["X-Forwarded-For"];
        m_client = m_state->addresses.ClientOf(
            m_address, std::string_view(forwardedFor.data(), forwardedFor.size()));
        request.clientAddress = m_client;
        request.body = std::move(message.body());
        // Holding self keeps the connection alive however late the answer comes. On the
        // connection's strand dispatch() may call Send() at once; from another thread the call is
        // queued.
        auto respond = [self = shared_from_this()](HttpResponse response) {
            net::dispatch(self->m_stream.get_executor(),
                          [self, response = std::move(response)]() mutable {
                              self->Send(std::move(response));
                          });
        };
        try {
            m_state->handler(std::move(request), respond);
        } catch (const std::exception& failure) {
            // A fault of the handler's costs this request, not the connections' thread.
            std::fprintf(stderr, "quillory-server: failure: %s\n", failure.what());
            respond(HttpResponse::Error(500, "the server failed"));
        }
    }

    // A request that did not arrive whole, or not as HTTP.
    void Refuse(beast::error_code error) {
        // For the log: what came of the request line, from the parser once it took the line,
        // else from what is left unparsed.
        const auto& started = m_parser->get();
        if (!started.target().empty()) {
            m_method = std::string(started.method_string());
            m_target = std::string(started.target());
        } else if (m_method.empty()) {
            std::string_view received(static_cast<const char*>(m_buffer.data().data()),
                                      m_buffer.size());
            // Cut at the line's end, or at maxHeaderBytes when there is none. "GET /a HTTP/1.1"
            // gives the method GET and the target /a; text without a space is all method and
            // leaves the target empty.
            received = received.substr(
                0, std::min(received.find_first_of("\r\n"), m_state->settings.maxHeaderBytes));
            m_method = received.substr(0, received.find(' '));
            if (received.find(' ') != std::string_view::npos) {
                std::string_view rest = received.substr(received.find(' ') + 1);
                m_target = rest.substr(0, rest.find(' '));
            }
        }
        // A refused request may leave unread bytes that cannot be told from a next request, so the
        // connection does not go on to another.
        m_keepAlive = false;
        m_version = 11;
        // The two limits are tested first, since IsParseError() is true for them too and would
        // turn them into a 400.
        if (error == http::error::body_limit)
            return Send(HttpResponse::Error(
                413, "the body is larger than " + std::to_string(m_state->settings.maxBodyBytes) +
                         " bytes"));
        if (error == http::error::header_limit)
            return Send(HttpResponse::Error(
                431, "the headers are larger than " +
                         std::to_string(m_state->settings.maxHeaderBytes) + " bytes"));
        if (IsParseError(error) && error != http::error::partial_message &&
            error != http::error::end_of_stream)
            return Send(HttpResponse::Error(400, "the request is not HTTP/1.1"));
        // The client left, or its deadline passed (and the stream closed the connection).
        Log(error == beast::error::timeout ? 408 : k_clientLeft, 0);
        Close();
    }

    void Send(HttpResponse response) {
        // m_response only points at the body, so m_answer must hold it until the write ends. An
        // answer without a body gets an empty string, so there is something to point at.
        m_answer = response.body ? std::move(response.body) : std::make_shared<const std::string>();
        m_response = {};
        m_response.result(static_cast<unsigned>(response.status));
        m_response.version(m_version);
        m_response.set(http::field::content_type, response.contentType);
        for (const auto& [name, value] : response.headers)
            m_response.set(name, value);
        m_response.keep_alive(m_keepAlive && !m_windingUp);
        m_response.body() = beast::span<const char>(m_answer->data(), m_answer->size());
        // Sets Content-Length from the body, so it must come before the body is taken away for
        // HEAD: a 120-byte answer still says 120.
        m_response.prepare_payload();
        if (m_head)
            m_response.body() = {}; // the length stays that of the body not sent
        m_stream.expires_after(k_writeTimeout);
        http::async_write(m_stream, m_response,
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              self->Log(int(self->m_response.result_int()), self->m_answer->size());
                              // Cleared before waiting again, or WindUp() would take an idle
                              // connection for a busy one and leave it open. If WindUp() came
                              // during the write, WaitForRequest() does the closing.
                              self->m_busy.reset();
                              if (error || !self->m_response.keep_alive())
                                  return self->Close();
                              self->WaitForRequest();
                          });
    }

    void Log(int status, std::size_t bodyBytes) const {
        if (m_state->settings.requestLog)
            RequestLog::Write(RequestLog::Line(m_client, m_method, m_target, status, bodyBytes,
                                               Clock::now() - m_started));
    }

    void Close() {
        beast::error_code ignored;
        // Errors are ignored because the stream may be closed already, by a timeout or an earlier
        // Close().
        m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        m_stream.close();
    }

    State* m_state;
    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    std::string m_address; // the connection's
    bool m_counted;
    std::optional<http::request_parser<http::string_body>> m_parser;
    http::response<http::span_body<const char>> m_response;
    std::shared_ptr<const std::string> m_answer; // the body of m_response
    // The request in progress, for its answer and the log.
    Clock::time_point m_started;
    std::string m_client, m_method, m_target;
    unsigned m_version = 11;
    bool m_keepAlive = false;
    bool m_head = false;
    bool m_windingUp = false;
    std::optional<net::executor_work_guard<beast::tcp_stream::executor_type>> m_busy;
};

void HttpServer::State::Accept() {
    if (!acceptor.is_open())
        return; // stopping
    // Each new socket gets a strand of its own, so the steps of one connection run in order while
    // different connections run in parallel.
    acceptor.async_accept(
        net::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
            if (error == net::error::operation_aborted)
                return; // stopping
            if (error) {
                // Out of descriptors, say: try again in a moment rather than at once.
                acceptPause.expires_after(std::chrono::milliseconds(50));
                acceptPause.async_wait([this](beast::error_code waited) {
                    if (!waited)
                        Accept();
                });
                return;
            }
            beast::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            const std::string address =
                ClientAddresses::Normalised(socket.remote_endpoint(ignored).address().to_string())
                    .value_or("-");
            const bool counted = !addresses.IsTrustedProxy(address);
            // When Admit() refuses, nothing takes the socket over, and it closes as this handler
            // ends.
            if (!counted || Admit(address)) {
                auto connection =
                    std::make_shared<Connection>(*this, std::move(socket), address, counted);
                Opened(connection);
                connection->Start();
            }
            Accept();
        });
}

HttpServer::HttpServer(HttpServerSettings settings, Handler handler)
    : m_state(std::make_unique<State>(std::move(settings), std::move(handler))) {}

HttpServer::~HttpServer() {
    // Stop() only posts its work and the state goes right after, so Run() must have returned by
    // then.
    Stop();
}

int HttpServer::Bind() {
    beast::error_code error;
    tcp::endpoint endpoint(net::ip::make_address(m_state->settings.address, error),
                           static_cast<unsigned short>(m_state->settings.port));
    tcp::acceptor& acceptor = m_state->acceptor;
    // Each step runs only if those before it succeeded, so the error thrown is that of the first
    // failure.
    if (!error)
        acceptor.open(endpoint.protocol(), error);
    // Has to be set before bind(); it lets a restarted server take the port while connections of
    // the last run still linger.
    if (!error)
        acceptor.set_option(net::socket_base::reuse_address(true), error);
    if (!error)
        acceptor.bind(endpoint, error);
    if (!error)
        acceptor.listen(net::socket_base::max_listen_connections, error);
    if (error)
        throw std::runtime_error("cannot listen on " + m_state->settings.address + ":" +
                                 std::to_string(m_state->settings.port) + ": " + error.message());
    return acceptor.local_endpoint().port();
}

void HttpServer::Run() {
    m_state->Accept();
    std::vector<std::thread> others;
    // The calling thread serves too, so a count of 4 starts 3 more. Each run() goes on while work
    // is pending, and the first pending accept is such work.
    for (int i = 1; i < m_state->threads; ++i)
        others.emplace_back([this] { m_state->io.run(); });
    m_state->io.run();
    for (std::thread& other : others)
        other.join();
}

void HttpServer::State::Stop() {
    beast::error_code ignored;
    acceptor.close(ignored);
    acceptPause.cancel();
    std::vector<std::shared_ptr<Connection>> winding;
    {
        // The pointers are moved out to winding so that none is dropped under this lock: dropping
        // the last one runs ~Connection(), whose Closed() takes the same mutex.
        std::lock_guard lock(countsMutex);
        stopping = true;
        for (const auto& [address, connection] : open)
            if (auto alive = connection.lock())
                winding.push_back(std::move(alive));
    }
    // With no connection left there is nothing to wait for, and an armed timer would only hold
    // Run() up.
    if (winding.empty())
        return;
    stopDeadline.expires_after(k_stopGrace);
    stopDeadline.async_wait([this](beast::error_code waited) {
        if (!waited)
            io.stop(); // what is left is not waited for any longer
    });
    // WindUp() reads and sets what belongs to the connection's strand, so it is posted there; the
    // captured pointer keeps the connection alive until then.
    for (auto& connection : winding)
        net::post(connection->Executor(), [connection] { connection->WindUp(); });
}

void HttpServer::Stop() {
    // Posting makes this callable from any thread, but it returns before the stop is done; the
    // return of Run() marks that.
    net::post(m_state->acceptor.get_executor(), [state = m_state.get()] { state->Stop(); });
}

} // namespace Quillory::Server
