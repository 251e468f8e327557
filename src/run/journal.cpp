// The player's journal: the player's row at start, the run's row with its first judged task,
// each task with the run's new totals in one transaction, and the run's end.
#include "run/journal.h"

#include <ctime>
#include <string>

#include "media/media.h"
#include "run/run.h"
#include "state/game_state.h"

namespace {

constexpr int longest_name = 40;        // characters

struct Journal {
    std::string player;                 // "" while none is named
    long long player_id = 0;            // 0 while the journal is off
    long long run_id = 0;               // 0 until the run's first judged task
    RunTotals totals;
    bool said_off = false;
};
Journal journal;

// One message per program run: the first reason the journal could not be kept.
const char* off_reason(StoreState state) {
    switch (state) {
    case StoreState::locked: return "ein anderes Programm benutzt es gerade";
    case StoreState::read_only: return "die Datei ist schreibgeschützt";
    case StoreState::corrupt: return "die Datei ist beschädigt oder gehört einem anderen Programm";
    case StoreState::newer: return "es stammt von einer neueren Version von Zifflor";
    case StoreState::open:
    case StoreState::cannot_open: break;
    }
    return "es kann nicht angelegt oder geschrieben werden";
}

void turn_off(const char* reason) {
    close_journal_store();
    journal.player_id = 0;
    journal.run_id = 0;
    if (journal.said_off) return;
    journal.said_off = true;
    print_to("term", "\n Das Tagebuch ist aus: %s.", reason);
}

// Bytes a UTF-8 sequence that starts with lead takes; 0 for a byte no sequence starts with.
int sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

}  // namespace

bool valid_player_name(const char* name) {
    if (name == nullptr) return false;
    int characters = 0;
    bool only_blanks = true;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p != 0;) {
        const int length = sequence_length(*p);
        if (length == 0 || (length == 1 && (*p < 0x20 || *p == 0x7f))) return false;
        for (int i = 1; i < length; ++i)
            if ((p[i] & 0xc0) != 0x80) return false;
        if (length == 2 && *p == 0xc2 && p[1] < 0xa0) return false;        // C1 control characters
        if (length == 3 && *p == 0xe0 && p[1] < 0xa0) return false;        // overlong forms
        if (length == 3 && *p == 0xed && p[1] >= 0xa0) return false;       // surrogate halves
        if (length == 4 && ((*p == 0xf0 && p[1] < 0x90) || (*p == 0xf4 && p[1] >= 0x90))) return false;
        if (*p != ' ') only_blanks = false;
        p += length;
        ++characters;
    }
    return characters >= 1 && characters <= longest_name && !only_blanks;
}

std::string journal_file() {
    const std::string folder = user_data_folder();
    return folder.empty() ? "" : folder + "/journal.sqlite";
}

std::string journal_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void keep_journal_for(const char* player) {
    close_journal_store();
    journal = {};
    journal.player = player ? player : "";
}

void open_journal() {
    if (journal.player.empty()) return;
    print_to("term", " Hallo %s!", journal.player.c_str());
    const std::string path = journal_file();
    const StoreState state = open_journal_store(path.c_str());
    if (state != StoreState::open) {
        turn_off(off_reason(state));
        return;
    }
    journal.player_id = store_player(journal.player.c_str(), journal_now().c_str());
    if (journal.player_id == 0) turn_off(off_reason(StoreState::cannot_open));
}

void close_journal() {
    close_journal_store();
    journal.player_id = 0;
    journal.run_id = 0;
}

bool journal_kept() { return journal.player_id != 0; }

void journal_task_judged(const std::string& question, int right_before, int wrong_before) {
    if (!journal_kept()) return;
    const bool right = game.right_count > right_before;
    const bool wrong = game.wrong_count > wrong_before;
    // An input that ended without a pick because the window closed judged nothing.
    if (!right && !wrong && !is_running()) return;
    const std::string now = journal_now();
    if (journal.run_id == 0) {
        journal.totals = {};
        journal.run_id = store_run({journal.player_id, now, game.level, game.difficulty, game.task_count});
        if (journal.run_id == 0) return turn_off(off_reason(StoreState::cannot_open));
    }
    RunTotals& totals = journal.totals;
    ++totals.tasks;
    totals.right += right ? 1 : 0;
    totals.wrong += wrong ? 1 : 0;
    totals.skipped += right || wrong ? 0 : 1;
    // The grade the box shows for this task: the share of right answers, as show_task_status takes it.
    totals.grade = grade_shown(game.task_count < 1 ? 0.0 : static_cast<double>(game.right_count) / game.task_count);
    const StoredTask task{journal.run_id, now, game.level, game.difficulty, game.current_task,
                          question, right ? "richtig" : wrong ? "falsch" : "übersprungen",
                          clock_seconds() - game.task_start_time, ""};
    if (!store_task(task, totals)) turn_off(off_reason(StoreState::cannot_open));
}

void journal_run_ends() {
    if (!journal_kept() || journal.run_id == 0) {
        journal.run_id = 0;
        return;
    }
    RunTotals& totals = journal.totals;
    // A run played to its end counts as such, also when the window closes during its last cue.
    if (run_is_champion())
        totals.ended = "champion";
    else if (run_completed())
        totals.ended = "geschafft";
    else if (is_running() && run_is_lost())
        totals.ended = "game over";
    else
        totals.ended = "abgebrochen";
    if (!store_run_totals(journal.run_id, totals)) turn_off(off_reason(StoreState::cannot_open));
    journal.run_id = 0;
}
