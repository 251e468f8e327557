// The pages over a small journal: the class table, one child's overview with the answers it
// gave, a worksheet previewed and printed, and the catalogue with its examples read aloud.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "media/spoken_german.h"
#include "state/game_state.h"
#include "tasks/catalogue.h"
#include "tasks/tasks.h"
#include "window_fixture.h"

namespace {

// The tests below take their numbers from these rows. Anna has four tasks: two right, one wrong,
// one skipped; type 1102 was asked twice and answered wrongly once. Ben has one right answer, and
// his run alone is given a grade, the "1" at the end.
void store_class(const std::string& journal) {
    store_fixture_run(journal, "Anna", "2027-01-02 10:00:00",
                      {{"2027-01-02 10:00:05", 1101, "3 + 4 = ??", "richtig", "7"},
                       {"2027-01-02 10:00:15", 1102, "3 + 4 = ??", "falsch", "6"},
                       {"2027-01-02 10:00:25", 1102, "2 + 2 = ??", "richtig", "4"},
                       {"2027-01-02 10:00:35", 1101, "5 + 1 = ??", "übersprungen", ""}});
    store_fixture_run(journal, "Ben", "2027-01-05 11:00:00",
                      {{"2027-01-05 11:00:05", 2101, "10 + 4 = ??", "richtig", "14"}}, "1");
}

// A cell without an item becomes an empty string instead of being left out, so the columns keep
// their positions in the comparison.
QStringList row_of(QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

TEST_F(ParentsWindowTest, TheClassTableHoldsEveryChildOfTheJournal) {
    store_class(journal);
    open_window();
    auto* table = find<QTableWidget>("class_table");
    EXPECT_EQ(table->rowCount(), 0) << "read when the page is first shown";
    show_page(window, "class_page");
    ASSERT_EQ(table->rowCount(), 2);
    // The skipped task counts in the share: 2 right of 4 is 50 %, not 2 of 3.
    EXPECT_EQ(row_of(table, 0), (QStringList{"Anna", "4", "50 %", "02.01.2027", "Level 1, Stufe 1 (50 %)"}));
    EXPECT_EQ(row_of(table, 1), (QStringList{"Ben", "1", "100 %", "05.01.2027", "Level 2, Stufe 1 (100 %)"}));
}

TEST_F(ParentsWindowTest, TheOverviewShowsTheRunsTheTypesOftenWrongAndTheAnswersGiven) {
    store_class(journal);
    open_window();
    show_page(window, "overview_page");
    auto* child = find<QComboBox>("overview_child");
    ASSERT_EQ(child->count(), 2);
    child->setCurrentIndex(0);
    auto* runs = find<QTableWidget>("runs_table");
    ASSERT_EQ(runs->rowCount(), 1);
    // The skipped task shows only in the total: of 4 tasks 2 are right and 1 is wrong.
    EXPECT_EQ(row_of(runs, 0), (QStringList{"02.01.2027", "1", "1", "4", "2", "1", "–"})) << "no grade shown: –";
    auto* wrong = find<QTableWidget>("wrong_table");
    ASSERT_EQ(wrong->rowCount(), 1);
    EXPECT_EQ(row_of(wrong, 0), (QStringList{"1102", QString::fromUtf8(task_type_title(1102)), "1 von 2", "3 + 4 = ??", "6"}));
    auto* answers = find<QTableWidget>("answers_table");
    ASSERT_EQ(answers->rowCount(), 4);
    // Row 0 is the skipped task of 10:00:35 and row 3 the first one of 10:00:05, so the wrong
    // answer of 10:00:15 stands in row 2.
    EXPECT_EQ(row_of(answers, 2), (QStringList{"02.01.2027", "1/1", "3 + 4 = ??", "6", "falsch"})) << "newest first";
    EXPECT_EQ(row_of(answers, 0)[3], "–") << "a skipped task has no answer";
    // Choosing another child refills the same table, so runs stays valid and now has to show Ben's
    // run.
    child->setCurrentIndex(1);
    ASSERT_EQ(runs->rowCount(), 1);
    EXPECT_EQ(row_of(runs, 0).last(), "1") << "the grade as the game showed it";
}

// ---------------------------------------------------------------- worksheets

TEST_F(ParentsWindowTest, TheWorksheetIsPreviewedAndMadeAgainWhenASettingChanges) {
    open_window();
    show_page(window, "worksheet_page");
    auto* document = find<QPdfDocument>("sheet_document");
    ASSERT_EQ(document->status(), QPdfDocument::Status::Ready);
    const int pages_of_twelve = document->pageCount();
    EXPECT_GE(pages_of_twelve, 2) << "the tasks, and the key";
    find<QSpinBox>("sheet_count")->setValue(60);
    // No events are processed between the change and this check, so the new sheet has to be loaded
    // into the same document before setValue returns.
    ASSERT_EQ(document->status(), QPdfDocument::Status::Ready);
    EXPECT_GT(document->pageCount(), pages_of_twelve);
    find<QSpinBox>("sheet_level")->setValue(3);
    auto* types = find<QListWidget>("sheet_types");
    // The counts in game.task_type_count are read on the next line, so the tables are filled
    // first. They are indexed by level and then difficulty, here level 3 and difficulty 1, whose
    // first type is 3101.
    fill_task_tables();
    ASSERT_EQ(types->count(), game.task_type_count[3][1]);
    EXPECT_EQ(types->item(0)->text(), QString::fromUtf8("3101  ") + QString::fromUtf8(task_type_title(3101)));
    // Each row that is unchecked changes the selection; only the last one leaves it empty and
    // brings the message and the disabled button.
    for (int row = 0; row < types->count(); ++row) types->item(row)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(find<QPushButton>("sheet_print")->isEnabled()) << "no type: nothing to print";
    EXPECT_EQ(state_line().toStdString(), "Wähle mindestens einen Aufgabentyp.");
    // One type is enough to bring back the preview, clear the message and enable printing again.
    types->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(document->status(), QPdfDocument::Status::Ready);
    EXPECT_TRUE(state_line().isEmpty());
    EXPECT_TRUE(find<QPushButton>("sheet_print")->isEnabled());
}

TEST_F(ParentsWindowTest, ThePrintDialogCancelledPrintsNothingAndAcceptedPrintsEveryPage) {
    open_window();
    show_page(window, "worksheet_page");
    const fs::path printed = folder / "gedruckt.pdf";
    // Cancelling comes first: a file left by an accepted print would make the check for no file
    // fail.
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "cancelled");
        // The answer is set up before the click, because the dialog opens during the click and the
        // file is checked right after it. A failed ASSERT in here leaves only this lambda, not the
        // test.
        answer_next_dialog([&printed, accepted](QWidget* dialog) {
            auto* print = qobject_cast<QPrintDialog*>(dialog);
            ASSERT_NE(print, nullptr);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(QString::fromStdString(printed.string()));
            // done() keeps the printer as set here; accept() would take it from the dialog's fields.
            print->done(accepted ? QDialog::Accepted : QDialog::Rejected);
        });
        QTest::mouseClick(find<QPushButton>("sheet_print"), Qt::LeftButton);
        EXPECT_EQ(fs::exists(printed), accepted);
    }
    // Loading the printed file again and comparing its page count with the preview shows that no
    // page was dropped.
    QPdfDocument read_back;
    ASSERT_EQ(read_back.load(QString::fromStdString(printed.string())), QPdfDocument::Error::None);
    EXPECT_EQ(read_back.pageCount(), find<QPdfDocument>("sheet_document")->pageCount());
}

// ---------------------------------------------------------------- the catalogue

TEST_F(ParentsWindowTest, TheCatalogueListsEveryCellAndTypeWithTitleAndExampleAndReadsOneAloud) {
    open_window();
    show_page(window, "catalogue_page");
    auto* tree = find<QTreeWidget>("catalogue_tree");
    ASSERT_EQ(tree->topLevelItemCount(), max_level * max_difficulty);
    EXPECT_EQ(tree->topLevelItemCount(), 36);
    int types = 0, in_tables = 0;
    for (int cell = 0; cell < tree->topLevelItemCount(); ++cell) {
        const QTreeWidgetItem* item = tree->topLevelItem(cell);
        // Cells are listed level by level with the difficulty running fastest. Both are counted
        // from 1, so cell 0 is level 1, difficulty 1, and cell max_difficulty is level 2,
        // difficulty 1.
        const int level = cell / max_difficulty + 1, difficulty = cell % max_difficulty + 1;
        EXPECT_EQ(item->text(1), QString::fromUtf8(cell_title(level, difficulty)));
        in_tables += game.task_type_count[level][difficulty];
        for (int n = 0; n < item->childCount(); ++n, ++types) {
            const int id = item->child(n)->text(0).toInt();
            // The number is built from the position: the third type of level 2, difficulty 1 is
            // 2000 + 100 + 2 + 1 = 2103. A gap or a swapped row in the tree therefore fails here.
            EXPECT_EQ(id, level * 1000 + difficulty * 100 + n + 1);
            EXPECT_EQ(item->child(n)->text(1), QString::fromUtf8(task_type_title(id)));
            EXPECT_FALSE(item->child(n)->text(2).isEmpty()) << id;
        }
    }
    // The tree is counted against the game's own tables and then against the catalogue's constant,
    // so a type missing from either is noticed.
    EXPECT_EQ(types, in_tables);
    EXPECT_EQ(types, catalogue_task_types);
    QStringList before;
    for (int cell = 0; cell < tree->topLevelItemCount(); ++cell)
        for (int n = 0; n < tree->topLevelItem(cell)->childCount(); ++n) before << tree->topLevelItem(cell)->child(n)->text(2);
    QTest::mouseClick(find<QPushButton>("catalogue_fresh"), Qt::LeftButton);
    int changed = 0, index = 0;
    // This walks the tree in the same order in which before was filled, with index moving on once
    // per type; the check on index afterwards confirms that both walks had the same length.
    for (int cell = 0; cell < tree->topLevelItemCount(); ++cell)
        for (int n = 0; n < tree->topLevelItem(cell)->childCount(); ++n)
            changed += tree->topLevelItem(cell)->child(n)->text(2) != before[index++];
    EXPECT_EQ(index, catalogue_task_types);
    // Not every example has to differ, since a newly made one may happen to equal the old one.
    EXPECT_GT(changed, 100) << "fresh examples";
    QTreeWidgetItem* example = tree->topLevelItem(0)->child(0);
    tree->setCurrentItem(example);
    // Cleared after the item is selected, so that only speech from the button click is judged.
    clear_speech_log();
    QTest::mouseClick(find<QPushButton>("catalogue_speak"), Qt::LeftButton);
    const std::vector<std::string> said = speech_log();
    ASSERT_FALSE(said.empty());
    // Only the last entry is compared, which allows other entries, such as a stop, before it. The
    // text is expected in its spoken form, not as it is written in the tree.
    EXPECT_EQ(said.back(), spoken_german(example->text(2).toStdString()));
}

}  // namespace
