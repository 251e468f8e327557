// The parents' window over a journal of the test's own, in a data folder with two avatar faces,
// and what its tests share: its widgets by name, answering its dialogs, journals to start from.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "journal/store.h"
#include "parents/parents.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"
#include "support/file_bytes.h"

namespace fs = std::filesystem;


// The next modal dialog, once it is open, handed to answer (which closes it).
inline void answer_next_dialog(std::function<void(QWidget*)> answer) {
    // A timer of 0 ms fires as soon as an event loop runs. Queued before the click that opens a
    // dialog, it fires inside that dialog's own loop, when the dialog is the active modal widget.
    // With no modal dialog open, answer gets a null pointer.
    QTimer::singleShot(0, [answer] { answer(QApplication::activeModalWidget()); });
}

// task_id carries level, difficulty and type in one number: 1102 is level 1, difficulty 1, type 2.
struct FixtureTask {
    const char* played;
    int task_id;
    const char* question;
    const char* result;
    const char* answer;
};

// A run of one player with its tasks, written as the game writes them.
inline void store_fixture_run(const std::string& journal, const char* player, const char* started,
                              const std::vector<FixtureTask>& tasks, const char* grade = "") {
    ASSERT_EQ(open_journal_store(journal.c_str()), StoreState::open);
    const long long id = store_player(player, started);
    // tasks must not be empty, since front() needs a first element. The run takes its level and
    // difficulty from that task, while each task row below works out its own.
    const int level = tasks.front().task_id / 1000, difficulty = tasks.front().task_id / 100 % 10;
    const long long run = store_run({id, started, level, difficulty, static_cast<int>(tasks.size())});
    RunTotals totals;
    for (const FixtureTask& task : tasks) {
        ++totals.tasks;
        // A comparison adds 0 or 1, so the totals grow task by task and go along with each stored
        // task as they stand after it.
        totals.right += std::string(task.result) == "richtig";
        totals.wrong += std::string(task.result) == "falsch";
        totals.skipped += std::string(task.result) == "übersprungen";
        ASSERT_TRUE(store_task({run, task.played, task.task_id / 1000, task.task_id / 100 % 10, task.task_id,
                                task.question, task.result, 5, task.answer},
                               totals));
    }
    totals.grade = grade;
    totals.ended = "fehlerfrei";
    ASSERT_TRUE(store_run_totals(run, totals));
    // Closed again so that the next call can open another journal, as the merge test does with its
    // second file.
    close_journal_store();
}

// Finds the tabs and the page by object name; page must name a widget that is one of the tabs. The
// events are processed so that the page is up before a test clicks in it.
inline void show_page(QWidget* window, const char* page) {
    auto* tabs = window->findChild<QTabWidget*>("pages");
    tabs->setCurrentWidget(window->findChild<QWidget*>(page));
    QApplication::processEvents();
}

class ParentsWindowTest : public testing::Test {
protected:
    void SetUp() override {
        testing_reset();
        // Named after the test, so tests do not share a folder; what an aborted run left there is
        // removed first.
        folder = fs::path(testing::TempDir()) /
                 ("parents_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data" / "avatar");
        for (int face = 1; face <= 2; ++face) {
            QImage picture(132, 162, QImage::Format_RGB32);
            // Red is 90 for the first face and 180 for the second, which keeps the two pictures
            // apart and within the 255 a colour allows.
            picture.fill(QColor(face * 90, 120, 200));
            picture.save(QString::fromStdString((folder / "data" / "avatar" / ("videob_" + std::to_string(face) + ".bmp")).string()));
        }
        // The working directory belongs to the whole process, so it is remembered before the
        // change and put back in TearDown.
        kept_folder = fs::current_path();
        fs::current_path(folder / "data");
        journal = (folder / "journal.sqlite").string();
    }
    void TearDown() override {
        // The window goes before its folder does; in a test that opened none the pointer is null
        // and delete does nothing.
        delete window;
        fs::current_path(kept_folder);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    QWidget* open_window() {
        window = make_parents_window(journal);
        window->show();
        QApplication::processEvents();
        return window;
    }
    template <class Widget>
    Widget* find(const char* name) {
        Widget* found = window->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString state_line() { return find<QLabel>("state_line")->text(); }

    fs::path folder;
    fs::path kept_folder;
    std::string journal;
    QWidget* window = nullptr;
};
