// quillory-server: the game's JSON tree and file storage over HTTP. See ServerOptions::Usage.
#include "PostgresJsonTreeStore.h"
#include "ServerOptions.h"
#include "TreeServer.h"

#include "Engine/Services/JsonTree/SqliteJsonTreeStore.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>

using namespace Quillory::Server;

int main(int argc, char** argv) {
    std::string error;
    auto options = ServerOptions::Parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "quillory-server: " << error << "\n\n" << ServerOptions::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << ServerOptions::Usage();
        return 0;
    }
    if (options->version) {
        std::cout << "quillory-server " QUILLORY_VERSION "\n";
        return 0;
    }
    // Stop signals go to one waiting thread; every other thread has them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // Memory freed by one request is soon wanted by the next: giving it back to the system each
    // time (glibc trims its heaps as they shrink) costs more than the requests themselves.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    // Every open connection takes a descriptor: as many as the system lets this process have.
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) == 0) {
        descriptors.rlim_cur = descriptors.rlim_max;
        setrlimit(RLIMIT_NOFILE, &descriptors);
    }

    std::unique_ptr<Engine::JsonTreeStore> store;
    std::string storage;
    try {
        if (options->UsesPostgres()) {
            store = std::make_unique<PostgresJsonTreeStore>(
                options->database, options->server.indexes, options->connections);
            storage = "PostgreSQL";
        } else {
            store = std::make_unique<Engine::SqliteJsonTreeStore>(options->database,
                                                                  options->server.indexes);
            storage = "SQLite " + options->database;
        }
        TreeServer server(*store, options->server);
        int port = server.Bind();
        std::cout << "quillory-server: listening on http://" << options->server.http.address << ":"
                  << port << " (storage: " << storage << ")" << std::endl;
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            server.Stop();
        });
        server.Run();
        // Run() also ends when listening fails; the stopper is then woken by a signal of ours.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
        std::cout << "quillory-server: stopped" << std::endl;
    } catch (const std::exception& failure) {
        std::cerr << "quillory-server: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
