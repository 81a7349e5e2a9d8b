/*
 * Answers HTTP requests for the JSON tree and, when a folder is set, for files. Handle sorts a
 * request by its path and method; what must wait for the storage or the disk goes to a thread
 * pool, or for writes through the store's own asynchronous call, and answers through the respond
 * callback. Ordered reads go through the cache, which accepted writes and changes from other
 * processes keep current. Writes in progress are counted, because their callbacks use this object
 * and the destructor has to wait for them.
 */
#include "TreeServer.h"

#include "Http/RequestTarget.h"
#include "RecordShape.h"
#include "WriteRights.h"

#include "Engine/Services/JsonTree/SqlSession.h"

#include <charconv>
#include <cstdio>

namespace Quillory::Server {

namespace {

using Engine::JsonTreeError;
using Engine::TreeJson;
using Engine::TreePath;

constexpr std::string_view k_storagePrefix = "/storage/";

// The headers given take the place of those the error response came with.
HttpResponse Refusal(int status, const std::string& message, HttpHeaders headers = {}) {
    HttpResponse response = HttpResponse::Error(status, message);
    response.headers = std::move(headers);
    return response;
}

// The cause goes to standard error only; the client learns no more than that the storage failed.
HttpResponse StorageFailure(const std::exception& error) {
    std::fprintf(stderr, "quillory-server: storage failure: %s\n", error.what());
    return Refusal(503, "the storage is not available");
}

} // namespace

TreeServer::TreeServer(Engine::JsonTreeStore& store, TreeServerSettings settings)
    : m_store(store), m_settings(std::move(settings)), m_policy(m_settings.writes),
      m_http(m_settings.http,
             [this](HttpRequest request, Respond respond) {
                 Handle(std::move(request), std::move(respond));
             }),
      m_pool(m_settings.storageThreads) {
    // The write policy prepares its part of the storage before the server is bound, so the first
    // write finds it ready.
    m_store.Maintain([this](Engine::SqlSession& session) { m_policy.Prepare(session); });
    if (m_settings.cache)
        m_store.SetExternalChangeHandler(
            [this](const TreePath& path, const TreeJson* value, bool following) {
                // The state is passed on before the change: when following starts again the cache
                // is emptied first, and the change then counts as one after the start. While not
                // following, the change itself is dropped.
                m_cache.SetFollowing(following);
                if (following && value)
                    m_cache.Written(path, *value);
                else if (following)
                    m_cache.Changed(path);
            });
    if (!m_settings.files.empty())
        m_files.emplace(m_settings.files);
    // The copy is read once, here, and never renewed, so answering it later touches neither the
    // storage nor the cache.
    if (m_settings.benchConstant && !m_settings.indexes.empty())
        m_constantBody = std::make_shared<const std::string>(m_store.ReadLastByChild(
            m_settings.indexes.front().parent, m_settings.indexes.front().childKey, 100));
}

TreeServer::~TreeServer() {
    // The order matters: first no new requests, then no more calls from the store into the cache,
    // then the wait for writes already handed over, whose callbacks still use the members.
    Stop();
    m_store.SetExternalChangeHandler(nullptr);
    std::unique_lock lock(m_writesMutex);
    m_writesDone.wait(lock, [&] { return m_writesInProgress == 0; });
}

int TreeServer::Bind() {
    return m_http.Bind();
}

void TreeServer::Run() {
    m_http.Run();
}

void TreeServer::Stop() {
    m_http.Stop();
}

void TreeServer::Handle(HttpRequest request, Respond respond) {
    std::string why;
    auto target = RequestTarget::Parse(request.target, why);
    if (!target)
        return respond(Refusal(400, why));
    const std::string& path = target->path;
    // This comes before the test for ".json", so a file of that ending under the prefix is served
    // as a file and not looked up in the tree.
    if (path.starts_with(k_storagePrefix)) {
        if (!m_files)
            return respond(Refusal(404, "no files are served here"));
        if (request.method != "GET" && request.method != "HEAD")
            return respond(Refusal(405, "the file storage is read-only", {{"Allow", "GET, HEAD"}}));
        return OnPool(std::move(respond), [this, file = path.substr(k_storagePrefix.size())] {
            return m_files->Answer(file);
        });
    }
    if (path == "/_bench/constant" && m_constantBody) {
        HttpResponse constant;
        constant.body = m_constantBody;
        return respond(std::move(constant));
    }
    if (!path.ends_with(".json"))
        return respond(Refusal(404, "nothing is served here"));
    // Six characters go: the leading slash and ".json". "/leaderboard_v2/alltime.json" has 28,
    // which leaves the 22 of "leaderboard_v2/alltime".
    auto treePath = TreePath::Parse(std::string_view(path).substr(1, path.size() - 6), &why);
    if (!treePath)
        return respond(Refusal(400, "bad path: " + why));
    if (request.method == "GET")
        return HandleGet(*treePath, *target, std::move(respond));
    if (request.method == "PUT")
        return HandlePut(request, *treePath, std::move(respond));
    respond(Refusal(405, "the tree answers GET and PUT only", {{"Allow", "GET, PUT"}}));
}

// Runs the work on a pool thread and turns what it throws into an answer: an error about the tree
// is the request's fault (400), anything else counts as a storage failure (503). Without this the
// client would get no answer.
void TreeServer::OnPool(Respond respond, std::function<HttpResponse()> work) {
    m_pool.Post([respond = std::move(respond), work = std::move(work)] {
        try {
            respond(work());
        } catch (const JsonTreeError& error) {
            respond(Refusal(400, error.what()));
        } catch (const std::exception& error) {
            respond(StorageFailure(error));
        }
    });
}

void TreeServer::HandleGet(const TreePath& path, const RequestTarget& target, Respond respond) {
    // An unknown parameter is refused rather than ignored, so a misspelt one does not quietly
    // return the whole subtree.
    for (const auto& [name, value] : target.parameters)
        if (name != "orderBy" && name != "limitToLast")
            return respond(Refusal(400, "unknown query parameter \"" + name + "\""));
    const std::string* orderBy = target.Parameter("orderBy");
    const std::string* limitText = target.Parameter("limitToLast");
    if (!orderBy && limitText)
        return respond(Refusal(400, "limitToLast needs orderBy"));
    if (!orderBy)
        return OnPool(std::move(respond),
                      [this, path] { return HttpResponse::Json(200, m_store.Read(path)); });
    // The value carries its own quotes, as in orderBy="score". Without them it is broken JSON,
    // which does not throw here but is no string either.
    TreeJson key = TreeJson::parse(*orderBy, nullptr, false);
    if (!key.is_string())
        return respond(Refusal(400, "orderBy must be a JSON string, such as \"score\""));
    int limit = 0;
    // A missing limitToLast becomes an empty text, which fails the conversion below and gets the
    // same refusal as a bad number.
    const std::string limitGiven = limitText ? *limitText : "";
    auto [end, error] =
        std::from_chars(limitGiven.data(), limitGiven.data() + limitGiven.size(), limit);
    if (error != std::errc() || end != limitGiven.data() + limitGiven.size() || limit < 1 ||
        limit > k_maxLimit)
        return respond(Refusal(400, "limitToLast must be a whole number from 1 to " +
                                        std::to_string(k_maxLimit)));
    const std::string childKey = key.get<std::string>();
    if (!m_store.IsIndexed(path, childKey))
        return respond(Refusal(400, "no index on \"" + childKey + "\" for /" + path.Text() +
                                        ": ordering there would read every child"));
    TopQueryCache::Query query{path, childKey, limit};
    // Without the cache only the children asked for are read, not the greater depth the cache
    // needs to fill gaps.
    if (!m_settings.cache)
        return OnPool(std::move(respond), [this, query] {
            return HttpResponse::Json(
                200, m_store.ReadLastByChild(query.path, query.childKey, query.limit));
        });
    TopQueryCache::Lookup lookup = m_cache.Find(query);
    // The ticket was taken by Find, before this read begins. Taken after it, a write that came
    // during the read could be missing from the kept answer for good.
    auto readAgain = [this, query, ticket = lookup.ticket] {
        return m_cache.Keep(
            query,
            m_store.ReadLastByChild(query.path, query.childKey, TopQueryCache::Depth(query.limit)),
            ticket);
    };
    // With nothing to show yet, the request itself waits for the read and is answered with its
    // result.
    if (!lookup.answer)
        return OnPool(std::move(respond), [readAgain] {
            HttpResponse response;
            response.body = readAgain();
            return response;
        });
    HttpResponse kept;
    kept.body = std::move(lookup.answer);
    kept.headers = {{k_cacheHeader, "hit"}};
    // The kept answer goes out before the new read is queued, so this client does not wait for it.
    respond(std::move(kept));
    // Nobody waits for this read, so its response is thrown away. Should it fail, the kept answer
    // stays, and a later request may try again once k_maxAge has passed.
    if (lookup.read)
        OnPool([](HttpResponse) {},
               [readAgain] {
                   readAgain();
                   return HttpResponse{};
               });
}

// Checks what needs no storage first: the path, the secret, the JSON and the shape of the record.
// Only then is the write handed to the store, together with a guard that can still refuse it.
void TreeServer::HandlePut(const HttpRequest& request, const TreePath& path, Respond respond) {
    if (!WriteRights::IsWritable(path))
        return respond(Refusal(403, "/" + path.Text() + " is read-only"));
    const std::string secret = WriteRights::BearerSecret(request.Header("Authorization"));
    if (secret.empty())
        return respond(Refusal(401, "a write needs the device's bearer secret",
                               {{"WWW-Authenticate", "Bearer"}}));
    TreeJson value = TreeJson::parse(request.body, nullptr, false);
    if (value.is_discarded())
        return respond(Refusal(400, "the body is not JSON"));
    if (std::string problem = RecordShape::Problem(value); !problem.empty())
        return respond(Refusal(400, problem));
    ForgetFullAllowancesNowAndThen();
    // The guard is shared by the store and the callback below, which reads from it why a write was
    // refused.
    auto guard = m_policy.Guard(WriteRights::SecretHash(secret), request.clientAddress);
    {
        // Counted before the store gets the write, since the callback may run before WriteAsync
        // returns and would otherwise lower the count first.
        std::lock_guard lock(m_writesMutex);
        ++m_writesInProgress;
    }
    auto done = [this, guard, path, value, respond](std::exception_ptr failure,
                                                    Engine::WriteOutcome outcome) {
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const JsonTreeError& error) {
                respond(Refusal(400, error.what()));
            } catch (const std::exception& error) {
                respond(StorageFailure(error));
            }
        } else if (outcome == Engine::WriteOutcome::Refused) {
            // The reason is read without a test, so a guard must have set it whenever the outcome
            // is Refused. The failure branch above has to come first, as a failure is passed on
            // with that same outcome.
            const RecordGuard::Refusal& refusal = *guard->Refused();
            HttpHeaders headers;
            if (refusal.retryAfterSeconds > 0)
                headers.emplace_back("Retry-After", std::to_string(refusal.retryAfterSeconds));
            respond(Refusal(refusal.status, refusal.message, std::move(headers)));
        } else {
            // The cache learns of the write before the client does, so a read sent after this
            // answer already shows it.
            if (m_settings.cache)
                m_cache.Written(path, value);
            respond(HttpResponse::Json(200, value.dump()));
        }
        // This has to stay the last step, after the answer and the cache. Once the count is zero
        // the destructor may go on, and it is told while the mutex is held, so it cannot proceed
        // before this block is left.
        std::lock_guard lock(m_writesMutex);
        if (--m_writesInProgress == 0)
            m_writesDone.notify_all();
    };
    try {
        m_store.WriteAsync(path, value, guard, done);
    } catch (...) {
        // A write the store did not even take ends in the same callback, so the client is answered
        // and the count goes down again.
        done(std::current_exception(), Engine::WriteOutcome::Refused);
    }
}

void TreeServer::ForgetFullAllowancesNowAndThen() {
    const std::int64_t now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::int64_t due = m_nextForget.load();
    // Of several writes that find it due, one wins the exchange and moves the time on; the others
    // see a changed value and return. The interval is converted to the clock's own ticks, the unit
    // the stored time is kept in.
    if (now < due || !m_nextForget.compare_exchange_strong(
                         due, now + std::chrono::steady_clock::duration(k_forgetEvery).count()))
        return;
    // Runs on the pool, so the write that set it off is not delayed. A failure is logged at most,
    // and the next turn comes after the usual interval.
    OnPool([](HttpResponse) {},
           [this] {
               m_store.Maintain([this](Engine::SqlSession& session) {
                   m_policy.Forget(session, WritePolicy::Now());
               });
               return HttpResponse{};
           });
}

} // namespace Quillory::Server
