// server_load: drives quillory-server from many concurrent clients on loopback and prints what
// it measured as one line of JSON. bench/server-load.sh runs it on each storage.
//
//   server_load URLS MODE [--clients N] [--seconds S] [--rate R] [--count N] [--writers N]
//                         [--slow N]
//
// URLS: one server, or several separated by commas, which the clients take in turn (as a
// round-robin proxy would). MODE: read (the top 100 by score), write (each client is a device
// that writes its own record again and again), constant (GET /_bench/constant), seed (writes
// --count records with the scores 0 … count − 1, each by a device of its own, then stops).
//
// Without --rate every client sends its next request as soon as the answer arrives; with --rate
// the clients together send R requests per second on a fixed schedule, and each latency counts
// from the moment its request was due, so a slow answer also delays the ones behind it.
// --writers N: N more clients write as fast as they can meanwhile (their writes are counted
// apart). --slow N: N more connections, from 100 loopback addresses, each begin a request and
// go on with it one byte every 100 ms, for the whole run.
//
// A device's score rises by one with each write, from 1000 up, above every seeded record: the
// writes keep moving within the top 100, as players' scores do.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::vector<std::string> urls;
    std::string mode;
    int clients = 64;
    double seconds = 10;
    double rate = 0;
    int count = 1000;
    int writers = 0;
    int slow = 0;
};

struct ClientResult {
    std::vector<double> latencies; // milliseconds
    long errors = 0;
};

std::string Secret(int client) {
    char text[40];
    std::snprintf(text, sizeof text, "load%028d", client);
    return text;
}

std::string Record(long score, int client) {
    return "{\"score\":" + std::to_string(score) + ",\"data\":{\"username\":\"Load " +
           std::to_string(client) + "\",\"type\":0}}";
}

// One request of the mode; true when the server answered 200.
bool Send(httplib::Client& http, const std::string& mode, int client, long n) {
    auto request = [&] {
        if (mode == "read")
            return http.Get("/leaderboard_v2/alltime.json?orderBy=%22score%22&limitToLast=100");
        if (mode == "constant")
            return http.Get("/_bench/constant");
        if (mode == "seed")
            return http.Put(
                ("/leaderboard_v2/alltime/seed-" + std::to_string(client) + ".json").c_str(),
                {{"Authorization", "Bearer " + Secret(client)}}, Record(client, client),
                "application/json");
        return http.Put(
            ("/leaderboard_v2/alltime/load-" + std::to_string(client) + ".json").c_str(),
            {{"Authorization", "Bearer " + Secret(client)}}, Record(1000 + n, client),
            "application/json");
    };
    httplib::Result answer = request();
    return answer && answer->status == 200;
}

// Runs one client of `mode` until `end` (or, seeding, until its records are written).
void RunClient(const Options& options, const std::string& mode, int client, int clients,
               double rate, Clock::time_point start, Clock::time_point end, ClientResult& result) {
    httplib::Client http(options.urls[std::size_t(client) % options.urls.size()]);
    http.set_keep_alive(true);
    // As curl does: a request whose body follows its headers is not held back by Nagle.
    http.set_tcp_nodelay(true);
    const auto interval =
        rate > 0 ? std::chrono::duration<double>(clients / rate) : std::chrono::duration<double>(0);
    // Clients start their schedules spread over one interval.
    auto due = start + std::chrono::duration_cast<Clock::duration>(interval * client / clients);
    std::this_thread::sleep_until(start);
    for (long n = 0;; ++n) {
        const long seeded = n * clients + client;
        if (mode == "seed" ? seeded >= options.count : Clock::now() >= end)
            break;
        if (rate > 0)
            std::this_thread::sleep_until(due);
        auto sent = rate > 0 ? due : Clock::now();
        bool ok = Send(http, mode, mode == "seed" ? int(seeded) : client, n);
        std::chrono::duration<double, std::milli> took = Clock::now() - sent;
        if (ok)
            result.latencies.push_back(took.count());
        else
            ++result.errors;
        due += std::chrono::duration_cast<Clock::duration>(interval);
    }
}

// Connections that never finish their request, one byte at a time, until `done`.
void HoldSlowClients(const Options& options, std::atomic<bool>& done) {
    const std::string& url = options.urls.front();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    std::vector<int> sockets;
    for (int i = 0; i < options.slow; ++i) {
        int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from{}, to{};
        from.sin_family = to.sin_family = AF_INET;
        to.sin_port = htons(std::uint16_t(port));
        inet_pton(AF_INET, ("127.0.2." + std::to_string(1 + i % 100)).c_str(), &from.sin_addr);
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            std::fprintf(stderr, "server_load: a slow client cannot connect\n");
            close(socket);
            continue;
        }
        const std::string start = "GET /.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        send(socket, start.data(), start.size(), MSG_NOSIGNAL);
        sockets.push_back(socket);
    }
    while (!done) {
        for (int socket : sockets)
            send(socket, "X", 1, MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (int socket : sockets)
        close(socket);
}

double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty())
        return 0;
    return sorted[std::min(sorted.size() - 1, std::size_t(p * double(sorted.size())))];
}

std::vector<double> Joined(const std::vector<ClientResult>& results, long& errors) {
    std::vector<double> latencies;
    for (const auto& result : results) {
        latencies.insert(latencies.end(), result.latencies.begin(), result.latencies.end());
        errors += result.errors;
    }
    std::sort(latencies.begin(), latencies.end());
    return latencies;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s URLS read|write|constant|seed [--clients N] [--seconds S] "
                     "[--rate R] [--count N] [--writers N] [--slow N]\n",
                     argv[0]);
        return 2;
    }
    Options options;
    for (std::string urls = argv[1]; !urls.empty();) {
        options.urls.push_back(urls.substr(0, urls.find(',')));
        urls.erase(0, std::min(urls.size(), options.urls.back().size() + 1));
    }
    options.mode = argv[2];
    for (int i = 3; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        double value = std::stod(argv[i + 1]);
        if (name == "--clients")
            options.clients = int(value);
        else if (name == "--seconds")
            options.seconds = value;
        else if (name == "--rate")
            options.rate = value;
        else if (name == "--count")
            options.count = int(value);
        else if (name == "--writers")
            options.writers = int(value);
        else if (name == "--slow")
            options.slow = int(value);
    }
    std::atomic<bool> done = false;
    std::thread slow;
    if (options.slow > 0) {
        slow = std::thread(HoldSlowClients, std::cref(options), std::ref(done));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    std::vector<ClientResult> results(std::size_t(options.clients));
    std::vector<ClientResult> writes(std::size_t(options.writers));
    std::vector<std::thread> clients;
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    const auto end = start + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(options.seconds));
    for (int c = 0; c < options.clients; ++c)
        clients.emplace_back(RunClient, std::cref(options), options.mode, c, options.clients,
                             options.rate, start, end, std::ref(results[c]));
    // The writers' keys are their own, apart from the measured clients'.
    for (int w = 0; w < options.writers; ++w)
        clients.emplace_back(RunClient, std::cref(options), "write", 10000 + w, options.writers,
                             0.0, start, end, std::ref(writes[w]));
    for (auto& client : clients)
        client.join();
    std::chrono::duration<double> elapsed = Clock::now() - start;
    done = true;
    if (slow.joinable())
        slow.join();

    long errors = 0, writeErrors = 0;
    std::vector<double> latencies = Joined(results, errors);
    std::vector<double> written = Joined(writes, writeErrors);
    std::printf("{\"mode\":\"%s\",\"clients\":%d,\"rate\":%.0f,\"writers\":%d,\"slow\":%d,"
                "\"seconds\":%.2f,\"ok\":%zu,\"errors\":%ld,\"per_second\":%.0f,"
                "\"p50_ms\":%.3f,\"p99_ms\":%.3f,\"max_ms\":%.3f,\"writes_per_second\":%.0f,"
                "\"write_errors\":%ld}\n",
                options.mode.c_str(), options.clients, options.rate, options.writers, options.slow,
                elapsed.count(), latencies.size(), errors,
                double(latencies.size()) / elapsed.count(), Percentile(latencies, 0.5),
                Percentile(latencies, 0.99), latencies.empty() ? 0.0 : latencies.back(),
                double(written.size()) / elapsed.count(), writeErrors);
    return errors == 0 && writeErrors == 0 ? 0 : 1;
}
