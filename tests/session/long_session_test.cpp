// Fifty runs in one program with a reward picture as large as the planes hold, then ENDE with
// the ghost hunt: the program's memory after the last run stays within a tenth of what it was
// after the first, and no file handle or timer is left behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "media/media_fixture.h"
#include "state/game_state.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

namespace {

const fs::path built_data = ZIFFLOR_DATA_DIR;

// The second number in statm is the resident size in pages; with pages of 4096 bytes, 1000 pages
// give 4000 KiB. If the file can't be read the result is 0, which the test rejects before it
// compares.
long resident_kib() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The descriptor that reads the directory is itself listed, so the count is one too high each
// time; that cancels out when two counts are compared.
int open_files() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

// Works on its own copy of the media, because it deletes pictures and rewrites the sound
// parameters, which must not touch the build's folder. The process id in the name keeps test
// processes running side by side apart.
class LongSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::is_regular_file(built_data / "Bilder/geist.bmp")) GTEST_SKIP() << "no media were built";
        previous = fs::current_path();
        media = fs::temp_directory_path() / ("zifflor_long_session_" + std::to_string(getpid()));
        fs::remove_all(media);
        fs::copy(built_data, media, fs::copy_options::recursive);
        // Every reward picture is the large one.
        for (const auto& entry : fs::directory_iterator(media / "Bilder"))
            if (entry.path().filename().string().rfind("videob_", 0) == 0) fs::remove(entry.path());
        write_file(media / "Bilder/videob_1.bmp", plain_bmp(6000, 4000, 0x606060));
        std::ifstream in(media / "sound/soundparameter.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // Guards the access to lines[11] below, the last line of the file.
        ASSERT_EQ(lines.size(), 12u);
        lines[11] = "1";
        std::ofstream out(media / "sound/soundparameter.txt", std::ios::trunc);
        for (const std::string& line : lines) out << line << "\n";
        fs::current_path(media);
        testing_reset();
        reset_game();
    }
    void TearDown() override {
        // An empty path means SetUp skipped before it changed anything. Otherwise the working
        // directory is left first, then the copy is deleted.
        if (previous.empty()) return;
        fs::current_path(previous);
        fs::remove_all(media);
    }
    fs::path previous, media;
};

TEST_F(LongSession, FiftyRunsWithLargePicturesKeepMemoryFilesAndTimersLevel) {
    PlayerSession session;
    session.level = 3;
    session.difficulty = 2;
    session.task_count = 2;
    session.runs = 50;
    session.answers = {Answer::right, Answer::wrong, Answer::escape};
    session.rest = Answer::right;
    long after_first = 0, after_last = 0;
    int files_after_first = 0, files_after_last = 0, timers_after_first = 0, timers_after_last = 0;
    session.after_run = [&] {
        // The baseline is taken after the first run, so that whatever is loaded once and kept
        // counts in both measurements and only growth from run to run shows.
        if (session.runs_done == 1) {
            after_first = resident_kib();
            files_after_first = open_files();
            timers_after_first = live_timers();
        }
        if (session.runs_done == session.runs) {
            // Measured before ENDE is posted, so the ghost hunt has no part in the comparison.
            after_last = resident_kib();
            files_after_last = open_files();
            timers_after_last = live_timers();
            game.sound_on = 1;
            script_random({7});        // the exit that starts the ghost hunt
            post_control("btEnde");
        }
    };
    play_session(session);
    EXPECT_EQ(session.runs_done, 50);
    // Confirms that the large picture was really loaded; with a small one the memory check would
    // prove little.
    EXPECT_EQ(game.picture_width, 6000);
    ASSERT_GT(after_first, 0);
    EXPECT_LE(after_last, after_first + after_first / 10)
        << "after the first run " << after_first << " KiB, after the last " << after_last << " KiB";
    EXPECT_EQ(files_after_last, files_after_first);
    EXPECT_EQ(timers_after_last, timers_after_first);
    // Stricter than the comparison above, which would also pass if the same number of timers were
    // alive both times.
    EXPECT_EQ(live_timers(), 0);
    EXPECT_NE(transcript().find("GEISTER - A L A R M"), std::string::npos) << "the ghost hunt was played";
}

}  // namespace
