// A journal in a folder its reader may not write, in the write-ahead-log mode every game leaves
// it in: the report and the players' list read it, and nothing is made beside it.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/program.h"
#include "journal/journal_fixture.h"

namespace {

using namespace journal_test;

// Root may write whatever the permission bits say: it reads as a plain user then.
constexpr uid_t nobody = 65534;

std::vector<std::string> files_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// As the game leaves it, and after a reader in the folder while it could still be written, which
// leaves an empty log and the shared-memory file behind.
TEST_F(JournalFileTest, AJournalInAFolderNobodyMayWriteIsReadAndNothingIsMadeBesideIt) {
    // The test's own temporary folder is closed to other users: this one lies where they may look.
    char open_folder[] = "/tmp/zifflor-read-only-XXXXXX";
    ASSERT_NE(mkdtemp(open_folder), nullptr);
    folder = open_folder;
    const fs::path file = folder / "zifflor" / "journal.sqlite";
    const fs::path csv_folder = folder / "out";
    fs::create_directories(csv_folder);
    fs::permissions(csv_folder, fs::perms::all);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const bool root = geteuid() == 0;
    const std::string as_reader = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const std::string report = "env XDG_DATA_HOME='" + folder.string() + "' '" + program_path() +
                               "' --bericht --spieler Anna --csv '" + (csv_folder / "anna.csv").string() + "'";
    for (const bool read_before : {false, true}) {
        SCOPED_TRACE(read_before ? "after a reader" : "as the game leaves it");
        std::error_code none_yet;
        fs::permissions(file.parent_path(), fs::perms::owner_all, fs::perm_options::add, none_yet);
        fs::remove_all(file.parent_path());
        ASSERT_EQ(open_journal_store(file.c_str()), StoreState::open);
        const long long anna = store_player("Anna", "2026-03-01 12:00:00");
        const long long run = store_run({anna, "2026-03-02 16:00:00", 2, 1, 10});
        ASSERT_TRUE(store_task({run, "2026-03-02 16:00:10", 2, 1, 2101, "5 + 2 = ??", "falsch", 5, "8"},
                               {1, 0, 1, 0, "", ""}));
        close_journal_store();
        ASSERT_EQ(file_bytes(file).at(18), 2) << "the header's read version of a file in write-ahead-log mode";
        ASSERT_FALSE(fs::exists(file.string() + "-wal"));
        if (read_before) {
            ASSERT_EQ(run_command(report).exit_code, 0);
            ASSERT_TRUE(fs::exists(file.string() + "-shm"));
        }
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                fs::perms::group_exec | fs::perms::others_read |
                                                fs::perms::others_exec);
        const std::string before = file_bytes(file);
        const std::vector<std::string> beside = files_in(file.parent_path());

        fs::remove(csv_folder / "anna.csv");   // the reader may not replace a sheet another user wrote
        const Outcome read = run_command(as_reader + report);
        EXPECT_EQ(read.exit_code, 0) << read.err;
        EXPECT_NE(read.out.find(": 1 Aufgabe\n"), std::string::npos) << read.out;
        const pid_t child = fork();
        if (child == 0) {
            if (root && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(99);
            std::vector<PlayerProfile> players;
            const StoreState state = read_players(file.c_str(), players);
            _exit(state == StoreState::open && players.size() == 1 ? 0 : 10 + static_cast<int>(state));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the players' list: " << WEXITSTATUS(status);
        EXPECT_TRUE(file_bytes(file) == before);
        EXPECT_EQ(files_in(file.parent_path()), beside) << "nothing made beside the file";
    }
    fs::permissions(file.parent_path(), fs::perms::owner_all, fs::perm_options::add);
}

// A journal that is no file at all cannot be opened for a reason of its own: said once.
TEST_F(JournalFileTest, AJournalThatCannotBeOpenedIsSaidSoOnce) {
    const fs::path file = folder / "zifflor" / "journal.sqlite";
    fs::create_directories(file);
    const Outcome report = run_program("--bericht --spieler Anna --csv '" + (folder / "anna.csv").string() + "'",
                                       "XDG_DATA_HOME='" + folder.string() + "'");
    EXPECT_EQ(report.exit_code, 1);
    EXPECT_EQ(report.err, "zifflor: das Tagebuch " + file.string() + " kann nicht gelesen werden\n");
}

}  // namespace
