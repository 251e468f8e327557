// The page "Aufgaben": the catalogue to browse, every level and Stufe with its title and each of
// its task types with its title and a fresh example, made as a run makes it, read aloud on demand.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "media/spoken_german.h"
#include "paper/worksheet.h"
#include "run/run.h"
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "toolkit/toolkit.h"

#include "parents/pages.h"

namespace {

// Shows a tree with a top row per level and difficulty and, below it, one row per task type with
// its number, title and a generated example. The filling waits until the page is first shown, and
// the button for new examples runs the same filling again with another random seed. Reading aloud
// works on the tree's current row and takes its text from the example column, so this index must
// match the order in which the rows' texts are given.
constexpr int example_column = 2;

struct CataloguePage {
    QTreeWidget* tree = nullptr;
    QPushButton* speak = nullptr;
};

void fill_catalogue(QTreeWidget* tree) {
    tree->clear();
    prepare_program(1101);
    const unsigned seed = QRandomGenerator::global()->generate();
    for (int level = 1; level <= max_level; ++level)
        for (int difficulty = 1; difficulty <= max_difficulty; ++difficulty) {
            auto* cell = new QTreeWidgetItem(tree, {QString::fromUtf8("Level %1, Stufe %2").arg(level).arg(difficulty),
                                                     QString::fromUtf8(cell_title(level, difficulty))});
            for (int n = 1; n <= game.task_type_count[level][difficulty]; ++n) {
                // Level 3, difficulty 2, type 4 gives 3204. The practice sheets take an id apart
                // the same way (/ 1000, / 100 % 10, % 100), so n must stay below 100.
                const int id = level * 1000 + difficulty * 100 + n;
                // Adding the id gives the types different seeds within one filling; the sum may
                // wrap, which is well defined for unsigned.
                const std::string example = example_question(id, seed + static_cast<unsigned>(id));
                new QTreeWidgetItem(cell, {QString::number(id), QString::fromUtf8(task_type_title(id)),
                                           QString::fromStdString(example)});
            }
        }
    tree->resizeColumnToContents(0);
    tree->resizeColumnToContents(1);
}

void speak_selected(CataloguePage& page) {
    const QTreeWidgetItem* item = page.tree->currentItem();
    // Level rows are built with two texts only, so their example column is empty and nothing is
    // spoken for them.
    if (!item || item->text(example_column).isEmpty()) return;
    speak(spoken_german(item->text(example_column).toStdString()).c_str());
}

}  // namespace

QWidget* make_catalogue_page(ParentsWindow&) {
    QWidget* widget = page_widget("catalogue_page");
    auto* page = owned_by(widget, new CataloguePage());
    page->tree = new QTreeWidget();
    page->tree->setObjectName("catalogue_tree");
    page->tree->setHeaderLabels({"Level / Typ", "Titel", "Beispiel"});
    page->tree->header()->setStretchLastSection(true);
    auto* tree_label = new QLabel(QString::fromUtf8("Alle Level, Stufen und Aufgabentypen (&Pfeiltasten öffnen und schließen):"));
    tree_label->setBuddy(page->tree);
    page->speak = named_button("&Vorlesen", "catalogue_speak");
    QPushButton* fresh = named_button("&Neue Beispiele", "catalogue_fresh");
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(page->speak);
    buttons->addWidget(fresh);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(tree_label);
    layout->addWidget(page->tree, 1);
    layout->addLayout(buttons);
    QObject::connect(page->speak, &QPushButton::clicked, widget, [page] { speak_selected(*page); });
    QObject::connect(fresh, &QPushButton::clicked, widget, [page] { fill_catalogue(page->tree); });
    // 353 examples take a moment: made when the page is first looked at.
    on_first_show(widget, [page] { fill_catalogue(page->tree); });
    return widget;
}
