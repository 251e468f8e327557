// The answer step of every answer kind: how a task is made ready for the player (solution,
// candidates, first panel) and how its answer is taken (pick, solution line). Which kind a level
// and difficulty has, and its seconds, its level file says.
#include <iterator>
#include <optional>

#include "answers/answers.h"
#include "run/run.h"
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/tasks.h"

namespace {

using Step = void (*)();
using SetBoxKind = std::optional<BoxKind>;
constexpr SetBoxKind keep_box_kind = std::nullopt;   // box_kind left as the task set it
struct AnswerStep;
using StepPart = void (*)(const AnswerStep&);

// One answer kind's step.
struct AnswerStep {
    AnswerKind kind;
    StepPart prepare;            // after generate_task: candidates and the first panel
    StepPart answer;             // the pick(s) and the solution line
    Step solution;               // the solution line; null for none
    Step generators[3];          // number task: the three candidate steps; decimal task: [0]
    bool solution_line = true;   // number task: print the solution after the pick
    bool reset_layout = false;   // number task: panel_layout := 0 before the panel
    SetBoxKind box_kind_after_shift = keep_box_kind;   // decimal task: box kind set right after the shift
    SetBoxKind box_kind_before_panel = keep_box_kind;  // decimal task: box kind set before the panel
};

// The random offset every candidate row is shifted by.
void shift_candidates() {
    if (game.box_count < 1) return;
    game.candidate_shift = game_rand() % (2 * game.box_count) - game.box_count;
}

// ---------------------------------------------------------------- number task

void prepare_number(const AnswerStep& row) {
    const int t = game.task_no;
    shift_candidates();
    game.candidates[t][1] = game.lsg[t];
    for (Step generate : row.generators) generate();
    if (row.reset_layout) game.panel_layout = panel::numbers;
    draw_answer_panel();
}

void print_number_solution() {
    print_to("term", " \n LSG = %d ", game.lsg[game.task_no]);
}

void answer_number(const AnswerStep& row) {
    pick_number(game.task_no);
    if (row.solution_line) row.solution();
}

// ---------------------------------------------------------------- decimal task

// A task type whose row asks for neighbouring digits gets them, every other one the spread.
void digit_or_spread_candidates_real() {
    if (wrong_boxes_of(game.current_task) == WrongBoxes::neighbouring_digits)
        digit_candidates_real();
    else
        spread_candidates_real();
}

void prepare_decimal(const AnswerStep& row) {
    const int t = game.task_no;
    shift_candidates();
    if (row.box_kind_after_shift) game.box_kind = *row.box_kind_after_shift;
    game.candidates_real[t][1] = game.lsg_real[t];
    row.generators[0]();
    dedupe_candidates_real();
    shuffle_candidates_real();
    if (row.box_kind_before_panel) game.box_kind = *row.box_kind_before_panel;
    draw_answer_panel();
}

void print_decimal_solution() {
    print_to("term", " \n LSG = %2.3f ", game.lsg_real[game.task_no]);
}

void answer_decimal(const AnswerStep& row) {
    pick_decimal(game.task_no);
    row.solution();
}

// ---------------------------------------------------------------- two-value task

void prepare_two_values(const AnswerStep&) {
    const int t = game.task_no;
    shift_candidates();
    game.candidates[t][1] = game.lsg[t];
    spread_candidates();
    dedupe_candidates();
    sort_candidates();
    shift_candidates();
    game.candidates2[t][1] = game.lsg2[t];
    spread_candidates2();
    dedupe_candidates2();
    sort_candidates2();
    game.picks = 0;
    game.tipp = 0;
    game.tipp2 = 0;
    draw_answer_panel();
}

void print_two_value_solution() {
    print_to("term", " \n LSG = %d ; %d", game.lsg[game.task_no], game.lsg2[game.task_no]);
}

// The panel is drawn again between the two picks.
void answer_two_values(const AnswerStep& row) {
    const int t = game.task_no;
    pick_two_rows(t);
    draw_answer_panel();
    pick_two_rows(t);
    row.solution();
}

// ---------------------------------------------------------------- figure task

void prepare_figure(const AnswerStep&) {
    draw_answer_panel();
}

void answer_figure(const AnswerStep&) {
    pick_figure(game.task_no);
}

// ---------------------------------------------------------------- the missing operator

// Slots 1..3 hold the operator code and two values it can never be; the rest count up.
void prepare_operator(const AnswerStep&) {
    const int t = game.task_no;
    shift_candidates();
    game.candidates[t][1] = game.lsg[t];
    game.candidates[t][2] = -game.lsg[t];
    game.candidates[t][3] = -2 * game.lsg[t];
    operator_candidates();
    game.panel_layout = panel::operators;
    dedupe_candidates();
    sort_candidates();
    draw_answer_panel();
}

// ---------------------------------------------------------------- level 12, by box kind

// The run of consecutive values that box kind 0 of level 12 uses.
void prepare_step_run() {
    game.candidates[game.task_no][1] = game.lsg[game.task_no];
    step_candidates();
    dedupe_candidates();
    shuffle_candidates();
    draw_answer_panel();
}

// Box kind 6 answers with the box number, shown in random order.
void prepare_box_numbers() {
    number_candidates();
    shuffle_candidates();
    draw_answer_panel();
}

void prepare_scaled_decimal() {
    game.candidates_real[game.task_no][1] = game.lsg_real[game.task_no];
    scaled_candidates_real();
    dedupe_candidates_real();
    shuffle_candidates_real();
    draw_answer_panel();
}

void prepare_level12_2(const AnswerStep&) {
    if (game.box_kind == boxes::box_numbers)
        prepare_box_numbers();
    else
        prepare_step_run();
}

void prepare_level12_3(const AnswerStep&) {
    shift_candidates();
    if (game.box_kind == boxes::decimals)
        prepare_scaled_decimal();
    else
        prepare_step_run();
}

void print_level12_3_solution() {
    if (game.box_kind == boxes::decimals)
        print_to("term", " LSG = %6.3f ", game.lsg_real[game.task_no]);
    else
        print_number_solution();
}

void answer_level12_3(const AnswerStep& row) {
    if (game.box_kind == boxes::decimals)
        pick_decimal(game.task_no);
    else
        pick_number(game.task_no);
    row.solution();
}

// ---------------------------------------------------------------- the rows

constexpr AnswerStep spread_sorted(AnswerKind kind) {
    return {.kind = kind, .prepare = prepare_number, .answer = answer_number,
            .solution = print_number_solution, .generators = {spread_candidates, dedupe_candidates, sort_candidates}};
}

constexpr AnswerStep spread_shuffled(AnswerKind kind) {
    return {.kind = kind, .prepare = prepare_number, .answer = answer_number,
            .solution = print_number_solution, .generators = {spread_candidates, dedupe_candidates, shuffle_candidates}};
}

constexpr AnswerStep spread_sorted_unsolved(AnswerKind kind) {
    AnswerStep row = spread_sorted(kind);
    row.solution_line = false;
    return row;
}

constexpr AnswerStep run_shuffled(AnswerKind kind) {
    return {.kind = kind, .prepare = prepare_number, .answer = answer_number,
            .solution = print_number_solution, .generators = {step_candidates, dedupe_candidates, shuffle_candidates}};
}

constexpr AnswerStep decimal(AnswerKind kind, Step generator, SetBoxKind kind_after_shift,
                             SetBoxKind kind_before_panel) {
    return {.kind = kind, .prepare = prepare_decimal, .answer = answer_decimal,
            .solution = print_decimal_solution, .generators = {generator, nullptr, nullptr},
            .box_kind_after_shift = kind_after_shift, .box_kind_before_panel = kind_before_panel};
}

constexpr AnswerStep two_values(AnswerKind kind) {
    return {.kind = kind, .prepare = prepare_two_values, .answer = answer_two_values,
            .solution = print_two_value_solution, .generators = {}};
}

constexpr AnswerStep figure(AnswerKind kind) {
    return {.kind = kind, .prepare = prepare_figure, .answer = answer_figure,
            .solution = nullptr, .generators = {}};
}

constexpr AnswerStep missing_operator(AnswerKind kind) {
    return {.kind = kind, .prepare = prepare_operator, .answer = answer_number,
            .solution = print_number_solution, .generators = {}};
}

constexpr AnswerStep spread_sorted_open_panel(AnswerKind kind) {
    AnswerStep row = spread_sorted(kind);
    row.reset_layout = true;
    return row;
}

constexpr AnswerStep run_or_box_numbers(AnswerKind kind) {
    return {.kind = kind, .prepare = prepare_level12_2, .answer = answer_number,
            .solution = print_number_solution, .generators = {}};
}

constexpr AnswerStep run_or_decimals(AnswerKind kind) {
    return {.kind = kind, .prepare = prepare_level12_3, .answer = answer_level12_3,
            .solution = print_level12_3_solution, .generators = {}};
}

// Kind by kind, in the order of AnswerKind (checked below).
constexpr AnswerStep answer_steps[] = {
    spread_sorted(AnswerKind::sorted_numbers),
    spread_shuffled(AnswerKind::shuffled_numbers),
    spread_sorted_unsolved(AnswerKind::sorted_numbers_unsolved),
    spread_sorted_open_panel(AnswerKind::sorted_numbers_open_panel),
    run_shuffled(AnswerKind::shuffled_number_run),
    missing_operator(AnswerKind::missing_operator),
    two_values(AnswerKind::two_values),
    figure(AnswerKind::figure),
    decimal(AnswerKind::decimals, spread_candidates_real, keep_box_kind, boxes::decimals),
    decimal(AnswerKind::whole_decimals_or_digits, digit_or_spread_candidates_real,
            boxes::decimals_whole, keep_box_kind),
    decimal(AnswerKind::whole_decimals, spread_candidates_real, boxes::decimals_whole, keep_box_kind),
    decimal(AnswerKind::whole_decimals_tenfold, tenfold_candidates_real, boxes::decimals_whole,
            keep_box_kind),
    run_or_box_numbers(AnswerKind::number_run_or_box_numbers),
    run_or_decimals(AnswerKind::number_run_or_decimals),
};

constexpr bool steps_in_kind_order() {
    for (std::size_t i = 0; i < std::size(answer_steps); ++i)
        if (static_cast<std::size_t>(answer_steps[i].kind) != i) return false;
    return true;
}
static_assert(steps_in_kind_order());
static_assert(std::size(answer_steps) ==
              static_cast<std::size_t>(AnswerKind::number_run_or_decimals) + 1);

// The step of the current level and difficulty's kind; null outside the levels and difficulties.
const AnswerStep* current_step() {
    const CellFacts* cell = cell_facts(game.level, game.difficulty);
    if (cell == nullptr) return nullptr;
    return &answer_steps[static_cast<std::size_t>(cell->answer)];
}

}  // namespace

// current_task holds the chosen task number on entry and the full TaskId afterwards.
void prepare_task() {
    const AnswerStep* row = current_step();
    if (row == nullptr) return;
    game.current_task = game.level * 1000 + game.difficulty * 100 + game.current_task;
    game.seconds_per_task[game.level][game.difficulty] =
        cell_facts(game.level, game.difficulty)->seconds;
    generate_task(game.current_task);
    row->prepare(*row);
}

void answer_task() {
    const AnswerStep* row = current_step();
    if (row == nullptr) return;
    row->answer(*row);
}

bool print_solution_line() {
    const AnswerStep* row = current_step();
    if (row == nullptr || row->solution == nullptr) return false;
    row->solution();
    return true;
}
