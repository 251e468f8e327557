// The page "Übersicht": one child's runs, the share right per day and per level as charts, the
// task types most often wrong, the answers the child gave, and its report, CSV and practice sheet.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "paper/paper.h"
#include "paper/report.h"
#include "parents/pages.h"
#include "tasks/catalogue.h"

namespace {

// Shows one child's journal as tables and charts and writes that child's report, CSV file or
// practice sheet. Each change of the child or of the list of players ends in show_child, which
// reads the journal once and gives the same records and figures to the functions that fill the
// parts. The records are not kept: write_paper passes on the journal's path and the child's name
// instead of what is on screen. The widgets to be refilled are shared through one OverviewPage,
// set up by make_overview_page.
constexpr int runs_shown = 100;
constexpr int answers_shown = 300;
constexpr int days_charted = 14;

// The answer given when the type was last answered wrong, as the example beside it shows.
std::string last_wrong_answer(const JournalRecords& records, int task_id) {
    // The newest tasks stand at the end, so the first match from the back is the latest wrong
    // answer. Later right answers to the same type are passed over. The result is empty both when
    // nothing matches and when the answer itself was empty.
    for (auto task = records.tasks.rbegin(); task != records.tasks.rend(); ++task)
        if (task->task_id == task_id && task->result == "falsch") return task->answer;
    return "";
}

// Line breaks and runs of blanks become single spaces and the ends are trimmed, so a question that
// spans lines in the game fits one table row.
QString tidy(const std::string& question) {
    return from_utf8(question).simplified();
}

// Holds the widgets that the fill functions write to; the pointers are null until
// make_overview_page sets them. The click handlers keep a reference to this object, so it must
// stay at its place while they are connected.
struct OverviewPage {
    explicit OverviewPage(ParentsWindow& shown) : window(shown) {}
    ParentsWindow& window;
    QComboBox* child = nullptr;
    QTableWidget* runs = nullptr;
    QChartView* by_day = nullptr;
    QChartView* by_level = nullptr;
    QTableWidget* wrong = nullptr;
    QTableWidget* answers = nullptr;
    std::vector<QPushButton*> paper_buttons;
};

void fill_runs(QTableWidget* runs, const JournalRecords& records) {
    const int count = std::min(static_cast<int>(records.runs.size()), runs_shown);
    runs->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        // Counts back from the end to put the newest run on top: of 250 runs, row 0 shows index
        // 249 and row 99 index 150. row stays below the number of runs, so the unsigned
        // subtraction cannot wrap, and with no runs the loop is not entered.
        const JournalRun& run = records.runs[records.runs.size() - 1 - static_cast<size_t>(row)];
        const QString grade = run.totals.grade.empty() ? QString::fromUtf8("–") : from_utf8(run.totals.grade);
        set_row(runs, row,
                {german_date(run.started), QString::number(run.level), QString::number(run.difficulty),
                 QString::number(run.totals.tasks), QString::number(run.totals.right),
                 QString::number(run.totals.wrong), grade});
    }
    runs->resizeColumnsToContents();
}

void fill_answers(QTableWidget* answers, const JournalRecords& records) {
    const int count = std::min(static_cast<int>(records.tasks.size()), answers_shown);
    answers->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        // Newest first as in fill_runs, but with its own limit: of 1000 tasks, indices 999 down to
        // 700 are shown.
        const StoredTask& task = records.tasks[records.tasks.size() - 1 - static_cast<size_t>(row)];
        set_row(answers, row,
                {german_date(task.played), QString::fromUtf8("%1/%2").arg(task.level).arg(task.difficulty),
                 tidy(task.question), task.answer.empty() ? QString::fromUtf8("–") : from_utf8(task.answer),
                 from_utf8(task.result)});
    }
    answers->resizeColumnsToContents();
}

void fill_wrong(QTableWidget* wrong, const ReportFigures& figures, const JournalRecords& records) {
    wrong->setRowCount(static_cast<int>(figures.most_wrong.size()));
    int row = 0;
    for (const WrongType& type : figures.most_wrong) {
        // The figures carry the example question but the child's answer is looked up in the
        // records, so both arguments must come from the same reading of the journal. An empty
        // answer is shown as a dash.
        const std::string answer = last_wrong_answer(records, type.task_id);
        set_row(wrong, row++,
                {QString::number(type.task_id), QString::fromUtf8(task_type_title(type.task_id)),
                 QString::fromUtf8("%1 von %2").arg(type.wrong).arg(type.played), tidy(type.example),
                 answer.empty() ? QString::fromUtf8("–") : from_utf8(answer)});
    }
    wrong->resizeColumnsToContents();
}

// Bars of the share right, one per label, 0..100 %.
void chart_shares(QChartView* view, const QString& title, const QStringList& labels, const QList<qreal>& shares) {
    auto* set = new QBarSet(QString::fromUtf8("richtig in %"));
    // Bars and labels are matched by position alone, so shares and labels must have the same
    // length and order.
    set->append(shares);
    auto* series = new QBarSeries();
    series->append(set);
    auto* chart = new QChart();
    chart->setTitle(title);
    // The series must be in the chart before an axis is attached to it, and each axis must be
    // added to the chart before attachAxis. The chart takes ownership of the series and the axes,
    // the series that of the set.
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis();
    categories->append(labels);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis();
    // A fixed range keeps bars comparable between children and between the two charts; a range
    // fitted to the data would make a best share of 40 % look full.
    values->setRange(0, 100);
    // A printf pattern: %d prints a whole number and %% one percent sign.
    values->setLabelFormat("%d %%");
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    chart->legend()->hide();
    // setChart gives the view the new chart but hands the old one back to the caller, so it is
    // remembered here and deleted after the swap. Without that, each change of child would leave
    // two charts behind.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

void fill_charts(OverviewPage& page, const ReportFigures& figures) {
    QStringList days;
    QList<qreal> day_shares;
    // Picks the last 14 entries: with 20 days it starts at index 6 and ends at 19. The comparison
    // comes first because with fewer than 14 days the unsigned subtraction would wrap to a huge
    // index.
    const size_t first = figures.days.size() > days_charted ? figures.days.size() - days_charted : 0;
    for (size_t n = first; n < figures.days.size(); ++n) {
        days << from_utf8(chart_day(figures.days[n].label));
        day_shares << share_right(figures.days[n]);
    }
    chart_shares(page.by_day, QString::fromUtf8("Richtig pro Tag"), days, day_shares);
    QStringList levels;
    QList<qreal> level_shares;
    for (const ShareRow& level : figures.levels) {
        levels << QString::fromUtf8("Level %1").arg(level.level);
        level_shares << share_right(level);
    }
    chart_shares(page.by_level, QString::fromUtf8("Richtig pro Level"), levels, level_shares);
}

void show_child(OverviewPage& page) {
    const std::string name = page.child->currentText().toStdString();
    JournalRecords records;
    // With no child in the list the journal is not read and records stays empty. The steps below
    // still run, so the tables and charts of the child shown before are cleared.
    bool usable = !name.empty();
    if (usable) usable = journal_state_shown(page.window, read_journal_store(page.window.journal.c_str(), name.c_str(), "", records));
    if (usable && records.rows_left_out > 0) say(page.window, from_utf8(left_out_line(records.rows_left_out)));
    const ReportFigures figures = report_figures(records, name, "");
    fill_runs(page.runs, records);
    fill_answers(page.answers, records);
    fill_wrong(page.wrong, figures, records);
    fill_charts(page, figures);
    // The papers need a run to report on, so a child without one has the buttons disabled even
    // when the journal can be read.
    for (QPushButton* button : page.paper_buttons) button->setEnabled(usable && !records.runs.empty());
}

void fill_children(OverviewPage& page) {
    // The name has to be taken before clear() empties the box; it is what finds the same child
    // again if its position in the list has changed.
    const QString kept = page.child->currentText();
    // clear(), addItem() and setCurrentIndex() can each change the current index, and every such
    // signal would make show_child read the journal. The blocker holds them back, which is why
    // show_child is called by hand at the end, also when the same child stays selected.
    const QSignalBlocker quiet(page.child);
    page.child->clear();
    for (const PlayerProfile& player : page.window.players) page.child->addItem(from_utf8(player.name));
    const int index = page.child->findText(kept);
    // A child that is gone gives -1 and the first one is shown instead. In an empty box index 0
    // selects nothing, so show_child sees an empty name.
    page.child->setCurrentIndex(index < 0 ? 0 : index);
    show_child(page);
}

QChartView* chart_view(const char* object_name) {
    auto* view = new QChartView();
    view->setObjectName(object_name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);   // a picture only
    view->setMinimumHeight(160);
    return view;
}

enum class Paper { report, csv, practice };

void write_paper(OverviewPage& page, Paper kind) {
    const std::string name = page.child->currentText().toStdString();
    if (name.empty()) return;
    const char* suffix = kind == Paper::csv ? "csv" : "pdf";
    // Practice sheets get "-Übungsblatt.pdf" after the child's name; the other two kinds get
    // "-Bericht." with pdf or csv.
    const QString suggested = page.child->currentText() + (kind == Paper::practice ? "-Übungsblatt." : "-Bericht.") + suffix;
    const QString path = ask_file_to_write(page.child, QString::fromUtf8("Speichern unter"), suggested, suffix);
    if (path.isEmpty()) return;
    const std::string file = path.toStdString();
    const char* journal = page.window.journal.c_str();
    std::string problem;
    bool written = false;
    // The practice sheet has its own writer. Report and CSV share write_child_report, where one of
    // the two file arguments is set and the other is null, so one click writes one kind of file.
    if (kind == Paper::practice) written = write_practice_sheet_pdf(journal, name.c_str(), file.c_str(), problem);
    else
        written = write_child_report(journal, name.c_str(), nullptr, kind == Paper::report ? file.c_str() : nullptr,
                                     kind == Paper::csv ? file.c_str() : nullptr, problem);
    report_written(page.window, written, path, problem);
}

QPushButton* paper_button(OverviewPage& page, QWidget* owner, const char* text, const char* object_name, Paper kind) {
    QPushButton* button = named_button(text, object_name);
    QObject::connect(button, &QPushButton::clicked, owner, [&page, kind] { write_paper(page, kind); });
    // Collected here so that show_child can switch the three buttons together; a button made
    // another way would miss that.
    page.paper_buttons.push_back(button);
    return button;
}

}  // namespace

QWidget* make_overview_page(ParentsWindow& window) {
    QWidget* widget = page_widget("overview_page");
    auto* page = owned_by(widget, new OverviewPage(window));
    page->child = new QComboBox();
    page->child->setObjectName("overview_child");
    auto* child_label = new QLabel("Ki&nd:");
    // The label cannot take the focus itself; the buddy makes its Alt+N shortcut go to the box.
    child_label->setBuddy(page->child);
    auto* top = new QHBoxLayout();
    top->addWidget(child_label);
    top->addWidget(page->child, 1);
    top->addWidget(paper_button(*page, widget, "&PDF-Bericht…", "report_pdf", Paper::report));
    top->addWidget(paper_button(*page, widget, "&CSV…", "report_csv", Paper::csv));
    top->addWidget(paper_button(*page, widget, "Übungsblatt der &schwächsten Aufgaben…", "practice_sheet", Paper::practice));

    page->runs = read_only_table("runs_table", {"Datum", "Level", "Stufe", "Aufgaben", "richtig", "falsch", "Note"});
    page->wrong = read_only_table("wrong_table", {"Typ", "Aufgabe", "falsch", "Beispiel", "Antwort des Kindes"});
    page->answers = read_only_table("answers_table", {"Datum", "Level/Stufe", "Aufgabe", "Antwort des Kindes", "Ergebnis"});
    page->by_day = chart_view("chart_by_day");
    page->by_level = chart_view("chart_by_level");
    // A tab holds one widget, so the two charts share a plain holder. Its margins are removed
    // because the tab already frames it.
    auto* charts = new QWidget();
    auto* chart_row = new QHBoxLayout(charts);
    chart_row->setContentsMargins(0, 0, 0, 0);
    chart_row->addWidget(page->by_day);
    chart_row->addWidget(page->by_level);
    // The parts one after the other as tabs of their own: each readable on a small screen.
    auto* parts = new QTabWidget();
    parts->setObjectName("overview_parts");
    parts->addTab(page->runs, "&Durchgänge");
    parts->addTab(charts, "&Verlauf");
    parts->addTab(page->wrong, "Oft &falsch");
    parts->addTab(page->answers, "Ant&worten");

    auto* layout = new QVBoxLayout(widget);
    layout->addLayout(top);
    layout->addWidget(parts, 1);
    // Handles a choice made by the user; a refill of the list blocks this signal and calls
    // show_child itself.
    QObject::connect(page->child, &QComboBox::currentIndexChanged, widget, [page] { show_child(*page); });
    // Reloads the list and the child's data after the players change, for example after a merge on
    // another page.
    window.on_players_changed.push_back(refreshed_when_shown(widget, [page] { fill_children(*page); }));
    return widget;
}
