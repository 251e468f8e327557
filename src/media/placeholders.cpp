// Placeholders that keep the program linking while the subsystem is built; each goes when
// its function is written in its own file.
#include "media/media.h"

void ghost_hunt() {}
