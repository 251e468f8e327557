// The editor tests' common start: a fresh game in a temporary working folder of its own, and
// scripted sessions of the whole program, one step each time the program waits for input.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editors/editors.h"
#include "media/media_fixture.h"
#include "state/game_state.h"
#include "support/player.h"
#include "toolkit/testing.h"
#include "support/text.h"

using Step = std::function<void()>;

// Runs the program; each step runs when the program finds no input waiting (the previous
// input has been handled) and posts the next. Once the steps are used up the window closes,
// also where a reminder timer would go on waking the program.
inline void play_steps(std::vector<Step> steps) {
    size_t next = 0;
    set_idle_hook([&] {
        if (next < steps.size()) steps[next++]();
        else close_program();
    });
    game_main();
    set_idle_hook(nullptr);
    EXPECT_EQ(next, steps.size()) << "the program closed before every step ran";
}

// Opens the task-selection editor with these settings in the controls.
inline Step open_editor(int level, int difficulty) {
    return [=] {
        set_control_value("udStufe", level);
        set_control_value("udSchwierigkeit", difficulty);
        post_control("btEdit");
    };
}

// A fresh game in a temporary working folder, as the media tests have it.
class EditorTest : public MediaTest {};
