// "Wer spielt heute?": a button per child with its picture and name, "Ohne Namen spielen", the
// choice by keyboard and mouse, spoken names, the size it needs, and what the choice sets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "parents/chooser.h"
#include "parents/chooser_window.h"
#include "run/journal.h"
#include "state/game_state.h"
#include "support/data_folders.h"
#include "support/player.h"
#include "toolkit/testing.h"

namespace fs = std::filesystem;

namespace {

// SetUp writes this many avatar pictures, numbered from 1, and one test opens a child for each.
// face_colour gives each of them a colour of its own, up to face 100 with red 200 and green 55, so
// a sampled pixel tells which face is shown.
constexpr int faces = 100;

PlayerProfile child(long long id, const char* name) {
    PlayerProfile player;
    player.id = id;
    player.name = name;
    return player;
}

// The ids count up from 1 in list order: children({"Anna", "Ben"}) gives Ben id 2, which
// AClickChooses relies on.
std::vector<PlayerProfile> children(std::initializer_list<const char*> names) {
    std::vector<PlayerProfile> players;
    for (const char* name : names) players.push_back(child(static_cast<long long>(players.size()) + 1, name));
    return players;
}

// A colour of its own for each avatar face of the fixture's data folder.
QRgb face_colour(int face) { return qRgb(face * 2, 255 - face * 2, face % 7 * 30); }

// The image is encoded into memory through a QBuffer, so no file is needed. Its 40 × 50 pixels
// have the same 4:5 shape as the 12 × 15 faces, and toStdString keeps the zero bytes that a PNG
// contains.
std::string png_of(QRgb colour) {
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Samples the centre of the icon, away from edges that scaling may blend, and masks off the alpha
// byte; expected colours need the same mask before they are compared. A button without a picture
// gives 0, which no face colour can equal because its green part is at least 55.
QRgb picture_middle(const QAbstractButton* button) {
    const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
    if (picture.isNull()) return 0;
    return picture.pixel(picture.width() / 2, picture.height() / 2) & 0xffffff;
}

class ChooserTest : public testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        reset_game();
        // The folder carries the name of the running test, so tests do not share files, and
        // removing it first clears what an aborted run may have left.
        folder = fs::path(testing::TempDir()) / ("chooser_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data" / "avatar");
        for (int face = 1; face <= faces; ++face) {
            QImage image(12, 15, QImage::Format_RGB32);
            image.fill(face_colour(face));
            image.save(QString::fromStdString((folder / "data" / "avatar" / ("videob_" + std::to_string(face) + ".bmp")).string()), "BMP");
        }
        // The working directory must be read before it is changed, or TearDown could not go back
        // to it. From here on "avatar" lies directly below the current directory.
        old_folder = fs::current_path();
        fs::current_path(folder / "data");
        use_data_home(folder / "home");
    }
    // The window goes first, while its files and folders still exist. The working directory is put
    // back before the folder is deleted, since some systems refuse to remove the current
    // directory. With the error code passed, a failed removal does not throw out of the teardown.
    void TearDown() override {
        window.reset();
        keep_journal_for(nullptr);
        fs::current_path(old_folder);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Each call replaces the window of the call before, so button pointers taken earlier in a test
    // are dangling afterwards. Activating the window and processing events lets the keyboard focus
    // settle, which the key tests need because they send their keys to
    // QApplication::focusWidget().
    ChooserWindow& open(const std::vector<PlayerProfile>& players, bool every_name_spoken = false) {
        window = std::make_unique<ChooserWindow>(players, every_name_spoken);
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        return *window;
    }

    // The pictures out of view come one per turn of the event loop once the window is shown.
    void let_pictures_come() {
        // The last button, "Ohne Namen spielen", is left out of the wait because it stands for no
        // child and has no picture to come. The range needs at least that one button to be valid.
        const auto without = [this] {
            return std::any_of(window->buttons.begin(), window->buttons.end() - 1,
                               [](const QAbstractButton* b) { return b->icon().isNull(); });
        };
        // The wait ends after one turn more than there are buttons, so a picture that does not
        // come fails the check below instead of hanging the test.
        for (size_t turn = 0; turn <= window->buttons.size() && without(); ++turn) QApplication::processEvents();
        EXPECT_FALSE(without());
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const QAbstractButton* button : window->buttons) out.push_back(button->text().toStdString());
        return out;
    }

    fs::path folder;
    fs::path old_folder;
    KeptDataHome kept_home;
    std::unique_ptr<ChooserWindow> window;
};

TEST_F(ChooserTest, AButtonPerChildWithItsNameThenOhneNamenSpielen) {
    open(children({"Anna", "Ben", "Zoë"}));
    EXPECT_EQ(window->windowTitle().toStdString(), "Wer spielt heute?");
    EXPECT_EQ(texts(), (std::vector<std::string>{"Anna", "Ben", "Zoë", "Ohne Namen spielen"}));
    EXPECT_EQ(QApplication::focusWidget(), window->buttons[0]);
}

TEST_F(ChooserTest, NoJournalNoChooserAndNoFileMade) {
    // The list starts with a child in it, so finding it empty afterwards shows that
    // players_to_choose clears it even when it returns false.
    std::vector<PlayerProfile> players = children({"Anna"});
    EXPECT_FALSE(players_to_choose(players));
    EXPECT_TRUE(players.empty());
    EXPECT_FALSE(fs::exists(journal_file()));
}

TEST_F(ChooserTest, TheJournalsPlayersInNameOrder) {
    // Saved in an order that is not alphabetical, so a list in order of saving would fail the
    // comparison below.
    for (const char* name : {"Zoë", "Anna", "Ben"}) {
        PlayerProfile player = child(0, name);
        StoreState state = StoreState::open;
        std::string problem;
        ASSERT_TRUE(save_player(journal_file().c_str(), player, state, problem)) << problem;
    }
    std::vector<PlayerProfile> players;
    ASSERT_TRUE(players_to_choose(players));
    open(players);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Anna", "Ben", "Zoë", "Ohne Namen spielen"}));
}

struct PictureCase {
    const char* what;
    int avatar;                        // 0: none
    std::string png;                   // the parent's own picture
    QRgb shown;
};

// All four cases use the same child and differ only in avatar and picture. The damaged picture is
// the first 60 bytes of a real PNG: it begins like one but cannot be read to its end, so face 63
// has to appear instead.
TEST_F(ChooserTest, TheOwnPictureElseTheChosenFace) {
    const QRgb red = qRgb(255, 0, 0);
    const PictureCase cases[] = {
        {"own picture over the face", 40, png_of(red), red},
        {"own picture alone", 0, png_of(red), red},
        {"the face chosen", 40, "", face_colour(40)},
        {"a damaged picture: the face", 63, png_of(red).substr(0, 60), face_colour(63)},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerProfile player = child(5, "Anna");
        player.avatar = c.avatar;
        player.picture_png = c.png;
        open({player});
        EXPECT_EQ(picture_middle(window->buttons[0]), c.shown & 0xffffff);
    }
}

// Without a picture each child has one of the game's faces, a different one for each of the
// first hundred children, and the same one every time.
TEST_F(ChooserTest, WithoutAPictureEachChildHasAFaceOfItsOwn) {
    std::vector<PlayerProfile> players;
    // The ids run from 1 to 100, the same numbers as the faces, so the loop below can use them to
    // list every allowed colour. It asks only that a colour belongs to some face, not that child 7
    // has face 7.
    for (int id = 1; id <= faces; ++id) players.push_back(child(id, ("Kind " + std::to_string(id)).c_str()));
    open(players);
    let_pictures_come();
    std::vector<QRgb> shown;
    for (int i = 0; i < faces; ++i) shown.push_back(picture_middle(window->buttons[static_cast<size_t>(i)]));
    for (QRgb colour : shown) {
        const bool a_face = std::any_of(players.begin(), players.end(),
                                        [&](const PlayerProfile& p) { return (face_colour(static_cast<int>(p.id)) & 0xffffff) == colour; });
        EXPECT_TRUE(a_face) << std::hex << colour;
    }
    // A copy is sorted because std::unique finds only neighbouring duplicates, and because shown
    // must keep its button order for the comparison with the second window.
    std::vector<QRgb> distinct = shown;
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
    open(players);
    let_pictures_come();
    // Index 77 is the child with id 78, and it must have the same face in a newly built window.
    EXPECT_EQ(picture_middle(window->buttons[77]), shown[77]);
}

// The name is compared for every kind of choice, so an empty one demands that no_name and closed
// leave no child's name in chosen.player.
struct KeyCase {
    std::vector<Qt::Key> keys;
    ChooserChoice::Kind kind;
    const char* name;                  // the child chosen
};

// Six children lie in two rows of four; "Ohne Namen spielen" lies below them.
TEST_F(ChooserTest, ArrowsTabEnterAndSpaceChoose) {
    // The focus starts on A, and Left there stays on A. Down goes from A to E in the second row,
    // and from E to "Ohne Namen spielen". Up from that button leads to F, the last child, not back
    // to E where the focus came from.
    const KeyCase cases[] = {
        {{Qt::Key_Return}, ChooserChoice::child, "A"},
        {{Qt::Key_Space}, ChooserChoice::child, "A"},
        {{Qt::Key_Right, Qt::Key_Enter}, ChooserChoice::child, "B"},
        {{Qt::Key_Left, Qt::Key_Return}, ChooserChoice::child, "A"},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Space}, ChooserChoice::child, "B"},
        {{Qt::Key_Down, Qt::Key_Return}, ChooserChoice::child, "E"},
        {{Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, ChooserChoice::child, "B"},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, ChooserChoice::no_name, ""},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, ChooserChoice::child, "F"},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Space}, ChooserChoice::no_name, ""},
        {{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, ChooserChoice::child, "C"},
        {{Qt::Key_Escape}, ChooserChoice::closed, ""},
        {{Qt::Key_Right, Qt::Key_Escape, Qt::Key_Return}, ChooserChoice::closed, ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const KeyCase& c = cases[i];
        SCOPED_TRACE(i);
        open(children({"A", "B", "C", "D", "E", "F"}));
        for (Qt::Key key : c.keys) {
            // Once a key has closed the window, the rest are not sent, as there may be no focus
            // widget left to take them. In the last case Escape closes it and Return is dropped,
            // so the choice must stay closed.
            if (!window->isVisible()) break;
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        EXPECT_EQ(window->chosen.kind, c.kind);
        EXPECT_EQ(window->chosen.player.name, c.name);
        EXPECT_FALSE(window->isVisible());
        // Playing without a name is an accepted result like choosing a child; only closing the
        // window rejects.
        EXPECT_EQ(window->result(), c.kind == ChooserChoice::closed ? QDialog::Rejected : QDialog::Accepted);
    }
}

TEST_F(ChooserTest, AClickChooses) {
    open(children({"Anna", "Ben"}));
    QTest::mouseClick(window->buttons[1], Qt::LeftButton);
    EXPECT_EQ(window->chosen.kind, ChooserChoice::child);
    EXPECT_EQ(window->chosen.player.name, "Ben");
    EXPECT_EQ(window->chosen.player.id, 2);
    open(children({"Anna", "Ben"}));
    QTest::mouseClick(window->buttons[2], Qt::LeftButton);
    EXPECT_EQ(window->chosen.kind, ChooserChoice::no_name);
}

TEST_F(ChooserTest, ANameIsSpokenAsTheFocusReachesItWhenVorlesenIsSet) {
    std::vector<PlayerProfile> players = children({"Anna", "Ben", "Cem"});
    players[0].settings.read_aloud = true;
    players[2].settings.read_aloud = true;
    open(players);
    // The focus passes Ben, Cem and then the last button. Anna is spoken on opening, Ben is silent
    // because his own setting is off, and "Ohne Namen spielen" is silent because every_name_spoken
    // is false.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(QApplication::focusWidget(), key);
    std::vector<std::string> said = speech_log();
    // Stop entries are dropped so that the comparison covers only the words spoken, not how often
    // speech was interrupted.
    said.erase(std::remove(said.begin(), said.end(), speech_stop_entry), said.end());
    EXPECT_EQ(said, (std::vector<std::string>{"Anna", "Cem"}));

    // The log is cleared before the window opens, since the first name is spoken during opening.
    // Now no child has read_aloud set by the test, so the names, and the last button's text, come
    // from the second argument of open.
    clear_speech_log();
    open(children({"Anna", "Ben"}), true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    said = speech_log();
    said.erase(std::remove(said.begin(), said.end(), speech_stop_entry), said.end());
    EXPECT_EQ(said, (std::vector<std::string>{"Anna", "Ben", "Ohne Namen spielen"}));
}

// On a 1024 × 600 screen the window fits with room for its frame; many children scroll, and the
// child the keyboard reaches is scrolled into view.
TEST_F(ChooserTest, FitsASmallScreenAndScrollsManyChildren) {
    // Eight children fill two rows of four, the most that fits without scrolling; 30 need eight
    // rows.
    for (int count : {1, 2, 8, 30}) {
        SCOPED_TRACE(count);
        std::vector<PlayerProfile> players;
        for (int id = 1; id <= count; ++id) players.push_back(child(id, ("Kind " + std::to_string(id)).c_str()));
        open(players);
        EXPECT_LE(window->width(), 1024);
        EXPECT_LE(window->height(), 560);
        auto* scroll = window->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->verticalScrollBar()->maximum() > 0, count > 8);
        // The focus starts on the first child, so count - 1 presses reach the last one: 29 for 30
        // children, crossing the row ends on the way.
        for (int k = 1; k < count; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        const QAbstractButton* last = window->buttons[static_cast<size_t>(count - 1)];
        ASSERT_EQ(QApplication::focusWidget(), last);
        // The button's rectangle is moved into viewport coordinates, and contains() asks for all
        // of it, so a child cut off at the edge fails.
        const QRect shown(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << shown.y();
        const QAbstractButton* no_name = window->buttons.back();
        // This button is measured against the window instead of the viewport: it must stay in
        // sight even while the list is scrolled to its end.
        EXPECT_TRUE(window->rect().contains(QRect(no_name->mapTo(window.get(), QPoint(0, 0)), no_name->size())));
    }
}

// In the results 1 is on and -1 is off for helps and sound_on. read_aloud is only ever raised: a
// child's false leaves the value from before, so 0 stays 0 and 1 stays 1, while true gives 1.
struct ApplyCase {
    PlayerSettings settings;
    int read_aloud_before;             // as the command line left it
    int read_aloud, helps, sound_on;
};

TEST_F(ChooserTest, TheChildsSettingsApplyAndItsJournalIsKept) {
    const ApplyCase cases[] = {
        {{.read_aloud = false, .helps = false, .sound = true}, 0, -1, -1, 1},
        {{.read_aloud = true, .helps = true, .sound = false}, 0, 1, 1, -1},
        {{.read_aloud = false, .helps = true, .sound = true}, 1, 1, 1, 1},
    };
    for (const ApplyCase& c : cases) {
        // Game and transcript start afresh for each case, or the settings and the greeting of the
        // case before would show up in this one.
        reset_game();
        clear_transcript();
        game.read_aloud = c.read_aloud_before;
        ChooserChoice choice{ChooserChoice::child, child(3, "Anna")};
        choice.player.settings = c.settings;
        apply_choice(choice);
        EXPECT_EQ(game.read_aloud, c.read_aloud);
        EXPECT_EQ(game.helps, c.helps);
        EXPECT_EQ(game.sound_on, c.sound_on);
        open_journal();
        EXPECT_EQ(transcript(), " Hallo Anna!");
        EXPECT_TRUE(journal_kept());
        close_journal();
    }
}

TEST_F(ChooserTest, WithoutANameTheGameStaysAsItIs) {
    keep_journal_for(nullptr);
    // The choice carries a filled-in child on purpose: the kind alone must decide, so Anna's
    // settings, greeting and journal must not take effect.
    apply_choice({ChooserChoice::no_name, child(3, "Anna")});
    EXPECT_EQ(game.read_aloud, 0);
    EXPECT_EQ(game.helps, 0);
    EXPECT_EQ(game.sound_on, 0);
    open_journal();
    EXPECT_EQ(transcript(), "");
    EXPECT_FALSE(journal_kept());
    EXPECT_FALSE(fs::exists(journal_file()));
}

}  // namespace
