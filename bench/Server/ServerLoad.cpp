// server_load: drives quillory-server from many concurrent clients on loopback and prints what
// it measured as one line of JSON. bench/server-load.sh runs it on each storage.
//
//   server_load URL MODE [--clients N] [--seconds S] [--rate R] [--count N]
//
// MODE: read (the top 100 by score), write (a record per request, each client writing its own
// keys), constant (GET /_bench/constant), seed (writes --count records, then stops).
// Without --rate every client sends its next request as soon as the answer arrives; with --rate
// the clients together send R requests per second on a fixed schedule, and each latency counts
// from the moment its request was due, so a slow answer also delays the ones behind it.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string url, mode;
    int clients = 64;
    double seconds = 10;
    double rate = 0;
    int count = 1000;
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
bool Send(httplib::Client& http, const Options& options, int client, long n) {
    auto request = [&] {
        if (options.mode == "read")
            return http.Get("/leaderboard_v2/alltime.json?orderBy=%22score%22&limitToLast=100");
        if (options.mode == "constant")
            return http.Get("/_bench/constant");
        // Each client writes a thousand keys of its own, in turn.
        std::string path = "/leaderboard_v2/alltime/load-" + std::to_string(client) + "-" +
                           std::to_string(n % 1000) + ".json";
        return http.Put(path.c_str(), {{"Authorization", "Bearer " + Secret(client)}},
                        Record(n * 7 % 100000, client), "application/json");
    };
    httplib::Result answer = request();
    return answer && answer->status == 200;
}

void RunClient(const Options& options, int client, Clock::time_point start, ClientResult& result) {
    httplib::Client http(options.url);
    http.set_keep_alive(true);
    // As curl does: a request whose body follows its headers is not held back by Nagle.
    http.set_tcp_nodelay(true);
    const auto end = start + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(options.seconds));
    const auto interval = options.rate > 0
                              ? std::chrono::duration<double>(options.clients / options.rate)
                              : std::chrono::duration<double>(0);
    // Clients start their schedules spread over one interval.
    auto due =
        start + std::chrono::duration_cast<Clock::duration>(interval * client / options.clients);
    for (long n = 0;; ++n) {
        if (options.mode == "seed" ? n * options.clients + client >= options.count
                                   : Clock::now() >= end)
            break;
        if (options.rate > 0)
            std::this_thread::sleep_until(due);
        auto sent = options.rate > 0 ? due : Clock::now();
        bool ok = Send(http, options, client, n);
        std::chrono::duration<double, std::milli> took = Clock::now() - sent;
        if (ok)
            result.latencies.push_back(took.count());
        else
            ++result.errors;
        due += std::chrono::duration_cast<Clock::duration>(interval);
    }
}

double Percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty())
        return 0;
    return sorted[std::min(sorted.size() - 1, std::size_t(p * double(sorted.size())))];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s URL read|write|constant|seed [--clients N] [--seconds S] "
                     "[--rate R] [--count N]\n",
                     argv[0]);
        return 2;
    }
    Options options{argv[1], argv[2]};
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
    }
    std::vector<ClientResult> results(std::size_t(options.clients));
    std::vector<std::thread> clients;
    const auto start = Clock::now() + std::chrono::milliseconds(100);
    for (int c = 0; c < options.clients; ++c)
        clients.emplace_back(RunClient, std::cref(options), c, start, std::ref(results[c]));
    for (auto& client : clients)
        client.join();
    std::chrono::duration<double> elapsed = Clock::now() - start;

    std::vector<double> latencies;
    long errors = 0;
    for (auto& result : results) {
        latencies.insert(latencies.end(), result.latencies.begin(), result.latencies.end());
        errors += result.errors;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("{\"mode\":\"%s\",\"clients\":%d,\"rate\":%.0f,\"seconds\":%.2f,\"ok\":%zu,"
                "\"errors\":%ld,\"per_second\":%.0f,\"p50_ms\":%.3f,\"p99_ms\":%.3f,"
                "\"max_ms\":%.3f}\n",
                options.mode.c_str(), options.clients, options.rate, elapsed.count(),
                latencies.size(), errors, double(latencies.size()) / elapsed.count(),
                Percentile(latencies, 0.5), Percentile(latencies, 0.99),
                latencies.empty() ? 0.0 : latencies.back());
    return errors == 0 ? 0 : 1;
}
