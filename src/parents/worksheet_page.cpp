// The page "Arbeitsblätter": a sheet of one level and Stufe, its count, task types and seed,
// previewed as it will print, printed through the system's print dialog or saved as PDF.
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "paper/paper.h"
#include "parents/pages.h"
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/tasks.h"

namespace {

// Lets a parent set up a worksheet and see it before printing or saving. The settings widgets are
// the only record of the choice: request_of reads them anew for each preview and each save. A
// change of level or difficulty rebuilds the type list and then the preview, other changes only
// the preview. make_preview writes a PDF into a temporary folder, loads it into the viewer and
// enables the buttons only if the writing worked. Printing uses that loaded document, while saving
// writes the sheet again to the chosen path.
constexpr int printed_dots_per_inch = 300;

struct WorksheetPage {
    explicit WorksheetPage(ParentsWindow& shown) : window(shown) {}
    ParentsWindow& window;
    QSpinBox* level = nullptr;
    QSpinBox* difficulty = nullptr;
    QSpinBox* count = nullptr;
    QSpinBox* seed = nullptr;
    QListWidget* types = nullptr;
    QPdfDocument* document = nullptr;
    QPdfView* view = nullptr;
    QPushButton* print = nullptr;
    QPushButton* save = nullptr;
    // Deleted with the page's state, taking the preview file with it.
    QTemporaryDir folder;
    std::string preview_path;
};

// Type numbers count from 1 and follow the rows: with rows 0 and 2 of five checked, types is {1,
// 3}.
WorksheetRequest request_of(const WorksheetPage& page) {
    WorksheetRequest request;
    request.level = page.level->value();
    request.difficulty = page.difficulty->value();
    request.count = page.count->value();
    request.seed = static_cast<unsigned>(page.seed->value());
    bool all = true;
    for (int row = 0; row < page.types->count(); ++row) {
        const bool checked = page.types->item(row)->checkState() == Qt::Checked;
        if (checked) request.types.push_back(row + 1);
        all = all && checked;
    }
    // An empty list stands for all types. Nothing checked would give the same empty list, so
    // make_preview has to catch that case before it calls this.
    if (all) request.types.clear();
    return request;
}

void make_preview(WorksheetPage& page) {
    // Closed before its file is written again; if no new sheet can be made, the old one does not
    // stay in view.
    page.document->close();
    bool none_checked = true;
    for (int row = 0; row < page.types->count(); ++row)
        none_checked = none_checked && page.types->item(row)->checkState() != Qt::Checked;
    std::string problem;
    // With nothing checked the writer is not called, so problem stays empty and the line below
    // supplies its own text.
    const bool made = !none_checked && write_worksheet_pdf(request_of(page), page.preview_path.c_str(), problem);
    if (made) page.document->load(QString::fromStdString(page.preview_path));
    // The line says what keeps the sheet from being made, and goes once it is made again.
    say(page.window, made ? QString()
                          : none_checked ? QString::fromUtf8("Wähle mindestens einen Aufgabentyp.") : from_utf8(problem));
    // Both buttons depend on this, so print_sheet has a document and save_sheet never sends a
    // request with nothing checked.
    page.print->setEnabled(made);
    page.save->setEnabled(made);
}

void fill_types(WorksheetPage& page) {
    // Holds back itemChanged while the list is rebuilt; new_cell makes the preview once, after the
    // last row is in.
    const QSignalBlocker quiet(page.types);
    page.types->clear();
    const int level = page.level->value(), difficulty = page.difficulty->value();
    for (int n = 1; n <= game.task_type_count[level][difficulty]; ++n) {
        // Level 3, difficulty 2, type 4 gives 3204, the same form prepare_task builds. Type n must
        // stay in row n - 1, because request_of turns the row back into the number.
        const int id = level * 1000 + difficulty * 100 + n;
        // The title is put in last, so a percent sign and digit inside it are not taken for a
        // place to fill.
        auto* item = new QListWidgetItem(QString::fromUtf8("%1  %2").arg(id).arg(QString::fromUtf8(task_type_title(id))));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Every type starts checked, so ticks made for the former level or difficulty are not
        // carried over.
        item->setCheckState(Qt::Checked);
        page.types->addItem(item);
    }
}

// Every page rendered at print resolution onto the printer's page.
void print_document(QPdfDocument* document, QPrinter& printer) {
    QPainter painter(&printer);
    for (int number = 0; number < document->pageCount(); ++number) {
        // The painter already starts on a first page; a new one before page 0 would print an empty
        // sheet.
        if (number > 0) printer.newPage();
        const QSizeF points = document->pagePointSize(number);
        // PDF sizes are in points, 72 to the inch: an A4 page of 595 × 842 points becomes 2479 ×
        // 3508 pixels.
        const QSize pixels = (points * printed_dots_per_inch / 72.0).toSize();
        const QImage image = document->render(number, pixels);
        // Stretched to the painter's whole area, so the printer's own resolution need not match
        // the rendered one.
        painter.drawImage(painter.viewport(), image);
    }
}

void print_sheet(WorksheetPage& page) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QString::fromUtf8("Arbeitsblatt"));
    QPrintDialog dialog(&printer, page.view);
    dialog.setObjectName("print_dialog");
    // Cancelling leaves the state line as it was.
    if (dialog.exec() != QDialog::Accepted) return;
    print_document(page.document, printer);
    say(page.window, QString::fromUtf8("Das Arbeitsblatt ist gedruckt."));
}

void save_sheet(WorksheetPage& page) {
    const QString suggested = QString::fromUtf8("Arbeitsblatt-Level-%1-Stufe-%2.pdf").arg(page.level->value()).arg(page.difficulty->value());
    const QString path = ask_file_to_write(page.view, QString::fromUtf8("Arbeitsblatt speichern"), suggested, "pdf");
    if (path.isEmpty()) return;
    std::string problem;
    // Made from the current settings, seed included, not copied from the preview file. The
    // temporary string behind c_str() lives until the call returns.
    const bool written = write_worksheet_pdf(request_of(page), path.toStdString().c_str(), problem);
    report_written(page.window, written, path, problem);
}

QSpinBox* spin_box(const char* object_name, int lo, int hi, int value) {
    auto* box = new QSpinBox();
    box->setObjectName(object_name);
    // The range has to come before the value: a new spin box ends at 99 and would cut a larger
    // seed down to that.
    box->setRange(lo, hi);
    box->setValue(value);
    box->setKeyboardTracking(false);   // a sheet is made for the number typed, not for each digit
    return box;
}

void add_row(QFormLayout* form, const char* text, QWidget* field) {
    auto* label = new QLabel(QString::fromUtf8(text));
    // Sends the label's Alt key to the field; addRow sets no buddy for a label made by the caller.
    label->setBuddy(field);
    form->addRow(label, field);
}

// The widgets made here have no parent yet. They get one when make_worksheet_page adds the
// returned layout to the page's own.
QLayout* settings_of(WorksheetPage& page) {
    page.level = spin_box("sheet_level", 1, max_level, 1);
    page.difficulty = spin_box("sheet_difficulty", 1, max_difficulty, 1);
    page.count = spin_box("sheet_count", 1, 60, 12);
    // bounded leaves out its upper limit, so the start value is 0 to 999999, just the range of the
    // box.
    page.seed = spin_box("sheet_seed", 0, 999999, static_cast<int>(QRandomGenerator::global()->bounded(1000000)));
    page.types = new QListWidget();
    page.types->setObjectName("sheet_types");
    page.print = named_button("&Drucken…", "sheet_print");
    page.save = named_button("Als PDF &speichern…", "sheet_save");
    auto* form = new QFormLayout();
    add_row(form, "Le&vel:", page.level);
    add_row(form, "S&tufe:", page.difficulty);
    add_row(form, "An&zahl:", page.count);
    add_row(form, "&Nummer des Blatts:", page.seed);
    auto* left = new QVBoxLayout();
    left->addLayout(form);
    auto* types_label = new QLabel(QString::fromUtf8("Aufgabent&ypen:"));
    types_label->setBuddy(page.types);
    left->addWidget(types_label);
    left->addWidget(page.types, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(page.print);
    buttons->addWidget(page.save);
    left->addLayout(buttons);
    return left;
}

}  // namespace

QWidget* make_worksheet_page(ParentsWindow& window) {
    QWidget* widget = page_widget("worksheet_page");
    auto* page = owned_by(widget, new WorksheetPage(window));
    page->preview_path = QDir(page->folder.path()).filePath("vorschau.pdf").toStdString();
    fill_task_tables();
    QLayout* settings = settings_of(*page);
    // As a child of the page widget it is deleted before the page's state, and so before the
    // temporary folder its file lies in.
    page->document = new QPdfDocument(widget);
    page->document->setObjectName("sheet_document");
    page->view = new QPdfView(widget);
    page->view->setObjectName("sheet_preview");
    page->view->setDocument(page->document);
    page->view->setPageMode(QPdfView::PageMode::MultiPage);
    page->view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    page->view->setFocusPolicy(Qt::NoFocus);   // looked at; the settings beside it make it
    auto* layout = new QHBoxLayout(widget);
    layout->addLayout(settings, 2);
    layout->addWidget(page->view, 3);
    // Filled before the signals are connected, so building the page makes no preview.
    fill_types(*page);

    const auto remade = [page] { make_preview(*page); };
    // The types belong to one level and difficulty, so the list must be renewed before request_of
    // reads it.
    const auto new_cell = [page] {
        fill_types(*page);
        make_preview(*page);
    };
    // The page widget as context ties these connections to its life, as the lambdas hold a plain
    // pointer to state deleted with it.
    QObject::connect(page->level, &QSpinBox::valueChanged, widget, new_cell);
    QObject::connect(page->difficulty, &QSpinBox::valueChanged, widget, new_cell);
    QObject::connect(page->count, &QSpinBox::valueChanged, widget, remade);
    QObject::connect(page->seed, &QSpinBox::valueChanged, widget, remade);
    QObject::connect(page->types, &QListWidget::itemChanged, widget, remade);
    QObject::connect(page->print, &QPushButton::clicked, widget, [page] { print_sheet(*page); });
    QObject::connect(page->save, &QPushButton::clicked, widget, [page] { save_sheet(*page); });
    // The first sheet is made when the page is first shown, not at the window's start.
    on_first_show(widget, remade);
    return widget;
}
