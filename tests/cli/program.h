// Running the real zifflor program, built next to the test program, and what it left behind.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/file_bytes.h"

inline std::string program_path() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "./zifflor";
    std::string self(path, static_cast<size_t>(length));
    return self.substr(0, self.rfind('/') + 1) + "zifflor";
}

struct Outcome {
    int exit_code = -1;
    std::string out;
    std::string err;
};


// The longest a command may take before it counts as hung; the slowest here (a sheet of sixty
// tasks rendered page by page) takes a few seconds.
constexpr int command_seconds = 15;

// Reads what fd holds now into text; false once it is at its end.
inline bool drained(int fd, std::string& text) {
    char chunk[4096];
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got > 0) text.append(chunk, static_cast<size_t>(got));
    return got > 0 || (got < 0 && errno == EINTR);
}

// A shell command's exit code and what it wrote. Its standard input is empty, so whatever waits
// for input sees its end; a command still running after `seconds` is killed with all it started,
// and the test fails there at once instead of waiting out its own time limit.
inline Outcome run_command(const std::string& command, int seconds = command_seconds) {
    Outcome outcome;
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        const int none = open("/dev/null", O_RDONLY);
        dup2(none, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Without a pidfd the child's end is seen as the end of its output, and waited for after it.
    bool out_open = true, err_open = true, running = ended >= 0;
    while (out_open || err_open || running) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watched[] = {{out_open ? out[0] : -1, POLLIN, 0}, {err_open ? err[0] : -1, POLLIN, 0},
                            {running ? ended : -1, POLLIN, 0}};
        const int ready = left.count() > 0 ? poll(watched, 3, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        if (watched[0].revents != 0) out_open = drained(out[0], outcome.out);
        if (watched[1].revents != 0) err_open = drained(err[0], outcome.err);
        if (watched[2].revents != 0) running = false;
    }
    const bool hung = out_open || err_open || running;
    if (hung) kill(-child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    for (int fd : {out[0], err[0], ended})
        if (fd >= 0) close(fd);
    if (hung)
        throw std::runtime_error("still running after " + std::to_string(seconds) + " s, killed: " + command +
                                 "\nit wrote: " + outcome.out + outcome.err);
    outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// environment: words for env(1) put before the program, such as "-u DISPLAY".
inline Outcome run_program(const std::string& arguments, const std::string& environment = "") {
    return run_command("env " + environment + " '" + program_path() + "' " + arguments);
}

// Where a file cannot be written whole: a full device, a folder that does not exist, and the
// file `existing` under a file-size limit of one block.
struct UnwritableTarget {
    const char* name;
    std::string prefix;               // shell words before the program
    std::string target;
};

inline std::vector<UnwritableTarget> unwritable_targets(const std::string& existing,
                                                        const std::string& in_missing_folder) {
    return {
        {"a full device", "", "/dev/full"},
        {"a folder that does not exist", "", in_missing_folder},
        {"a file-size limit", "ulimit -f 1; trap '' XFSZ; ", existing},
    };
}

// The program with these arguments and then the target, under the target's shell words.
inline Outcome run_program_into(const UnwritableTarget& target, const std::string& arguments) {
    return run_command("sh -c \"" + target.prefix + "exec '" + program_path() + "' " + arguments + " '" +
                       target.target + "'\"");
}
