// Running the real zifflor program, built next to the test program, and what it left behind.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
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


// A shell command's exit code and what it wrote.
inline Outcome run_command(const std::string& command) {
    const std::string err_path = ::testing::TempDir() + "zifflor_cli_stderr.txt";
    Outcome outcome;
    FILE* pipe = popen((command + " 2>'" + err_path + "'").c_str(), "r");
    if (pipe == nullptr) return outcome;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) outcome.out.append(chunk, got);
    const int status = pclose(pipe);
    outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.err = file_bytes(err_path);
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
