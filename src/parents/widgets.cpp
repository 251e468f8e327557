// What the pages of the parents' window share: texts, dates, the file dialog, and the line after
// a file was made.
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <memory>
#include <QLabel>
#include <QString>

#include "paper/report.h"
#include "parents/pages.h"

// Small helpers for building a page, asking for a file and reporting on it, and the machinery that
// puts off slow work until a page is seen. ShowWatch is an event filter that runs a job when its
// widget is shown. on_first_show uses it for a single run, while refreshed_when_shown pairs it
// with a shared stale flag, so that a change to a hidden page costs nothing until the page is
// opened.
QString from_utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString german_date(const std::string& stored) {
    // Too short to hold a date, which includes the empty text. Otherwise only the date part goes
    // on: "2027-01-02 10:15:00" is cut to "2027-01-02".
    if (stored.size() < 10) return QString::fromUtf8("–");
    return from_utf8(german_time(stored.substr(0, 10)));
}

QWidget* page_widget(const char* object_name) {
    auto* widget = new QWidget();
    widget->setObjectName(object_name);
    return widget;
}

QPushButton* named_button(const char* text, const char* object_name) {
    auto* button = new QPushButton(QString::fromUtf8(text));
    button->setObjectName(object_name);
    return button;
}

QTableWidget* read_only_table(const char* object_name, const QStringList& headings) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()));
    table->setObjectName(object_name);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setTabKeyNavigation(false);
    return table;
}

// The row must exist already: read_only_table starts with none, and setItem adds none. The table
// owns the items and deletes the one a new item replaces.
void set_row(QTableWidget* table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
}

QString ask_file_to_write(QWidget* parent, const QString& title, const QString& suggested, const char* suffix) {
    // The window's own dialog: the same on every desktop, and one keyboard and test can work.
    QFileDialog dialog(parent, title, QDir::home().filePath(suggested));
    dialog.setObjectName("save_dialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added when the typed name has no suffix: "blatt" becomes "blatt.pdf".
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilter(QString::fromUtf8(std::string(suffix) == "csv" ? "CSV-Tabelle (*.csv)" : "PDF-Dokument (*.pdf)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

void report_written(ParentsWindow& window, bool written, const QString& path, const std::string& problem) {
    if (written) say(window, QString::fromUtf8("Gespeichert: %1").arg(QDir::toNativeSeparators(path)));
    else say(window, from_utf8(problem));
}

namespace {

// A child of the widget it watches, so it is deleted with it and callers need not keep the
// pointer.
class ShowWatch : public QObject {
public:
    ShowWatch(QWidget* widget, std::function<void()> job, bool once)
        : QObject(widget), job_(std::move(job)), once_(once) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // Removed before the job runs, so a further show event caused by the job cannot start
            // it again.
            if (once_) target->removeEventFilter(this);
            job_();
        }
        // The event is only observed; true would keep it from the widget.
        return false;
    }

private:
    std::function<void()> job_;
    bool once_;
};

}  // namespace

void on_first_show(QWidget* widget, std::function<void()> job) { new ShowWatch(widget, std::move(job), true); }

std::function<void()> refreshed_when_shown(QWidget* widget, std::function<void()> refresh) {
    // Shared by the watch and the returned function, and true at first so that the first showing
    // reads. A change while hidden sets it, the next showing refreshes and clears it, and later
    // showings do nothing until another change.
    auto stale = std::make_shared<bool>(true);
    new ShowWatch(widget, [stale, refresh] {
        if (*stale) refresh();
        *stale = false;
    }, false);
    return [widget, stale, refresh] {
        *stale = true;
        // False also for a page on a tab that is not in front. The returned function holds a plain
        // pointer, so it must not be called once the widget is gone.
        if (widget->isVisible()) {
            refresh();
            *stale = false;
        }
    };
}
