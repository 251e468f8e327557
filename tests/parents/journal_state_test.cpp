// A journal the window must not change, locked by the game or damaged: the window says so in
// one line, and the file stays byte for byte as it was, also when a child is added.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <sqlite3.h>

#include "paper/report.h"
#include "window_fixture.h"

namespace {

sqlite3* holder = nullptr;   // the game holding the journal

struct Untouchable {
    const char* name;
    StoreState state;
    bool readable;                    // the game's lock keeps readers out only while it writes
    void (*make)(const std::string& journal);
    void (*release)();
};

void make_database(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

const Untouchable untouchables[] = {
    {"locked", StoreState::locked, true,
     [](const std::string& journal) {
         store_fixture_run(journal, "Anna", "2027-01-02 10:00:00", {{"2027-01-02 10:00:05", 1101, "1 + 1 = ??", "richtig", "2"}});
         sqlite3_open(journal.c_str(), &holder);
         sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
     },
     [] {
         sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
         sqlite3_close(holder);
         holder = nullptr;
     }},
    {"damaged", StoreState::corrupt, false,
     [](const std::string& journal) {
         std::ofstream(journal, std::ios::binary) << "SQLite format 3" << '\0' << std::string(3000, 'x');
     },
     [] {}},
    {"of a newer version", StoreState::newer, false,
     [](const std::string& journal) {
         make_database(journal, "CREATE TABLE players(id INTEGER PRIMARY KEY, name TEXT); PRAGMA user_version=99");
     },
     [] {}},
};

TEST_F(ParentsWindowTest, AJournalThatIsLockedOrDamagedIsNamedInOneLineAndLeftAsItIs) {
    for (const Untouchable& kind : untouchables) {
        SCOPED_TRACE(kind.name);
        fs::remove(journal);
        kind.make(journal);
        const std::string before = file_bytes(journal);
        open_window();
        EXPECT_EQ(state_line().toStdString(), kind.readable ? "" : store_state_text(kind.state));
        show_page(window, "class_page");
        EXPECT_EQ(find<QTableWidget>("class_table")->rowCount(), kind.readable ? 1 : 0);
        QTest::keyClicks(find<QLineEdit>("child_name"), "Ben");
        QTest::mouseClick(find<QPushButton>("add_child"), Qt::LeftButton);
        EXPECT_EQ(state_line().toStdString(), store_state_text(kind.state));
        EXPECT_EQ(state_line().count('\n'), 0);
        delete window;
        window = nullptr;
        kind.release();
        EXPECT_EQ(file_bytes(journal), before) << "byte for byte";
    }
}

TEST_F(ParentsWindowTest, AnotherProgramsDatabaseIsNamedAsTheStoreNamesItAndLeftAsItIs) {
    make_database(journal, "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes(text) VALUES('x')");
    const std::string before = file_bytes(journal);
    std::vector<PlayerProfile> players;
    const StoreState state = read_players(journal.c_str(), players);
    ASSERT_NE(state, StoreState::open);
    open_window();
    EXPECT_EQ(state_line().toStdString(), store_state_text(state));
    QTest::keyClicks(find<QLineEdit>("child_name"), "Ben");
    QTest::mouseClick(find<QPushButton>("add_child"), Qt::LeftButton);
    delete window;
    window = nullptr;
    EXPECT_EQ(file_bytes(journal), before);
}

// Times cut short and a number no count holds, as a hand-edited journal may have them: the page
// shows what it can read, and its line says how many rows it left out.
TEST_F(ParentsWindowTest, AnEditedJournalIsShownAsItStandsWithTheRowsLeftOutCounted) {
    store_fixture_run(journal, "Anna", "2026", {{"2026", 1102, "3 + 4 = ??", "falsch", "6"},
                                                {"2026-01", 1101, "2 + 2 = ??", "richtig", "4"}});
    make_database(journal, "UPDATE tasks SET seconds = 1e300 WHERE played = '2026-01';"
                           "UPDATE tasks SET question = hex(zeroblob(1000000)) WHERE played = '2026'");
    open_window();
    show_page(window, "overview_page");
    auto* answers = find<QTableWidget>("answers_table");
    ASSERT_EQ(answers->rowCount(), 1);
    EXPECT_EQ(answers->item(0, 0)->text(), QString::fromUtf8("–"));
    EXPECT_EQ(answers->item(0, 3)->text(), "6");
    EXPECT_EQ(state_line().toStdString(), left_out_line(1));
}

TEST_F(ParentsWindowTest, AJournalNotMadeYetIsNoFault) {
    open_window();
    EXPECT_TRUE(state_line().isEmpty());
    EXPECT_FALSE(fs::exists(journal)) << "looking makes no file";
}

}  // namespace
