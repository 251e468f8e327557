// The one global record of the game. Every subsystem reads and writes its fields directly.
// Arrays indexed from 1 are one longer than their range; slot 0 stays unused.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "toolkit/toolkit.h"

constexpr int max_level = 12;
constexpr int max_difficulty = 3;
constexpr int max_task_types = 30;    // entries of task_table per level and difficulty
constexpr int max_tasks = 25;         // task numbers 1..24, and task_count + 1 after a run
constexpr int max_slots = 10;         // candidate slots per row
constexpr int no_second_solution = -1000000;

// What panel_layout holds: which answer panel a task shows.
enum class PanelLayout {
    numbers = 0,                      // candidate boxes of the kind box_kind names
    comparison = 2,                   // "<", "=", ">"; the answer is the box number
    operators = 3,                    // "+", "-", "*", ":"; the answer is the box number
    flat_figures = 4,                 // six figure boxes with plane figures
    solids = 5,                       // six figure boxes with solids
    angles_lines = 6,                 // six figure boxes with angles and line sets
};

// What box_kind holds for PanelLayout::numbers: the kind of candidate boxes.
enum class BoxKind {
    plain = 0,                        // one row of whole numbers
    two_rows = 1,                     // two rows; the task takes one pick from each
    decimals = 4,                     // decimal numbers (level 9 and level 12)
    decimals_whole = 5,               // the same panel, set by level 10
    box_numbers = 6,                  // whole numbers printed in blue a little higher
};

// What Operant holds: how the two picks of a two-value task combine. The operator boxes "+", "-",
// "*", ":" are numbered by the same codes.
enum class Operation {
    sum = 1,
    difference = 2,
    product = 3,
    quotient = 4,
};

// The codes are written by their short names: panel::numbers, boxes::two_rows, operation::sum.
namespace panel { using enum PanelLayout; }
namespace boxes { using enum BoxKind; }
namespace operation { using enum Operation; }

// A code's number, where it is printed, stored or counted as a box number.
template <typename Code>
    requires std::is_enum_v<Code>
constexpr int to_int(Code code) { return static_cast<int>(code); }

struct GameState {
    // ---- settings, read from the control bar at START and "Aufgabenauswahl?"
    int level;                        // 1..12, control udStufe ("Level:")
    int difficulty;                   // 1..3, control udSchwierigkeit ("Stufe:")
    int task_count;                   // 1..24, tasks in one run
    int klasse;                       // 1..4, school year derived from level at START
    int sound_on;                     // 1 on, -1 off
    int read_aloud;                   // 1: Vorlesen, every question spoken; -1 off (--vorlesen: 1 at start)
    int helps;  // 1: Hilfen on; -1 off

    // ---- fixed tables, filled at start-up
    int task_type_count[max_level + 1][max_difficulty + 1];           // task types that exist
    int task_table[max_level + 1][max_difficulty + 1][max_task_types + 1];  // n enabled, 0 off
    int seconds_per_task[max_level + 1][max_difficulty + 1];          // seconds per task (level files)

    // ---- training-run state
    int task_no;                      // current task, 1-based; task_count + 1 after a full run
    int right_count;                  // right answers of the run
    int wrong_count;                  // wrong answers of the run
    int current_task;                 // chosen task number, then the full TaskId
    int total_time;                   // seconds allowed for the run
    int elapsed_seconds;              // seconds spent on the run's tasks so far
    int task_start_time;              // clock (whole seconds) just before a task is generated
    double success_ratio;             // right_count / task_count
    double reachable_ratio;           // (task_count - wrong_count) / task_count
    int candidate_shift;              // -box_count..box_count - 1
    int wait_stage;                   // reminder stage 0..2 while an answer is awaited

    // ---- per-task solutions and candidates, indexed by task number
    int lsg[max_tasks + 1];           // integer solution, or the number of the right box
    int lsg2[max_tasks + 1];          // second solution; no_second_solution when none
    int lsg3[max_tasks + 1];          // what the two picks must give, combined by Operant
    double lsg_real[max_tasks + 1];   // decimal solution
    int candidates[max_tasks + 1][max_slots + 1];        // first box row
    int candidates2[max_tasks + 1][max_slots + 1];       // second box row
    double candidates_real[max_tasks + 1][max_slots + 1];  // decimal boxes

    // ---- presentation of the answer panel
    int box_count;                    // boxes drawn, 6 (3 for the comparison task)
    int box_width;                    // 120, step of number and operator boxes
    int wide_box_width;               // 150, step of decimal and figure boxes
    PanelLayout panel_layout;
    BoxKind box_kind;                 // read by panel::numbers
    Operation Operant;
    int decimals;                     // 0..3 decimals shown in decimal boxes

    // ---- picks
    int tipp;                         // value (or box number) picked in the first row
    int tipp2;                        // value picked in the second row
    double tipp_real;                 // decimal value (or box number) picked
    int picks;                        // picks made so far in a two-value task
    char answer_given[64];            // the answer picked, as its box shows it (for the journal); "" before it

    // ---- media: variant counts, in the order of the sound parameter file
    int soundvideo;
    int soundanfang;
    int soundchampion;
    int soundende;
    int soundgeschafft;
    int soundkeepitup;
    int soundover;
    int soundright;
    int soundwait;
    int soundwell;
    int soundwrong;
    int picture_count;                // reward pictures 1..picture_count

    // ---- media: variants drawn at every START
    int champion_no;
    int keepitup_no;
    int over_no;
    int right_no;
    int wait_no;
    int wrong_no;
    char sound_path[64];              // the path buffer every cue formats its file name into

    // ---- pictures
    int picture_width;                // size of the picture in picture_planes
    int picture_height;
    int avatar_width;                 // size of the picture in avatar_planes
    int avatar_height;
    int ghost_width;                  // size of the ghost in ghost_planes
    int ghost_height;
    PlanarImage picture_planes;       // reward, champion or captured picture
    PlanarImage ghost_planes;         // the ghost
    PlanarImage avatar_planes;        // avatar, and the saved part of the answer panel

    // ---- display objects
    DisplayArea main_area;            // 1280 × 720 at (10, 180): figures, panel, pictures
    DisplayArea progress_area;
    DisplayArea sound_area;
    DisplayArea read_aloud_area;      // the Vorlesen switch below TON
    DisplayArea avatar_area;
    DisplayArea time_area;
    DisplayArea right_area;
    DisplayArea wrong_area;
    DisplayArea klasse_area;
    DisplayArea grade_area;
    ImageBuffer image_buffer;         // every BMP file is loaded through it
    int main_area_x;                  // 10, origin of main_area in the window
    int main_area_y;                  // 180
    int main_area_width;              // 1280
    int main_area_height;             // 720

    // ---- what one subsystem keeps from one call to the next
    int editor_switched_off[max_task_types + 1];  // task selection: 1 while this visit switched the number off
    int editor_pointed_at;            // task selection: the box the pointer rests on; 0: none
    int figure_asked_kind;            // the figure kind the last figure panel asked for
    int figure_kind_in_box[max_slots + 1];  // the figure kind it drew in box 1..6
    struct CoveredPixel {
        int x, y, colour;
    };
    std::vector<CoveredPixel> framed_pixels;  // the main area's pixels under the solution frames
    int hinted_level;                 // the cell the last waiting hint named; 0: none yet
    int hinted_difficulty;
    std::string hinted_line;          // the last waiting hint as the terminal shows it

    // ---- start-up only
    int screen_width;                 // for the window title
    int screen_height;
};

extern GameState game;

// Where start-up opens the nine drawing areas, in opening order; main_area first.
struct AreaPlace {
    DisplayArea GameState::*area;
    const char* name;
    int x, y, width, height;          // in window coordinates
    const char* background;           // a key-list colour
};
extern const AreaPlace area_places[9];
// The Vorlesen switch, opened after the nine, below TON and its indicator.
extern const AreaPlace read_aloud_place;
void open_area_place(const AreaPlace& place);   // one of them opened at its place

// The fixed tables, filled at start-up (and by tests and the preview).
void fill_picture_plane_tables();   // the storage of the three picture planes
void set_main_area_geometry();      // main_area's origin in the window and its size
int klasse_colour(int klasse);      // fill colour of klasse_area
