// The parents' and teachers' window, "Zifflor für Eltern und Lehrkräfte": ordinary Qt widgets over
// one journal file, its pages for the children, their overview, the class, worksheets and the
// catalogue of task types.
#pragma once

#include <string>

class QWidget;

// The window over the journal at journal_path, made but not shown yet. Qt must be running and
// the data folder (for the avatar faces) must be the working folder.
QWidget* make_parents_window(const std::string& journal_path);

// The exact title of the window.
extern const char* const parents_window_title;
