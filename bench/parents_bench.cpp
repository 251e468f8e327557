// The parents' window over a large journal: 30 children with 20,000 tasks each. How long its
// first page takes to show, the class table to fill, one child's overview to show, the class
// report and one child's report to be written, each printed against its limit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "journal/store.h"
#include "journal_rows.h"
#include "paper/paper.h"
#include "parents/pages.h"
#include "parents/parents.h"
#include "toolkit/toolkit.h"

namespace fs = std::filesystem;

namespace {

// Writes one large journal, times the parents' pages and reports on it, and prints each mean
// beside its limit. main starts Qt without a screen, has write_large_journal set folder and
// journal, and only then runs the benchmarks, which all read that file. They pass their work as a
// job to timed, which measures it with its own clock and adds a line to figures. A job that fails
// leaves its reason in problem. The table is printed from figures after the last benchmark.
constexpr int children = 30;
constexpr int tasks_per_child = 20000;
constexpr int tasks_per_run = 20;

fs::path folder;                      // a folder of this run's own
// Empty until write_large_journal has set it; the benchmarks read it without checking.
std::string journal;

// Counts from 0, so child 7 is "Kind 08". Two digits make the names sort as text in the order of
// their numbers.
std::string child_name(int child) {
    char name[16];
    std::snprintf(name, sizeof name, "Kind %02d", child + 1);
    return name;
}

StoredTask task_row(long long run, int n) {
    static const char* const results[] = {"richtig", "richtig", "falsch", "richtig", "übersprungen", "richtig"};
    static const int types[] = {1101, 1102, 1201, 2101, 2203, 3102, 4301, 5101, 6201, 7102, 8101, 9201};
    // A whole run keeps one task type: rows 40 to 59 have n / 20 = 2 and take 1201, which is level
    // 1, difficulty 2.
    const int task_id = types[n / tasks_per_run % 12];
    char played[32];
    std::snprintf(played, sizeof played, "2026-%02d-%02d 16:%02d:%02d", 1 + n / 2000 % 12, 1 + n / 80 % 28,
                  n / 60 % 60, n % 60);
    // A std::string, so that the comparison with "übersprungen" below compares the text and not
    // two addresses.
    const std::string result = results[n % 6];
    return {run, played, task_id / 1000, task_id / 100 % 10, task_id,
            "\n Wie viel ist " + std::to_string(n % 50) + " + " + std::to_string(n % 17) + "?\n  = ??", result,
            3 + n % 20, result == "übersprungen" ? "" : std::to_string(n % 67)};
}

bool write_large_journal() {
    std::string name = (fs::temp_directory_path() / "zifflor_parents_bench_XXXXXX").string();
    // mkdtemp replaces the six X in place and creates the folder, so name is the real path only
    // after this call. Two runs at the same time get different folders.
    if (mkdtemp(name.data()) == nullptr) return false;
    folder = name;
    journal = (folder / "journal.sqlite").string();
    if (open_journal_store(journal.c_str()) != StoreState::open) return false;
    for (int child = 0; child < children; ++child) {
        const long long player = store_player(child_name(child).c_str(), "2026-01-01 09:00:00");
        // Fresh for each child: task 0 begins a new run, and 20,000 tasks fill exactly 1,000 runs
        // of 20.
        long long run = 0;
        RunTotals totals;
        for (int n = 0; n < tasks_per_child; ++n)
            if (!store_task_in_runs(task_row(run, n), player, n, tasks_per_run, run, totals)) return false;
    }
    close_journal_store();
    return true;
}

struct Figure {
    const char* what;
    double limit_seconds;
    double seconds = 0;               // the mean over the benchmark's iterations
};
// Filled in the order in which the benchmarks run; one that failed has no line here.
std::vector<Figure> figures;

std::string problem;                  // what the last call said when it failed

// Times each iteration of job; the mean goes into figures under what, unless it failed.
template <class Job>
void timed(benchmark::State& state, const char* what, double limit_seconds, Job job) {
    double total = 0;
    int count = 0;
    for (auto _ : state) {
        // The clock runs around the job alone, so what a benchmark prepares before calling timed
        // stays out of the mean.
        const auto start = std::chrono::steady_clock::now();
        if (!job()) {
            state.SkipWithError(problem.c_str());
            return;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // With UseManualTime the library knows only the time handed over here.
        state.SetIterationTime(took.count());
        total += took.count();
        ++count;
    }
    // Without a finished iteration there is no mean, and the division below would be by zero.
    if (count == 0) return;
    figures.push_back({what, limit_seconds, total / count});
    state.counters["limit_ms"] = limit_seconds * 1000;
}

void first_page_shown(benchmark::State& state) {
    timed(state, "erste Seite gezeigt", 1.0, [] {
        QWidget* window = make_parents_window(journal);
        window->show();
        // Handles the events that show has queued, so the window's first painting falls within the
        // measured time. Taking the window down counts too.
        QApplication::processEvents();
        delete window;
        return true;
    });
}

// One page alone over the journal, shown (a page shown reads the journal at once), timed each
// time its journal is said to have changed.
void page_refreshed(benchmark::State& state, QWidget* (*make_page)(ParentsWindow&), const char* what,
                    bool with_players) {
    ParentsWindow window;
    window.journal = journal;
    QLabel line;
    // The page reports into a label of this function, whose text afterwards tells whether the
    // refresh went well.
    window.state_line = &line;
    QWidget* page = make_page(window);
    page->show();
    // The first filling happens here, before the clock starts; the iterations measure refreshes
    // only.
    QApplication::processEvents();
    timed(state, what, 0.5, [&window, &line, with_players] {
        // Players are read within the measured time where the page needs them; otherwise the list
        // stays empty.
        window.players.clear();
        if (with_players) read_players(journal.c_str(), window.players);
        for (const auto& tell : window.on_players_changed) tell();
        problem = line.text().toStdString();
        // A refresh counts as good when the line stayed empty and, with players, all 30 were
        // found.
        return line.text().isEmpty() && (!with_players || window.players.size() == children);
    });
    // Goes before window and line, which the page was given to work with.
    delete page;
}

void class_table_filled(benchmark::State& state) { page_refreshed(state, make_class_page, "Klassentabelle", false); }

// Not among the figures asked for; held to the child's report's limit, which it resembles.
void overview_shown(benchmark::State& state) {
    page_refreshed(state, make_overview_page, "Übersicht eines Kindes", true);
}

void class_report_written(benchmark::State& state) {
    const std::string pdf = (folder / "klasse.pdf").string();
    timed(state, "Klassenbericht (PDF)", 2.0, [&pdf] {
        return write_class_report_pdf(journal.c_str(), pdf.c_str(), problem);
    });
}

void child_report_written(benchmark::State& state) {
    const std::string pdf = (folder / "kind.pdf").string();
    timed(state, "Bericht eines Kindes (PDF)", 0.5, [&pdf] {
        return write_child_report(journal.c_str(), child_name(7).c_str(), nullptr, pdf.c_str(), nullptr, problem);
    });
}

// The fixed number of iterations keeps the library from first trying out lengths, so the function
// runs once and gives one figure.
BENCHMARK(first_page_shown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(class_table_filled)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(overview_shown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(class_report_written)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(child_report_written)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Has to come first: Qt allows no widget before its application object exists.
    start_headless(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto start = std::chrono::steady_clock::now();
    if (!write_large_journal()) {
        std::fprintf(stderr, "parents_bench: the journal could not be written\n");
        return 1;
    }
    const std::chrono::duration<double> made = std::chrono::steady_clock::now() - start;
    std::printf("Tagebuch: %d Kinder × %d Aufgaben in %.1f s geschrieben\n", children, tasks_per_child, made.count());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Figure& figure : figures) {
        std::string label = figure.what;   // padded by characters, not by UTF-8 bytes
        int characters = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. "Übersicht
        // eines Kindes" has 23 bytes but 22 characters, so it gets 6 spaces to reach 28.
        for (const char c : label) characters += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
        // Without the max, a label longer than 28 would turn a negative number into a huge size.
        label.append(static_cast<size_t>(std::max(0, 28 - characters)), ' ');
        std::printf("%s %7.3f s  (Grenze %.1f s)  %s\n", label.c_str(), figure.seconds, figure.limit_seconds,
                    figure.seconds <= figure.limit_seconds ? "eingehalten" : "ÜBERSCHRITTEN");
    }
    stop_headless();
    fs::remove_all(folder);
    // The verdicts are only printed; a limit passed over leaves the exit code at 0.
    return 0;
}
