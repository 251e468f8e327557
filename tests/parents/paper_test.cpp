// What the window puts on paper, each through the save dialog: a child's report, its CSV and
// practice sheet, the class report and a worksheet; and another journal taken in.
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "window_fixture.h"

namespace {

// Anna's run has one right and one wrong task of level 1, Ben's a single right one of level 2:
// store_fixture_run reads level and difficulty from the first task id, so 2101 gives level 2,
// difficulty 1. Both tests call it before open_window.
void store_class(const std::string& journal) {
    store_fixture_run(journal, "Anna", "2027-01-02 10:00:00",
                      {{"2027-01-02 10:00:05", 1101, "3 + 4 = ??", "richtig", "7"},
                       {"2027-01-02 10:00:15", 1102, "3 + 4 = ??", "falsch", "6"}});
    store_fixture_run(journal, "Ben", "2027-01-05 11:00:00", {{"2027-01-05 11:00:05", 2101, "10 + 4 = ??", "richtig", "14"}});
}

// The file dialog with path chosen in it, then accepted or cancelled.
void answer_file_dialog(const fs::path& path, bool accepted) {
    // Has to be called before the click: the click does not return until the dialog closes, so the
    // answer must already be queued. path and accepted are copied because the lambda runs after
    // this function has returned.
    answer_next_dialog([path, accepted](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->selectFile(QString::fromStdString(path.string()));
        // accept is protected in QFileDialog, so it is called by name through the meta-object;
        // reject is public.
        if (accepted) QMetaObject::invokeMethod(files, "accept");
        else files->reject();
    });
}

struct PaperButton {
    const char* page;
    const char* button;
    const char* file;
    const char* starts_with;
};

TEST_F(ParentsWindowTest, EachPaperButtonWritesItsFileWhereTheDialogSays) {
    store_class(journal);
    // "%PDF" opens a PDF file, and the three bytes EF BB BF are the UTF-8 byte order mark, which
    // tells a spreadsheet how to read the umlauts.
    const PaperButton buttons[] = {
        {"overview_page", "report_pdf", "anna.pdf", "%PDF"},
        {"overview_page", "report_csv", "anna.csv", "\xEF\xBB\xBF"},
        {"overview_page", "practice_sheet", "uebung.pdf", "%PDF"},
        {"class_page", "class_report", "klasse.pdf", "%PDF"},
        {"worksheet_page", "sheet_save", "blatt.pdf", "%PDF"},
    };
    open_window();
    for (const PaperButton& paper : buttons) {
        SCOPED_TRACE(paper.button);
        show_page(window, paper.page);
        const fs::path path = folder / paper.file;
        // Cancelling comes first, while the file cannot exist yet; after the accepted save its
        // absence could no longer be checked.
        answer_file_dialog(path, false);
        QTest::mouseClick(find<QPushButton>(paper.button), Qt::LeftButton);
        EXPECT_FALSE(fs::exists(path)) << "cancelled: nothing written";
        answer_file_dialog(path, true);
        QTest::mouseClick(find<QPushButton>(paper.button), Qt::LeftButton);
        // Compares four bytes for a PDF and three for the CSV; a file shorter than that gives a
        // shorter string and fails the comparison.
        EXPECT_EQ(file_bytes(path).substr(0, std::string(paper.starts_with).size()), paper.starts_with);
        EXPECT_TRUE(state_line().startsWith("Gespeichert: ")) << state_line().toStdString();
    }
}

TEST_F(ParentsWindowTest, AnotherJournalTakenInAddsItsChildrenAndSaysWhat) {
    store_class(journal);
    const std::string other = (folder / "zweiter_pc.sqlite").string();
    store_fixture_run(other, "Cem", "2027-01-04 09:00:00", {{"2027-01-04 09:00:05", 1101, "1 + 1 = ??", "richtig", "2"}});
    store_fixture_run(other, "Cem", "2027-01-05 09:00:00",
                      {{"2027-01-05 09:00:05", 1101, "1 + 2 = ??", "richtig", "3"},
                       {"2027-01-05 09:00:15", 1101, "1 + 3 = ??", "falsch", "5"}});
    // The same player, start and tasks as Anna's run in store_class, so this is the run the merge
    // must recognise.
    store_fixture_run(other, "Anna", "2027-01-02 10:00:00",
                      {{"2027-01-02 10:00:05", 1101, "3 + 4 = ??", "richtig", "7"},
                       {"2027-01-02 10:00:15", 1102, "3 + 4 = ??", "falsch", "6"}});
    open_window();
    show_page(window, "class_page");
    answer_file_dialog(other, true);
    QTest::mouseClick(find<QPushButton>("take_in_journal"), Qt::LeftButton);
    // Cem is the new child; his two runs bring 1 + 2 = 3 tasks. Anna's run is the one already
    // there.
    EXPECT_EQ(find<QLabel>("merge_result")->text().toStdString(),
              "Hinzugenommen: 1 Kind neu, 1 Kind ergänzt, 2 Durchgänge mit 3 Aufgaben; 1 Durchgang war schon da.");
    auto* table = find<QTableWidget>("class_table");
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 0)->text(), "Anna");
    // Her one run holds two tasks; a second copy would bring them to four.
    EXPECT_EQ(table->item(0, 1)->text(), "2") << "the run already there is not taken twice";
    EXPECT_EQ(table->item(2, 0)->text(), "Cem");
}

}  // namespace
