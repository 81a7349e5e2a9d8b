/*
 * Starts programs with posix_spawnp, which looks plain names up on the PATH, and blocks until they
 * exit. Both public functions share Spawn; ReadProcessOutput adds a pipe that it empties while the
 * program runs.
 */
#include "Engine/Services/Desktop/ChildProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Engine {

namespace {

// Starts the program with its standard output going to outputFd (or nowhere for -1) and waits
// for it; its exit status as RunProcess answers it. readOutput runs while it is running.
template <class Read>
int Spawn(const std::vector<std::string>& argv, int outputFd, Read readOutput) {
    if (argv.empty())
        return -1;
    std::vector<char*> args;
    // The pointers lead into argv's own strings, so argv must stay unchanged until the program is
    // started.
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return -1;
    // Output is read before the wait: a program that has filled the pipe blocks and cannot exit,
    // so waiting first could hang.
    readOutput();
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int RunProcess(const std::vector<std::string>& argv) {
    return Spawn(argv, -1, [] {});
}

std::optional<std::string> ReadProcessOutput(const std::vector<std::string>& argv) {
    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child, which gets only the copy
    // that dup2 makes as its standard output.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return std::nullopt;
    std::string output;
    const int status = Spawn(argv, pipeFds[1], [&] {
        // While the parent holds a write end, read cannot report the end of the output.
        close(pipeFds[1]);
        pipeFds[1] = -1;
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            if (n > 0)
                output.append(buffer, std::size_t(n));
            else if (n == 0 || errno != EINTR)
                break;
        }
    });
    // Still open only when the program was not started, as the reading step did not run then.
    if (pipeFds[1] >= 0)
        close(pipeFds[1]);
    close(pipeFds[0]);
    if (status != 0)
        return std::nullopt;
    return output;
}

} // namespace Engine
