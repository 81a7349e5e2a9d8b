#include "ServerOptions.h"

#include <charconv>

namespace Quillory::Server {

namespace {

bool ToNumber(const std::string& text, double& number) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

bool ToInt(const std::string& text, int& number, int min, int max) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= min &&
           number <= max;
}

std::optional<Engine::TreeIndex> IndexOf(const std::string& text) {
    std::size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return std::nullopt;
    auto parent = Engine::TreePath::Parse(text.substr(0, colon));
    std::string key = text.substr(colon + 1);
    if (!parent || !Engine::TreePath::CheckKey(key).empty())
        return std::nullopt;
    return Engine::TreeIndex{*parent, key};
}

} // namespace

const char* ServerOptions::Usage() {
    return R"(Usage: quillory-server [options]

Serves the game's JSON tree (the leaderboard) and its cloud file storage over HTTP.

  --address ADDRESS    the address to listen on (default 127.0.0.1)
  --port PORT          the port (default 8787; 0 takes a free one)
  --database WHERE     an SQLite file (default quillory-server.sqlite), or a PostgreSQL
                       connection URI (postgresql://user@host:port/database) that several
                       server processes can share
  --connections N      PostgreSQL connections of this process (default 16)
  --files FOLDER       serve the files of FOLDER read-only under /storage/ (for example the
                       content build's cloud-storage folder); without it no files are served
  --index PATH:KEY     keep the children of PATH ordered by their KEY, so that
                       ?orderBy="KEY" can be answered there (may be repeated; default
                       leaderboard_v2/alltime:score)
  --threads N          requests handled at once; one per open connection (default 128)
  --write-burst N      writes a device may make in a row (default 10)
  --write-rate R       writes per second a device regains after that (default 0.5)
  --no-cache           answer every ordered query from the storage
  --quiet              no line per request on standard error
  --bench-constant     also answer GET /_bench/constant with a fixed copy of the top 100 of
                       the first index, to measure the HTTP layer alone
  --version            the version
  --help               this text

Once listening it prints "listening on http://ADDRESS:PORT" on standard output. SIGINT and
SIGTERM stop it. The API and the storage are described in docs/SERVER.md.
)";
}

bool ServerOptions::UsesPostgres() const {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    ServerOptions options;
    bool indexGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        auto bad = [&](const std::string& what) {
            error = "bad value for " + option + ": " + what;
            return std::nullopt;
        };
        const std::string* given = nullptr;
        if (option == "--help") {
            options.help = true;
        } else if (option == "--version") {
            options.version = true;
        } else if (option == "--no-cache") {
            options.server.cache = false;
        } else if (option == "--quiet") {
            options.server.requestLog = false;
        } else if (option == "--bench-constant") {
            options.server.benchConstant = true;
        } else if (option == "--address" || option == "--port" || option == "--database" ||
                   option == "--connections" || option == "--files" || option == "--index" ||
                   option == "--threads" || option == "--write-burst" || option == "--write-rate") {
            if (!(given = value()))
                return std::nullopt;
            if (option == "--address") {
                options.server.address = *given;
            } else if (option == "--port") {
                if (!ToInt(*given, options.server.port, 0, 65535))
                    return bad(*given);
            } else if (option == "--database") {
                options.database = *given;
            } else if (option == "--connections") {
                if (!ToInt(*given, options.connections, 1, 1000))
                    return bad(*given);
            } else if (option == "--files") {
                options.server.files = *given;
            } else if (option == "--index") {
                auto index = IndexOf(*given);
                if (!index)
                    return bad(*given + " (expected PATH:KEY)");
                if (!indexGiven)
                    options.server.indexes.clear();
                indexGiven = true;
                options.server.indexes.push_back(*index);
            } else if (option == "--threads") {
                if (!ToInt(*given, options.server.threads, 1, 4096))
                    return bad(*given);
            } else if (option == "--write-burst") {
                if (!ToNumber(*given, options.server.writeBurst) || options.server.writeBurst < 1)
                    return bad(*given);
            } else if (!ToNumber(*given, options.server.writeRate) ||
                       options.server.writeRate < 0) {
                return bad(*given);
            }
        } else {
            error = "unknown option " + option;
            return std::nullopt;
        }
    }
    if (!indexGiven)
        options.server.indexes = {{*Engine::TreePath::Parse("leaderboard_v2/alltime"), "score"}};
    return options;
}

} // namespace Quillory::Server
