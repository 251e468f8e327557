// The page "Klasse": every child of the journal in one table, the class report, and another
// journal (a second PC's) taken in.
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "paper/paper.h"
#include "parents/pages.h"

namespace {

// Fills one table with a row per child and runs the page's two actions, a PDF report of the class
// and the merging of another journal file. make_class_page builds the widgets and keeps them in
// one ClassPage, which the click handlers and the refill callback share by pointer. fill_table
// reads the journal and also decides which buttons can be pressed, so the actions themselves do
// not test the journal's state first. A merge that went through ends in reread_players and not in
// a direct call of fill_table, which is reached through the window's on_players_changed.
struct ClassPage {
    explicit ClassPage(ParentsWindow& shown) : window(shown) {}
    ParentsWindow& window;
    QTableWidget* table = nullptr;
    QPushButton* report = nullptr;
    QPushButton* take_in = nullptr;
    QLabel* merged = nullptr;
};

// The dash for no tasks also keeps the division from dividing by zero. Whole-number division cuts
// the rest off: 2 right of 3 is 200 / 3, shown as 66 %.
QString share_text(int right, int tasks) {
    return tasks == 0 ? QString::fromUtf8("–") : QString::fromUtf8("%1 %").arg(right * 100 / tasks);
}

// A weakest level of 0 means there is none to name. Otherwise level 3, difficulty 2 with 4 right
// of 10 reads "Level 3, Stufe 2 (40 %)".
QString weakest_text(const ClassRow& row) {
    if (row.weakest_level == 0) return QString::fromUtf8("–");
    return QString::fromUtf8("Level %1, Stufe %2 (%3)")
        .arg(row.weakest_level)
        .arg(row.weakest_difficulty)
        .arg(share_text(row.weakest_right, row.weakest_tasks));
}

void fill_table(ClassPage& page) {
    std::vector<ClassRow> rows;
    const char* journal = page.window.journal.c_str();
    // A journal file that does not exist yet counts as usable and is not read: rows stays empty,
    // so the report is disabled while taking in another journal remains possible.
    const bool usable = !journal_exists(journal) || journal_state_shown(page.window, read_class_table(journal, rows));
    // The rows must exist before they are filled, since a QTableWidget takes no item outside its
    // row count. Setting the count also drops rows left from a longer list.
    page.table->setRowCount(static_cast<int>(rows.size()));
    int line = 0;
    for (const ClassRow& row : rows) {
        set_row(page.table, line++,
                {from_utf8(row.name), QString::number(row.tasks), share_text(row.right, row.tasks),
                 german_date(row.last_played), weakest_text(row)});
    }
    page.table->resizeColumnsToContents();
    page.report->setEnabled(usable && !rows.empty());
    page.take_in->setEnabled(usable);
}

void write_report(ClassPage& page) {
    const QString path = ask_file_to_write(page.table, QString::fromUtf8("Klassenbericht speichern"),
                                           QString::fromUtf8("Klassenbericht.pdf"), "pdf");
    if (path.isEmpty()) return;
    std::string problem;
    const bool written = write_class_report_pdf(page.window.journal.c_str(), path.toStdString().c_str(), problem);
    report_written(page.window, written, path, problem);
}

// Just 1 takes the singular, so 0 gives "0 Kinder". The words may include a verb, which then
// agrees too: "1 Durchgang war", "2 Durchgänge waren".
QString plural(int count, const char* one, const char* many) {
    return QString::fromUtf8("%1 %2").arg(count).arg(QString::fromUtf8(count == 1 ? one : many));
}

// The five texts fill %1 to %5 by position, so their order is part of the sentence. One child
// added, two merged, three runs with 40 tasks begins "Hinzugenommen: 1 Kind neu, 2 Kinder ergänzt,
// 3 Durchgänge mit 40 Aufgaben".
QString merge_text(const MergeCounts& counts) {
    return QString::fromUtf8("Hinzugenommen: %1 neu, %2 ergänzt, %3 mit %4; %5 schon da.")
        .arg(plural(counts.players_added, "Kind", "Kinder"), plural(counts.players_merged, "Kind", "Kinder"),
             plural(counts.runs_added, "Durchgang", "Durchgänge"), plural(counts.tasks_added, "Aufgabe", "Aufgaben"),
             plural(counts.runs_already_there, "Durchgang war", "Durchgänge waren"));
}

void take_in_journal(ClassPage& page) {
    const QString path = QFileDialog::getOpenFileName(page.table, QString::fromUtf8("Tagebuch hinzunehmen"), QString(),
                                                      QString::fromUtf8("Zifflor-Tagebuch (*.sqlite);;Alle Dateien (*)"),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    MergeCounts counts;
    StoreState state = StoreState::open, from_state = StoreState::open;
    const bool merged =
        merge_journal(page.window.journal.c_str(), path.toStdString().c_str(), counts, state, from_state);
    if (!merged) {
        // The state of the window's own journal goes first; the chosen file's state is named when
        // the own one is open.
        const StoreState shown = state != StoreState::open ? state : from_state;
        page.merged->setText(QString::fromUtf8("Nicht hinzugenommen: %1").arg(QString::fromUtf8(store_state_text(shown))));
        return;
    }
    // Reached after a successful merge, so a failed one leaves the players in the window as they
    // were.
    reread_players(page.window);
    page.merged->setText(merge_text(counts));
}

}  // namespace

QWidget* make_class_page(ParentsWindow& window) {
    QWidget* widget = page_widget("class_page");
    auto* page = owned_by(widget, new ClassPage(window));
    page->table = read_only_table("class_table", {"Kind", "Aufgaben", "richtig", "zuletzt gespielt", "schwächste Stufe"});
    page->report = named_button("Klassenbericht als &PDF…", "class_report");
    page->take_in = named_button("Tagebuch &hinzunehmen…", "take_in_journal");
    page->merged = new QLabel();
    page->merged->setObjectName("merge_result");
    page->merged->setWordWrap(true);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(page->report);
    buttons->addWidget(page->take_in);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(page->table, 1);
    layout->addLayout(buttons);
    layout->addWidget(page->merged);
    // The widget is the context of both connections, so Qt drops them when it is destroyed and no
    // click reaches the page after that.
    QObject::connect(page->report, &QPushButton::clicked, widget, [page] { write_report(*page); });
    QObject::connect(page->take_in, &QPushButton::clicked, widget, [page] { take_in_journal(*page); });
    window.on_players_changed.push_back(refreshed_when_shown(widget, [page] { fill_table(*page); }));
    return widget;
}
