// The page "Kinder": a child added with its settings and face, renamed, and removed only after
// the question that says what goes with it; a parent's own picture checked before it is read.
#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

#include "parents/picture.h"
#include "window_fixture.h"

namespace {

// Drives the children page through its widgets, then reads the journal back to see what was really
// stored, so a change shown only in the window would not pass. Journal content or picture files
// that a test needs are written before the window opens. A dialog's answer is registered before
// the click that raises it, because the click is followed at once by checks on the outcome. The
// picture tests mostly call read_picture_file directly with generated files, and the last one
// takes the same refusal through the file dialog.
std::vector<PlayerProfile> stored_players(const std::string& journal) {
    std::vector<PlayerProfile> players;
    EXPECT_EQ(read_players(journal.c_str(), players), StoreState::open);
    return players;
}

// The question before a child is removed: what it asked, answered by the button named.
void answer_removal_question(QString& asked, const char* button) {
    // asked is captured by reference and filled only once the dialog appears, so the caller's
    // string must outlive the click that opens it.
    answer_next_dialog([&asked, button](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        // ASSERT leaves only this lambda, not the test; asked then stays empty and the caller's
        // comparison of the text fails too.
        ASSERT_NE(box, nullptr);
        asked = box->text();
        box->findChild<QPushButton*>(button)->click();
    });
}

TEST_F(ParentsWindowTest, AChildIsAddedRenamedAndKeptWhenTheQuestionIsAnsweredNo) {
    open_window();
    EXPECT_EQ(window->windowTitle().toStdString(), parents_window_title);
    QTest::keyClicks(find<QLineEdit>("child_name"), "Anna");
    find<QCheckBox>("helps")->setChecked(true);
    find<QCheckBox>("sound")->setChecked(false);
    find<QComboBox>("avatar_choice")->setCurrentIndex(2);
    QTest::mouseClick(find<QPushButton>("add_child"), Qt::LeftButton);
    std::vector<PlayerProfile> players = stored_players(journal);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].name, "Anna");
    EXPECT_EQ(players[0].avatar, 2);
    EXPECT_FALSE(players[0].settings.read_aloud);
    EXPECT_TRUE(players[0].settings.helps);
    EXPECT_FALSE(players[0].settings.sound);
    ASSERT_EQ(find<QListWidget>("children_list")->count(), 1);
    EXPECT_EQ(find<QListWidget>("children_list")->currentItem()->text(), "Anna");

    // setText replaces the whole field, where keyClicks would type into the name already there.
    find<QLineEdit>("child_name")->setText("Anna Lena");
    QTest::mouseClick(find<QPushButton>("save_child"), Qt::LeftButton);
    players = stored_players(journal);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].name, "Anna Lena") << "renamed, not added";
    EXPECT_TRUE(players[0].settings.helps);

    find<QLineEdit>("child_name")->setText("Anna L");
    // A real click toggles the box, from the false checked above to true, and emits clicked, which
    // setChecked would not.
    QTest::mouseClick(find<QCheckBox>("read_aloud"), Qt::LeftButton);
    players = stored_players(journal);
    EXPECT_TRUE(players[0].settings.read_aloud) << "a setting is kept at once";
    EXPECT_EQ(players[0].name, "Anna Lena") << "a name only with Speichern";
    EXPECT_EQ(find<QLineEdit>("child_name")->text(), "Anna L") << "and what was typed stays";

    // The field still holds the unsaved "Anna L", so the question expected below proves that the
    // stored name is the one asked about.
    QString asked;
    answer_removal_question(asked, "remove_no");
    QTest::mouseClick(find<QPushButton>("remove_child"), Qt::LeftButton);
    EXPECT_EQ(asked.toStdString(), "Anna Lena löschen? Es sind noch keine Durchgänge gespeichert.");
    EXPECT_EQ(stored_players(journal).size(), 1u) << "kept when the answer is no";
}

TEST_F(ParentsWindowTest, RemovingAChildSaysWhatGoesWithItAndTakesItsRuns) {
    // Anna gets two runs with 2 + 1 = 3 tasks, the numbers the question must name; Ben's single
    // run must neither be counted nor removed.
    store_fixture_run(journal, "Anna", "2027-01-02 10:00:00",
                      {{"2027-01-02 10:00:05", 1101, "3 + 4 = ??", "richtig", "7"},
                       {"2027-01-02 10:00:15", 1101, "3 + 4 = ??", "falsch", "6"}});
    store_fixture_run(journal, "Anna", "2027-01-03 10:00:00", {{"2027-01-03 10:00:05", 1102, "5 - 1 = ??", "richtig", "4"}});
    store_fixture_run(journal, "Ben", "2027-01-03 11:00:00", {{"2027-01-03 11:00:05", 1102, "5 - 1 = ??", "richtig", "4"}});
    open_window();
    auto* list = find<QListWidget>("children_list");
    ASSERT_EQ(list->count(), 2);
    // Row 0 has to be Anna, so this relies on the list showing her before Ben.
    list->setCurrentRow(0);
    QString asked;
    answer_removal_question(asked, "remove_yes");
    QTest::mouseClick(find<QPushButton>("remove_child"), Qt::LeftButton);
    EXPECT_EQ(asked.toStdString(), "Anna und ihre 2 Durchgänge mit 3 Aufgaben löschen?");
    const std::vector<PlayerProfile> players = stored_players(journal);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].name, "Ben");
    JournalRecords records;
    // The state is checked as well as the records, since a failed read could also leave them
    // empty.
    EXPECT_EQ(read_journal_store(journal.c_str(), "Anna", "", records), StoreState::open);
    EXPECT_TRUE(records.runs.empty() && records.tasks.empty()) << "its runs and tasks went with it";
    EXPECT_EQ(list->count(), 1);
}

// ---------------------------------------------------------------- a parent's own picture

void save_image(const fs::path& path, int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), format));
}

TEST_F(ParentsWindowTest, AnOwnPictureIsScaledToTheAvatarAndStoredAsPng) {
    save_image(folder / "foto.jpg", 1600, 900, "JPG");
    std::string png;
    QString problem;
    ASSERT_TRUE(read_picture_file(QString::fromStdString((folder / "foto.jpg").string()), png, problem))
        << problem.toStdString();
    QImage stored;
    // The PNG is raw bytes in a std::string and may contain zeros, so its length is passed along.
    ASSERT_TRUE(stored.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
    EXPECT_EQ(stored.size(), QSize(avatar_picture_width, avatar_picture_height));
}

// make is a plain function pointer, so the lambdas in the table cannot capture anything; says
// leaves out the file name, which the test puts in front.
struct RefusedPicture {
    const char* name;
    void (*make)(const fs::path& path);
    const char* says;
};

const RefusedPicture refused_pictures[] = {
    {"not an image", [](const fs::path& path) { std::ofstream(path) << "Das ist kein Bild, nur Text.\n"; }, "ist kein Bild."},
    {"a FIFO", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "ist keine gewöhnliche Bilddatei."},
    {"a folder", [](const fs::path& path) { fs::create_directories(path); }, "ist keine gewöhnliche Bilddatei."},
    {"over 20 MiB", [](const fs::path& path) {
         // A valid small image is stretched to one byte over the limit, so its dimensions give no
         // reason to refuse it, only its file size.
         save_image(path, 10, 10, "PNG");
         fs::resize_file(path, largest_picture_file + 1);
     }, "ist zu groß (mehr als 20 MB)."},
    {"too many pixels a side", [](const fs::path& path) { save_image(path, largest_picture_side + 1, 2, "PNG"); },
     "ist zu groß (mehr als 10000 Bildpunkte an einer Seite)."},
    {"too many pixels", [](const fs::path& path) {
         // Each side stays under the 10000 of the side limit, but 9000 x 9000 = 81 million pixels
         // exceeds 50 million, so only the total can refuse it.
         QImage image(9000, 9000, QImage::Format_Mono);   // small on disk, large once decoded
         image.fill(0);
         ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
     }, "ist zu groß (mehr als 50 Millionen Bildpunkte)."},
};

TEST_F(ParentsWindowTest, APictureFileThatIsNoImageHugeOrNotAFileIsRefused) {
    for (const RefusedPicture& refused : refused_pictures) {
        SCOPED_TRACE(refused.name);
        const fs::path path = folder / "bild.png";
        // All rows share one path, and the row before may have left a file, a FIFO or a folder
        // there; mkfifo, for one, fails on an existing path.
        fs::remove_all(path);
        refused.make(path);
        // A marker value shows that a refusal leaves the caller's picture untouched.
        std::string png = "kept";
        QString problem;
        EXPECT_FALSE(read_picture_file(QString::fromStdString(path.string()), png, problem));
        EXPECT_EQ(problem.toStdString(), std::string("bild.png ") + refused.says);
        EXPECT_EQ(png, "kept");
    }
}

TEST_F(ParentsWindowTest, ARefusedPictureChosenInTheWindowIsSaidAndNotTaken) {
    const fs::path fifo = folder / "rohr.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    open_window();
    // accept is protected in QFileDialog, so it is invoked by name through the meta-object.
    answer_next_dialog([&fifo](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->selectFile(QString::fromStdString(fifo.string()));
        QMetaObject::invokeMethod(files, "accept");
    });
    QTest::mouseClick(find<QPushButton>("own_picture"), Qt::LeftButton);
    EXPECT_EQ(state_line().toStdString(), "rohr.png ist keine gewöhnliche Bilddatei.");
    // Adding a child after the refusal shows that the page stays usable and that nothing of the
    // refused file was held back for the next child.
    QTest::keyClicks(find<QLineEdit>("child_name"), "Anna");
    QTest::mouseClick(find<QPushButton>("add_child"), Qt::LeftButton);
    const std::vector<PlayerProfile> players = stored_players(journal);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_TRUE(players[0].picture_png.empty());
}

}  // namespace
