// One fuzz program per kind of bad input: ZIFFLOR_FUZZ_KIND names the feed (tests/support/
// bad_input.h) that every input goes to. A feed that finds the program's answer not sane aborts,
// so the fuzzer keeps the input as a crash like any other.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/bad_input.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

namespace {

BadInputFeed feed = nullptr;
fs::path scratch_folder;
fs::path starting_folder;                      // the fuzzer's own working folder
std::vector<std::string> absolute_arguments;   // what argv points at once made absolute

void remove_scratch_folder() {
    std::error_code ignored;
    fs::remove_all(scratch_folder, ignored);
}

// Corpus folders, the dictionary and where crashes go, as absolute paths: a crash is written
// while the scratch folder is the working folder.
void make_paths_absolute(int argc, char** argv) {
    const char* const path_flags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict="};
    absolute_arguments.reserve(static_cast<size_t>(argc));
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument.empty()) continue;
        if (argument[0] != '-') {
            argument = fs::absolute(argument).string();
        } else {
            for (const std::string flag : path_flags)
                if (argument.rfind(flag, 0) == 0 && argument.size() > flag.size())
                    argument = flag + fs::absolute(argument.substr(flag.size())).string();
        }
        absolute_arguments.push_back(argument);
        argv[i] = absolute_arguments.back().data();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    feed = bad_input_feed(ZIFFLOR_FUZZ_KIND);
    if (!feed) {
        std::fprintf(stderr, "no feed called %s\n", ZIFFLOR_FUZZ_KIND);
        std::exit(2);
    }
    // Qt keeps its arguments and may take some out; the fuzzer's own stay untouched.
    static int qt_argc = 1;
    static char* qt_argv[] = {(*argv)[0], nullptr};
    testing_start(qt_argc, qt_argv);
    // The file feeds write into the working folder: a folder of this run's own while an input
    // runs (the fuzzer starts itself again from its own folder to minimise a crash).
    starting_folder = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "zifflor-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    scratch_folder = pattern;
    make_paths_absolute(*argc, *argv);
    std::atexit(remove_scratch_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fs::current_path(scratch_folder);
    const std::string problem = feed(std::string(reinterpret_cast<const char*>(data), size));
    fs::current_path(starting_folder);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", ZIFFLOR_FUZZ_KIND, problem.c_str());
        std::abort();
    }
    return 0;
}
