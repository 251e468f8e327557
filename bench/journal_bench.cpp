// The journal: writing one judged task's row with its run's totals (one committed transaction,
// as the game writes it while the child plays), the whole report of a journal of 10,000 tasks
// made by the real program (PDF with its charts and practice sheet, and the CSV), and a class's
// journal of 30 children × 20,000 tasks: its class table, one child's records, a task written
// into it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "journal/store.h"
#include "journal_rows.h"
#include "run/journal.h"
#include "state/game_state.h"
#include "tasks/tasks.h"
#include "toolkit/toolkit.h"

// Builds journals under the system's temporary folder from rows that depend on a plain counter,
// then times single calls or runs of the whole program on them. The functions that write take no
// handle: they work on whatever open_journal_store opened last, so a journal is closed before
// another file or another process has its turn. task_row feeds two writers, one storing task by
// task and one storing a whole run per call. The class's journal is built at first use and shared
// by the benchmarks after it; the others make and remove their own folders.
extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int report_tasks = 10000;
// 10,000 tasks make 833 full runs and one of 4; a child's 20,000 make 1,666 and one of 8.
constexpr int tasks_per_run = 12;

// Clears what an earlier run may have left under this name, so the journal starts without old
// rows. The journal goes into the inner folder, which lets the outer one stand as XDG_DATA_HOME in
// run_report.
fs::path fresh_folder(const char* name) {
    const fs::path folder = fs::temp_directory_path() / name;
    fs::remove_all(folder);
    fs::create_directories(folder / "zifflor");
    return folder;
}

// Row n follows from its arguments alone. Results repeat every six rows: four right, one wrong,
// one skipped. Level and difficulty are cut out of the id: 2101 / 1000 = 2 and 2101 / 100 % 10 =
// 1.
StoredTask task_row(long long run, int task_id, int n) {
    static const char* const results[] = {"richtig", "richtig", "richtig", "falsch", "richtig", "übersprungen"};
    // 400 rows share a day and 28 days a month (11,200 rows), so every date exists as long as n
    // stays below 134,400. Row 10,000 falls on 2026-01-26 at 16:46:40. The minutes wrap after
    // 3,600 rows, just where a ninth day ends, so the times keep rising with n.
    const int day = 1 + n / 400 % 28;
    char played[32];
    std::snprintf(played, sizeof played, "2026-%02d-%02d 16:%02d:%02d", 1 + n / 11200, day, n / 60 % 60, n % 60);
    return {run, played, task_id / 1000, task_id / 100 % 10, task_id,
            "\n\n\n Wie viel ist " + std::to_string(n % 50) + " + " + std::to_string(n % 17) + "?\n  = ??",
            results[n % 6], 3 + n % 20, ""};
}

void write_task_row(benchmark::State& state) {
    const fs::path folder = fresh_folder("zifflor_bench_row");
    const std::string path = (folder / "zifflor" / "journal.sqlite").string();
    if (open_journal_store(path.c_str()) != StoreState::open) {
        state.SkipWithError("the store does not open");
        return;
    }
    // Player and run are stored before the loop, which leaves one row and its totals to each
    // iteration.
    const long long player = store_player("Anna", journal_now().c_str());
    const long long run = store_run({player, journal_now(), 2, 1, 24});
    RunTotals totals;
    int n = 0;
    for (auto _ : state) {
        StoredTask task = task_row(run, 2101, n++);
        task.played = journal_now();
        ++totals.tasks;
        ++totals.right;
        if (!store_task(task, totals)) state.SkipWithError("a row was not written");
    }
    close_journal_store();
    fs::remove_all(folder);
}
// Wall time is what counts here: waiting for the disk uses hardly any CPU time.
BENCHMARK(write_task_row)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every task type of the catalogue, in turn.
std::vector<int> catalogue_ids() {
    // An id is level × 1000 + difficulty × 100 + n, so 3102 is type 2 of level 3, difficulty 1.
    // The callers run fill_task_tables beforehand and take remainders by the list's size, so an
    // empty list would divide by zero.
    std::vector<int> ids;
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty)
            for (int n = 1; n <= max_task_types; ++n)
                if (task_type_exists(level * 1000 + difficulty * 100 + n)) ids.push_back(level * 1000 + difficulty * 100 + n);
    return ids;
}

bool write_journal_of(const std::string& path, int tasks) {
    if (open_journal_store(path.c_str()) != StoreState::open) return false;
    const long long player = store_player("Anna", "2026-01-01 09:00:00");
    const std::vector<int> ids = catalogue_ids();
    long long run = 0;
    RunTotals totals;
    for (int n = 0; n < tasks; ++n) {
        // Steps of seven mix levels and difficulties within a run, instead of working through one
        // level after the other.
        const int id = ids[static_cast<size_t>(n * 7) % ids.size()];
        // run and totals are handed on from row to row; row 0 begins the first run, because 0 % 12
        // is 0.
        if (!store_task_in_runs(task_row(run, id, n), player, n, tasks_per_run, run, totals)) return false;
    }
    // Closed before run_report lets another process read the file.
    close_journal_store();
    return true;
}

std::string program_path() {
    char path[4096];
    // readlink writes no closing zero, so the string is built from the returned length; a failure
    // (-1) gives an empty one.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    const std::string self(path, length > 0 ? static_cast<size_t>(length) : 0);
    // Keeps the folder with its slash and swaps the file name, so the program must lie beside this
    // one. With no slash found, npos + 1 wraps to 0 and the bare name remains, which posix_spawn
    // takes relative to the working folder.
    return self.substr(0, self.rfind('/') + 1) + "zifflor";
}

// The real program, as a parent runs it; its exit code.
int run_report(const fs::path& home, const std::string& pdf, const std::string& csv) {
    const std::string program = program_path();
    const std::string data_home = "XDG_DATA_HOME=" + home.string();
    std::vector<std::string> words = {program, "--bericht", "--spieler", "Anna", "--pdf", pdf, "--csv", csv};
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so they are taken only once the list is
    // complete, and words has to outlive the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> env;
    // An inherited XDG_DATA_HOME is left out, or the child would get two entries of that name and
    // might read the user's own journal.
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("XDG_DATA_HOME=", 0) != 0) env.push_back(*e);
    env.push_back(const_cast<char*>(data_home.c_str()));
    env.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Descriptor 1 goes to /dev/null in the child only, which keeps its output out of the
    // benchmark's table; its error messages still show.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &quiet, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    // posix_spawn returns its error as a number. Without a child there is nothing to wait for, and
    // a child ended by a signal has no exit code, so both come out as -1.
    if (spawned != 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void report_of_ten_thousand_tasks(benchmark::State& state) {
    fill_task_tables();
    const fs::path home = fresh_folder("zifflor_bench_report");
    if (!write_journal_of((home / "zifflor" / "journal.sqlite").string(), report_tasks)) {
        state.SkipWithError("the journal could not be written");
        return;
    }
    const std::string pdf = (home / "bericht.pdf").string(), csv = (home / "bericht.csv").string();
    // An iteration covers the program's start, its reading of the journal and the writing of both
    // files.
    for (auto _ : state)
        if (run_report(home, pdf, csv) != 0) state.SkipWithError("the report failed");
    state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(pdf));
    fs::remove_all(home);
}
BENCHMARK(report_of_ten_thousand_tasks)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------- a class's journal

constexpr int class_children = 30;
constexpr int tasks_per_child = 20000;

// One child's runs of twelve tasks, through the game's own writer, a run in one transaction.
bool write_child(const std::vector<int>& ids, int child) {
    const long long player = store_player(("Kind " + std::to_string(child + 1)).c_str(), "2026-01-01 09:00:00");
    std::vector<StoredTask> tasks;
    RunTotals totals;
    for (int n = 0; n < tasks_per_child; ++n) {
        // The run is left at 0 here, as it is stored only with the batch. child × 13 lets each
        // child start elsewhere in the catalogue: child 2 at entry 26, modulo the list's size.
        StoredTask task = task_row(0, ids[static_cast<size_t>(n * 7 + child * 13) % ids.size()], n);
        task.answer = task.result == "übersprungen" ? "" : std::to_string(n % 90);
        tasks.push_back(task);
        ++totals.tasks;
        totals.right += task.result == "richtig";
        totals.wrong += task.result == "falsch";
        totals.skipped += task.result == "übersprungen";
        // Collects until a run is full; the second condition lets the last 8 tasks through as a
        // shorter run.
        if (tasks.size() < static_cast<size_t>(tasks_per_run) && n + 1 < tasks_per_child) continue;
        long long run = 0;
        // A run takes its start, level and difficulty from its first task, though the tasks after
        // it may be of other levels.
        const StoredRun begun{player, tasks.front().played, tasks.front().level, tasks.front().difficulty, tasks_per_run};
        if (store_judged_tasks(run, begun, tasks, totals, 1000) != StoreState::open) return false;
        tasks.clear();
        totals = {};
    }
    return true;
}

// Made once per bench program: 600,000 task rows.
const std::string& class_journal() {
    // The static's initialiser runs at the first call only. A failure is kept as well: the path
    // stays empty, and each benchmark that asks later skips itself.
    static const std::string path = [] {
        fill_task_tables();
        const fs::path folder = fresh_folder("zifflor_bench_class");
        // Works out the folder anew instead of using path, which is already destroyed when this
        // handler runs.
        std::atexit([] { fs::remove_all(fs::temp_directory_path() / "zifflor_bench_class"); });
        const std::string file = (folder / "zifflor" / "journal.sqlite").string();
        const std::vector<int> ids = catalogue_ids();
        bool written = open_journal_store(file.c_str()) == StoreState::open;
        for (int child = 0; written && child < class_children; ++child) written = write_child(ids, child);
        close_journal_store();
        return written ? file : std::string();
    }();
    return path;
}

void class_table_of_thirty_children(benchmark::State& state) {
    // Fetched ahead of the loop, so building the journal never counts as measured time.
    const std::string& path = class_journal();
    if (path.empty()) return state.SkipWithError("the class's journal could not be written");
    std::vector<ClassRow> rows;
    for (auto _ : state)
        if (read_class_table(path.c_str(), rows) != StoreState::open || rows.size() != class_children)
            state.SkipWithError("the class table was not read");
    // Takes the first child's count for all: 20,000 × 30 = 600,000.
    state.counters["task_rows"] = static_cast<double>(rows.empty() ? 0 : rows[0].tasks) * class_children;
}
BENCHMARK(class_table_of_thirty_children)->Unit(benchmark::kMillisecond)->UseRealTime();

void one_child_of_the_class(benchmark::State& state) {
    const std::string& path = class_journal();
    if (path.empty()) return state.SkipWithError("the class's journal could not be written");
    JournalRecords records;
    // The exact count holds because the benchmark that adds rows to this journal writes to Kind 3,
    // not to Kind 17.
    for (auto _ : state)
        if (read_journal_store(path.c_str(), "Kind 17", "", records) != StoreState::open ||
            records.tasks.size() != static_cast<size_t>(tasks_per_child))
            state.SkipWithError("the child's records were not read");
}
BENCHMARK(one_child_of_the_class)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game's write of one judged task, as the run loop makes it, into the class's journal.
void task_written_into_the_class_journal(benchmark::State& state) {
    const std::string& path = class_journal();
    if (path.empty() || open_journal_store(path.c_str()) != StoreState::open)
        return state.SkipWithError("the class's journal could not be opened");
    const long long player = store_player("Kind 3", journal_now().c_str());
    const StoredRun begun{player, journal_now(), 2, 1, 24};
    // run and totals live outside the loop, so the iterations go on with one run and its growing
    // totals, as in a game.
    long long run = 0;
    RunTotals totals;
    int n = 0;
    for (auto _ : state) {
        StoredTask task = task_row(0, 2101, n++);
        task.played = journal_now();
        task.answer = "7";
        ++totals.tasks;
        ++totals.right;
        if (store_judged_tasks(run, begun, {task}, totals, 250) != StoreState::open)
            state.SkipWithError("a task was not written");
    }
    close_journal_store();
}
BENCHMARK(task_written_into_the_class_journal)->Unit(benchmark::kMillisecond)->UseRealTime();

// Another PC's journal of one child's 20,000 tasks merged into a journal without it: the
// longest a change of the parents' window holds the journal, which a game's write waits for.
void merge_of_one_child(benchmark::State& state) {
    // The path is only checked, but the call matters: it runs fill_task_tables before
    // catalogue_ids is asked, and leaves no journal open.
    const std::string& class_path = class_journal();
    if (class_path.empty()) return state.SkipWithError("the class's journal could not be written");
    const fs::path folder = fresh_folder("zifflor_bench_merge");
    const std::string source = (folder / "child.sqlite").string();
    const std::string target = (folder / "journal.sqlite").string();
    const std::vector<int> ids = catalogue_ids();
    if (open_journal_store(source.c_str()) != StoreState::open || !write_child(ids, 0))
        return state.SkipWithError("the child's journal could not be written");
    close_journal_store();
    MergeCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        // Each merge has to start without a target, or the tasks would be there already. SQLite's
        // -wal and -shm files go too, since a leftover log does not belong to a new database.
        fs::remove(target);
        fs::remove(target + "-wal");
        fs::remove(target + "-shm");
        state.ResumeTiming();
        StoreState into = StoreState::open, from = StoreState::open;
        // Success also means that all 20,000 tasks were added, not merely that the call went
        // through.
        if (!merge_journal(target.c_str(), source.c_str(), counts, into, from) || counts.tasks_added != tasks_per_child)
            state.SkipWithError("the merge failed");
    }
    fs::remove_all(folder);
}
BENCHMARK(merge_of_one_child)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
