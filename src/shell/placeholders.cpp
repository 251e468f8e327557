// Placeholders that keep the program linking while the subsystem is built; each goes when
// its function is written in its own file.
#include "shell/shell.h"

void game_main() {}
void draw_status_captions() {}
