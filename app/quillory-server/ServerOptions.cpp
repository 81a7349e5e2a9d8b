/*
 * Turns the command line into the settings the server runs with, or into a message about the first
 * argument that was not understood. Parse walks the arguments once and writes each value straight
 * into the settings as it goes. What depends on the whole line, the default index and the score
 * limits, is settled after the loop. Score limits may come from a file and from single options
 * together, in which case the options win.
 */
#include "ServerOptions.h"

#include "Http/ClientAddresses.h"
#include "RecordShape.h"
#include "ScoreLimits.h"

#include "Engine/Services/Desktop/ShippedFolders.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace Quillory::Server {

namespace {

// The whole text must be the number: "0.5s" leaves a rest and is refused, and so is an empty text.
// The number may be changed even when the result is false, so callers must not use it then.
bool ToNumber(const std::string& text, double& number, double min) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The conversion accepts "inf" and "nan" as numbers, hence the test for a finite one.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) &&
           number >= min;
}

// Both bounds are included. A value too large for an int fails in the conversion itself, before
// the bounds are compared.
bool ToInt(const std::string& text, int& number, int min, int max) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= min &&
           number <= max;
}

std::optional<Engine::TreeIndex> IndexOf(const std::string& text) {
    // The last colon separates the two parts, so the key can never hold one:
    // "leaderboard_v2/alltime:score" gives the path "leaderboard_v2/alltime" and the key "score".
    std::size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        return std::nullopt;
    auto parent = Engine::TreePath::Parse(text.substr(0, colon));
    std::string key = text.substr(colon + 1);
    // CheckKey answers with a text about what is wrong, so an empty one means the key can be used.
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
  --connections N      PostgreSQL connections of this process for reads (default 16)
  --files FOLDER       serve the files of FOLDER read-only under /storage/ (for example the
                       content build's cloud-storage folder); without it no files are served
  --index PATH:KEY     keep the children of PATH ordered by their KEY, so that
                       ?orderBy="KEY" can be answered there (may be repeated; default
                       leaderboard_v2/alltime:score)
  --threads N          threads that wait for the storage and the files (default 32)
  --request-seconds S  the time a request has for its headers and body (default 10)
  --connections-per-address N
                       connections one client address may hold open (default 64)
  --trusted-proxy ADDRESS
                       a reverse proxy in front of this server (may be repeated): its
                       connections are not capped, and the first address of their
                       X-Forwarded-For header is the client's
  --write-burst N      writes a device may make in a row (default 10)
  --write-rate R       writes per second a device regains after that (default 0.5)
  --new-records-per-hour N
                       new records one client address may make an hour (default 30)
  --score-limits FILE  how fast a score may rise, as the content build works it out from
                       the game (default: the ScoreLimits.json shipped with the server)
  --score-burst N, --score-rate R, --score-ceiling N
                       instead of the file's: a score rises at most by N plus R a second
                       since the record's last write, and starts at most at the ceiling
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

// The comparison minds the case, and whatever has neither prefix is taken for a file name.
bool ServerOptions::UsesPostgres() const {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    // The references below and the pointers in the table of switches lead into this object, so it
    // must stay in place until the loop is done.
    ServerOptions options;
    TreeServerSettings& server = options.server;
    WritePolicySettings& writes = server.writes;
    bool indexGiven = false;
    std::filesystem::path scoreLimits;
    std::map<std::string, double> scoreFigures; // given on the command line
    int requestSeconds = 10;
    // Options without a value, and what they set.
    const std::map<std::string, std::pair<bool*, bool>> switches{
        {"--help", {&options.help, true}},
        {"--version", {&options.version, true}},
        {"--bench-constant", {&server.benchConstant, true}},
        {"--no-cache", {&server.cache, false}},
        {"--quiet", {&server.http.requestLog, false}},
    };
    // An option listed here needs a branch of its own in the loop. The last branch takes whatever
    // is left for a score figure, and a name it does not know would end up as the ceiling.
    const std::set<std::string> valued{
        "--address",
        "--port",
        "--database",
        "--connections",
        "--files",
        "--index",
        "--threads",
        "--request-seconds",
        "--connections-per-address",
        "--trusted-proxy",
        "--write-burst",
        "--write-rate",
        "--new-records-per-hour",
        "--score-limits",
        "--score-burst",
        "--score-rate",
        "--score-ceiling",
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (auto found = switches.find(option); found != switches.end()) {
            *found->second.first = found->second.second;
            continue;
        }
        if (!valued.contains(option)) {
            error = "unknown option " + option;
            return std::nullopt;
        }
        // This only asks for a following argument, not what it looks like: in "--port --quiet" the
        // second is taken as the port and refused as a bad value.
        if (i + 1 >= arguments.size()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        // Moving the index on here keeps the value from being read as an option in the next round.
        const std::string& value = arguments[++i];
        bool fit = true;
        if (option == "--address") {
            server.http.address = value;
        } else if (option == "--port") {
            fit = ToInt(value, server.http.port, 0, 65535);
        } else if (option == "--database") {
            options.database = value;
        } else if (option == "--connections") {
            fit = ToInt(value, options.connections, 1, 1000);
        } else if (option == "--files") {
            server.files = value;
        } else if (option == "--index") {
            auto index = IndexOf(value);
            fit = index.has_value();
            // The first index given replaces the ones set so far, and later ones add to it:
            // "--index a:b --index c:d" leaves exactly these two.
            if (fit && !indexGiven)
                server.indexes.clear();
            indexGiven = true;
            if (fit)
                server.indexes.push_back(*index);
        } else if (option == "--threads") {
            fit = ToInt(value, server.storageThreads, 1, 4096);
        } else if (option == "--request-seconds") {
            fit = ToInt(value, requestSeconds, 1, 3600);
        } else if (option == "--connections-per-address") {
            fit = ToInt(value, server.http.connectionsPerAddress, 1, 1000000);
        } else if (option == "--trusted-proxy") {
            // The check only tells whether the text is an address; it is stored as it was given,
            // not in its normalised form.
            fit = ClientAddresses::Normalised(value).has_value();
            server.http.trustedProxies.push_back(value);
        } else if (option == "--write-burst") {
            fit = ToNumber(value, writes.writeBurst, 1);
        } else if (option == "--write-rate") {
            fit = ToNumber(value, writes.writeRate, 0);
        } else if (option == "--new-records-per-hour") {
            fit = ToNumber(value, writes.newRecordsPerHour, 1);
        } else if (option == "--score-limits") {
            scoreLimits = value;
        } else {
            // Indexing the map creates the entry, so its size later tells how many different
            // figures were given. Giving one twice keeps the last value and still counts once.
            fit = ToNumber(value, scoreFigures[option], 0);
        }
        // The branches share this one exit, so a value stored before its check does no harm: the
        // settings are dropped as a whole.
        if (!fit) {
            error = "bad value for " + option + ": " + value;
            return std::nullopt;
        }
    }
    // Options left out keep their default. The body limit has no option; it follows from the size
    // of a record.
    server.http.requestDeadline = std::chrono::seconds(requestSeconds);
    server.http.maxBodyBytes = RecordShape::k_maxBodyBytes;
    if (!indexGiven)
        server.indexes = {{*Engine::TreePath::Parse("leaderboard_v2/alltime"), "score"}};
    // Asked for help or the version, it runs nothing, so it needs no score limits (the manual
    // page is made from --help before the content build has written them).
    if (scoreFigures.size() < 3 && !options.help && !options.version) {
        // This point is passed when at least one figure is open. With all three given no file is
        // read, so a missing one does not matter.
        if (scoreLimits.empty())
            scoreLimits =
                Engine::ShippedFolders::OfThisProgram().serverFiles / ScoreLimits::k_fileName;
        // A failure to read the file becomes a message like any other bad argument, with the ways
        // out added, instead of leaving Parse as an exception.
        try {
            writes.scores = ScoreLimits::Read(scoreLimits);
        } catch (const std::exception& failure) {
            error = std::string(failure.what()) +
                    "; give --score-limits FILE, or --score-burst, --score-rate and "
                    "--score-ceiling";
            return std::nullopt;
        }
    }
    // This must follow the reading of the file, which sets all three figures at once. With only
    // "--score-rate 5" the burst and the ceiling stay those of the file and the rate becomes 5.
    for (const auto& [name, figure] : scoreFigures)
        (name == "--score-burst"  ? writes.scores.burst
         : name == "--score-rate" ? writes.scores.rate
                                  : writes.scores.ceiling) = figure;
    return options;
}

} // namespace Quillory::Server
