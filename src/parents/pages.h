// What the pages of the parents' window share: the journal they show, the line that says what is
// wrong with it, and the pages to tell when its children change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QStringList>
#include <QWidget>

#include "journal/store.h"

class QLabel;
class QPushButton;
class QTableWidget;

struct ParentsWindow {
    std::string journal;                              // the journal file shown
    QLabel* state_line = nullptr;                     // one line about the journal, empty when all is well
    std::vector<PlayerProfile> players;               // as read last
    std::vector<std::function<void()>> on_players_changed;
};

// The players read again and every page told; false (and the line says why) when the journal
// cannot be read or changed.
bool reread_players(ParentsWindow& window);
// A journal not made yet is no fault: the first child added makes it.
bool journal_exists(const std::string& path);
// Shows state's line; true when the journal is open (or not made yet: nothing is wrong then).
bool journal_state_shown(ParentsWindow& window, StoreState state);
// A line in the window's state line (a refusal, what was written).
void say(ParentsWindow& window, const QString& line);

QWidget* make_children_page(ParentsWindow& window);
QWidget* make_overview_page(ParentsWindow& window);
QWidget* make_class_page(ParentsWindow& window);
QWidget* make_worksheet_page(ParentsWindow& window);
QWidget* make_catalogue_page(ParentsWindow& window);

// ---- shared by the pages (widgets.cpp)
// A page's widget, and its state deleted with it.
QWidget* page_widget(const char* object_name);
template <class Page>
Page* owned_by(QWidget* widget, Page* page) {
    QObject::connect(widget, &QObject::destroyed, [page] { delete page; });
    return page;
}
QPushButton* named_button(const char* text, const char* object_name);
// A table to read: whole rows selected, Tab leaving it for the next control.
QTableWidget* read_only_table(const char* object_name, const QStringList& headings);
void set_row(QTableWidget* table, int row, const QStringList& cells);
QString from_utf8(const std::string& text);
// "YYYY-MM-DD HH:MM:SS" → "02.01.2027"; "–" for none.
QString german_date(const std::string& stored);
// A file to write, asked in the window's own dialog; "" when cancelled. suffix: "pdf", "csv".
QString ask_file_to_write(QWidget* parent, const QString& title, const QString& suggested, const char* suffix);
// job runs when widget is shown for the first time (a page's slow part waits until it is looked at).
void on_first_show(QWidget* widget, std::function<void()> job);
// What a page tells when the journal changed: refresh at once while the page is shown, else
// the next time it is shown (a page not looked at reads nothing).
std::function<void()> refreshed_when_shown(QWidget* widget, std::function<void()> refresh);
// One of the paper calls: its problem shown, or where the file went.
void report_written(ParentsWindow& window, bool written, const QString& path, const std::string& problem);
