// Placeholders that keep the program linking while the subsystem is built; each goes when
// its function is written in its own file.
#include "editors/editors.h"

void edit_parameters() {}
void edit_task_selection() {}
