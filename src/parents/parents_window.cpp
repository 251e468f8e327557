// The window itself: its pages as tabs, the state line beneath them, and what they share.
#include "parents/parents.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <sys/stat.h>

#include "parents/pages.h"

// Builds the tabbed window and keeps the state its pages share. make_parents_window creates one
// ParentsWindow, lends it by reference to each page maker, then calls reread_players, which
// refills players, sets the state line and calls the registered functions. journal_state_shown and
// say write to the same label, so the later call wins.
const char* const parents_window_title = "Zifflor für Eltern und Lehrkräfte";

bool journal_exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool journal_state_shown(ParentsWindow& window, StoreState state) {
    const bool usable = state == StoreState::open || !journal_exists(window.journal);
    window.state_line->setText(usable ? QString() : QString::fromUtf8(store_state_text(state)));
    return usable;
}

bool reread_players(ParentsWindow& window) {
    window.players.clear();
    const StoreState state =
        journal_exists(window.journal) ? read_players(window.journal.c_str(), window.players) : StoreState::open;
    const bool usable = journal_state_shown(window, state);
    // Told even after a failed read, so that no page goes on showing children that players no
    // longer holds.
    for (const auto& tell : window.on_players_changed) tell();
    return usable;
}

void say(ParentsWindow& window, const QString& line) { window.state_line->setText(line); }

QWidget* make_parents_window(const std::string& journal_path) {
    auto* widget = new QWidget();
    widget->setObjectName("parents_window");
    widget->setWindowTitle(QString::fromUtf8(parents_window_title));
    // The pages own their parts; the shared state lives as long as the window.
    auto* window = new ParentsWindow();
    window->journal = journal_path;
    // QWidget's destructor deletes the child widgets before destroyed is sent, so the pages are
    // gone before the state they refer to.
    QObject::connect(widget, &QObject::destroyed, [window] { delete window; });

    auto* tabs = new QTabWidget();
    tabs->setObjectName("pages");
    // Made before the pages, since a page maker may already call say.
    window->state_line = new QLabel();
    window->state_line->setObjectName("state_line");
    window->state_line->setWordWrap(true);
    window->state_line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tabs->addTab(make_children_page(*window), "&Kinder");
    tabs->addTab(make_overview_page(*window), "Ü&bersicht");
    tabs->addTab(make_class_page(*window), "K&lasse");
    tabs->addTab(make_worksheet_page(*window), "&Arbeitsblätter");
    tabs->addTab(make_catalogue_page(*window), "Auf&gaben");

    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(tabs, 1);
    layout->addWidget(window->state_line);
    // Comes last because it needs both the label and the functions the page makers have
    // registered.
    reread_players(*window);
    // Fits a 1024 × 600 screen with its frame and panels.
    widget->resize(980, 540);
    return widget;
}
