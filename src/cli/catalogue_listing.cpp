// The catalogue as JSON for teachers and for tools: every level and difficulty with its title,
// and each of its task types with its title and one example question, made as a run makes it.
// Each example's generator starts from the type's TaskId, so the listing is the same every time.
#include <cstdio>
#include <string>

#include "cli/cli.h"
#include "paper/worksheet.h"
#include "run/run.h"
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int exit_ok = 0;

std::string type_json(int task_id) {
    std::string out = "{\"id\":" + std::to_string(task_id) + ",\"title\":";
    append_json_string(out, task_type_title(task_id));
    out += ",\"example\":";
    append_json_string(out, example_question(task_id, static_cast<unsigned>(task_id)).c_str());
    out += '}';
    return out;
}

std::string cell_json(int level, int difficulty) {
    std::string out = "{\"level\":" + std::to_string(level) + ",\"stufe\":" + std::to_string(difficulty) +
                      ",\"title\":";
    append_json_string(out, cell_title(level, difficulty));
    out += ",\"types\":[";
    for (int n = 1; n <= game.task_type_count[level][difficulty]; ++n) {
        if (n > 1) out += ',';
        out += type_json(level * 1000 + difficulty * 100 + n);
    }
    out += "]}";
    return out;
}

}  // namespace

int run_catalogue(int argc, char** argv) {
    start_headless(argc, argv);
    prepare_program(1101);
    std::string out = "[\n";
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty) {
            out += cell_json(level, difficulty);
            out += level == max_level && difficulty == max_difficulty ? "\n" : ",\n";
        }
    out += "]\n";
    stop_headless();
    std::fputs(out.c_str(), stdout);
    return with_output_written(exit_ok);
}
