#include "editor_fixture.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

#include "media/media.h"

namespace {

const char* const parameter_file = "sound/soundparameter.txt";
// A name beside the parameter file where a link could be planted for the save to write through.
const char* const new_file = "sound/soundparameter.txt.new";
// Names beside a file where a save might put its new contents before renaming them over it.
const char* const temporary_names[] = {".new", ".tmp", "~", ".part-XXXXXX", ".part-000000", ".swp"};
// One count per line, in the order of counts_in_file_order(). The first, 10, lies below its cap of
// 30 and the other eleven stand exactly at theirs, so a typed value one higher than the old one is
// capped for those eleven.
const std::string old_counts = "10\n30\n6\n6\n19\n5\n17\n16\n5\n5\n26\n124\n";
const char* const saved_text = "\n 11 Parameters are saved !";
const char* const error_text = "\n ERROR! parameter.txt used by another program\n or not available";

using Lines = std::vector<std::string>;

// The order is that of the file's lines and of the editor's questions, so a value typed at
// position n is expected at position n here. With old_counts loaded, soundgeschafft is the fifth
// entry, 19.
std::vector<int> counts_in_file_order() {
    return {game.soundvideo,     game.soundanfang,   game.soundchampion, game.soundende,
            game.soundgeschafft, game.soundkeepitup, game.soundover,     game.soundright,
            game.soundwait,      game.soundwell,     game.soundwrong,    game.picture_count};
}

// What the sound folder holds besides the parameter file and the sound folders: an unfinished
// file a save left behind.
Lines files_beside() {
    Lines names;
    // The iterator yields paths that begin with "sound/", which is why comparing with
    // parameter_file works. Only the top level is looked at.
    for (const fs::directory_entry& entry : fs::directory_iterator("sound"))
        if (!entry.is_directory() && entry.path() != fs::path(parameter_file)) names.push_back(entry.path().string());
    return names;
}

// Presses OPTIONEN and types these lines ahead; the editor reads them one by one.
Step edit_with(const Lines& typed) {
    // The lines are captured by copy because the step runs later, inside play_steps, when a list
    // passed as a temporary is already gone. Clearing the transcript first limits it to this
    // visit.
    return [typed] {
        clear_transcript();
        post_control("btparam");
        for (const std::string& line : typed) post_text(line.c_str());
    };
}

// Twelve lines, all the same.
Lines twelve(const std::string& line) { return Lines(12, line); }

class ParametersTest : public EditorTest {
protected:
    // One visit of the editor with the old parameter file in place; the transcript and the
    // waits of the visit alone.
    void edit(const Lines& typed) {
        size_t waits_before = 0;
        // The second step runs when the typed lines are used up, whether the editor has finished
        // or is asking for more. It takes the transcript before the window closes.
        play_steps({[&] {
                        // The wait log is not cleared between visits, so its length here marks
                        // where this visit's waits begin; those of the start-up are cut off below.
                        waits_before = wait_log().size();
                        edit_with(typed)();
                    },
                    [&] { text = transcript(); }});
        const std::vector<double> all = wait_log();
        waits.assign(all.begin() + static_cast<long>(waits_before), all.end());
    }
    void SetUp() override {
        // The base set-up comes first because parameter_file is a relative path and has to land in
        // the test's own working folder.
        EditorTest::SetUp();
        write_file(parameter_file, old_counts);
    }
    std::string text;
    std::vector<double> waits;
};

TEST_F(ParametersTest, TheWholeDialogueListsWarnsAsksCapsAndSaves) {
    edit({"40", "", "7", "6", "20", "5", "18", "16", "6", "5", "27", "125"});
    const std::string expected =
        "\n Parameter: soundvideo: 10  soundanfang: 30 soundchampion 6 soundende:  6"
        "\n soundgeschafft 19 soundkeepitup:  5 soundover 17 soundright:  16"
        "\n soundwait 5 soundwell:  5 soundwrong 26 "
        "\n\n ACHTUNG! \n Änderung der Systemparameter"
        "\n Anzahl der Videos 10"
        "\n Neuen Wert eingeben (mit Maus das Quadrat anklicken)\n Zahl eintippen und mit Taste ENTER "
        "bestätigen "
        "\n Neuer Wert: 40\n\n Fehler! 40 Wert wird auf 30 gesetzt"
        "\n\n Anzahl Sounds am Anfang 30\n Neuen Wert eingeben :\n Neuer Wert: 0"
        "\n\n Anzahl Sounds für Champion 6\n Neuen Wert eingeben :\n Neuer Wert: 7"
        "\n\n Fehler! 7 Wert wird auf 6 gesetzt"
        "\n\n Anzahl Sounds am Ende 6\n Neuen Wert eingeben :\n Neuer Wert: 6"
        "\n\n Anzahl Sounds Levelende 19\n Neuen Wert eingeben :\n Neuer Wert: 20"
        "\n\n Fehler! 20 Wert wird auf 19 gesetzt"
        "\n\n Anzahl Sounds keepitup 5\n Neuen Wert eingeben :\n Neuer Wert: 5"
        "\n\n Anzahl Sounds Game over 17\n Neuen Wert eingeben :\n Neuer Wert: 18"
        "\n\n Fehler! 18 Wert wird auf 17 gesetzt"
        "\n\n Anzahl Sounds for right 16\n Neuen Wert eingeben :\n Neuer Wert: 16"
        "\n\n Anzahl Sounds for wait 5\n Neuen Wert eingeben :\n Neuer Wert: 6"
        "\n\n Fehler! 6 Wert wird auf 5 gesetzt"
        "\n\n Anzahl Sounds for well 5\n Neuen Wert eingeben :\n Neuer Wert: 5"
        "\n\n Anzahl Sounds for wrong 26\n Neuen Wert eingeben :\n Neuer Wert: 27"
        "\n\n Fehler! 27 Wert wird auf 26 gesetzt"
        "\n\n Anzahl Bilder für Spiel 124\n Neuen Wert eingeben :\n Neuer Wert: 125"
        "\n\n Fehler! 125 Wert wird auf 124 gesetzt"
        "\n 11 Parameters are saved !";
    EXPECT_EQ(text, expected);
    const std::vector<double> expected_waits = {2, 2, 2, 2, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3,
                                                1, 3, 1, 3, 1, 3, 1, 3, 2, 3, 2, 3, 2};
    EXPECT_EQ(waits, expected_waits);
    EXPECT_EQ(file_bytes(parameter_file), "30\n0\n6\n6\n19\n5\n17\n16\n5\n5\n26\n124\n");
    EXPECT_EQ(counts_in_file_order(), (std::vector<int>{30, 0, 6, 6, 19, 5, 17, 16, 5, 5, 26, 124}));
    EXPECT_EQ(files_beside(), Lines{});
}

// Each count typed one above its cap and at its cap.
TEST_F(ParametersTest, EveryCountIsCappedFromAboveOnly) {
    struct Case {
        const char* label;
        int cap;
    };
    const Case cases[] = {
        {"Anzahl der Videos", 30},          {"Anzahl Sounds am Anfang", 30},
        {"Anzahl Sounds für Champion", 6}, {"Anzahl Sounds am Ende", 6},
        {"Anzahl Sounds Levelende", 19},    {"Anzahl Sounds keepitup", 5},
        {"Anzahl Sounds Game over", 17},    {"Anzahl Sounds for right", 16},
        {"Anzahl Sounds for wait", 5},      {"Anzahl Sounds for well", 5},
        {"Anzahl Sounds for wrong", 26},    {"Anzahl Bilder für Spiel", 124},
    };
    Lines above, at;
    std::string caps;
    for (const Case& c : cases) {
        above.push_back(std::to_string(c.cap + 1));
        at.push_back(std::to_string(c.cap));
        caps += std::to_string(c.cap) + "\n";
    }
    edit(above);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string message = "\n\n Fehler! " + std::to_string(c.cap + 1) + " Wert wird auf " +
                                    std::to_string(c.cap) + " gesetzt";
        EXPECT_TRUE(contains(text, "\n Neuer Wert: " + std::to_string(c.cap + 1) + message));
    }
    EXPECT_EQ(file_bytes(parameter_file), caps);

    testing_reset();
    edit(at);
    EXPECT_FALSE(contains(text, "Fehler!"));
    EXPECT_EQ(file_bytes(parameter_file), caps);
}

TEST_F(ParametersTest, TypedLinesAreReadAsNumbers) {
    struct Case {
        const char* typed;
        int stored;
    };
    const Case cases[] = {{"", 0}, {"abc", 0}, {"  7xyz", 7}, {"-3", -3}, {"+12", 12}, {"2.9", 2}, {"   ", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        testing_reset();
        reset_game();
        write_file(parameter_file, old_counts);
        Lines typed = twelve("1");
        typed[4] = c.typed;   // "Levelende"
        edit(typed);
        EXPECT_EQ(game.soundgeschafft, c.stored);
        EXPECT_TRUE(contains(text, "Levelende 19\n Neuen Wert eingeben :\n Neuer Wert: " +
                                       std::to_string(c.stored) + "\n\n Anzahl"));
        EXPECT_EQ(file_bytes(parameter_file),
                  "1\n1\n1\n1\n" + std::to_string(c.stored) + "\n1\n1\n1\n1\n1\n1\n1\n");
    }
}

TEST_F(ParametersTest, TwoSavesInOneRunBothWriteTwelveLines) {
    play_steps({edit_with(twelve("3")),
                [] {
                    EXPECT_EQ(file_bytes(parameter_file), "3\n3\n3\n3\n3\n3\n3\n3\n3\n3\n3\n3\n");
                    edit_with({"4", "5", "6", "1", "2", "3", "4", "5", "1", "2", "3", "99"})();
                },
                [] {
                    EXPECT_EQ(transcript().find(error_text), std::string::npos);
                    EXPECT_TRUE(contains(transcript(), saved_text));
                    EXPECT_TRUE(contains(transcript(), "\n Anzahl der Videos 3\n"));
                }});
    EXPECT_EQ(file_bytes(parameter_file), "4\n5\n6\n1\n2\n3\n4\n5\n1\n2\n3\n99\n");
    EXPECT_EQ(files_beside(), Lines{});
}

TEST_F(ParametersTest, TheSavedFileIsReadBackAtTheNextStartUp) {
    // Twelve different values, none above its cap, so two counts swapped in writing or reading
    // would be noticed.
    edit({"12", "11", "5", "4", "18", "3", "16", "15", "2", "1", "25", "100"});
    testing_reset();
    reset_game();
    // With no steps the window closes the first time the program waits, so just the start-up runs
    // and the counts must come from the file.
    play_steps({});
    EXPECT_EQ(counts_in_file_order(), (std::vector<int>{12, 11, 5, 4, 18, 3, 16, 15, 2, 1, 25, 100}));
}

// Every entry of the working folder with its kind and, for a file, its content.
std::string folder_state() {
    std::string state;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(".")) {
        state += entry.path().string();
        if (entry.is_symlink()) state += " -> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory()) state += "/";
        else if (entry.is_regular_file()) state += ": " + file_bytes(entry.path());
        state += "\n";
    }
    return state;
}

// Root may write whatever the permission bits say, so each case blocks the save for real.
struct BlockedCase {
    const char* name;
    std::function<void()> block;
};

TEST_F(ParametersTest, ASaveThatCannotBeWrittenLeavesTheFolderAsItWasAndKeepsTheNewValues) {
    const BlockedCase cases[] = {
        {"no sound folder", [] { fs::remove_all("sound"); }},
        {"the sound folder is a file", [] {
             fs::remove_all("sound");
             write_file("sound", "not a folder\n");
         }},
        {"the old file is not a file that may be written", [] {
             fs::remove(parameter_file);
             // A folder with something in it can be neither opened for writing nor replaced by
             // renaming a file onto it.
             fs::create_directories(fs::path(parameter_file) / "inside");
         }},
        // Opened for writing, a FIFO would wait for a reader for good.
        {"the old file is a FIFO", [] {
             fs::remove(parameter_file);
             ASSERT_EQ(mkfifo(parameter_file, 0600), 0);
         }},
        {"the old file is a link to a device", [] {
             fs::remove(parameter_file);
             // Every write to /dev/full fails with "no space left". The link must also survive,
             // which folder_state() shows by recording its target.
             fs::create_symlink("/dev/full", parameter_file);
         }},
    };
    for (const BlockedCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_reset();
        reset_game();
        // The case before may have left "sound" missing, a plain file or a folder with odd
        // contents, so it is removed whole and built anew before the next block.
        fs::remove_all("sound");
        write_file(parameter_file, old_counts);
        c.block();
        const std::string before = folder_state();
        edit(twelve("2"));
        EXPECT_TRUE(text.ends_with(std::string("\n Neuer Wert: 2") + error_text)) << text;
        EXPECT_FALSE(contains(text, saved_text));
        // A refused save does not undo the editing: the game goes on with the typed values
        // although the disk keeps its old state.
        EXPECT_EQ(counts_in_file_order(), std::vector<int>(12, 2));
        EXPECT_EQ(folder_state(), before);
    }
}

// A link planted beside the parameter file, where a save might put its new file, is never
// written through: the save makes its own file afresh and the link's target stays as it was.
TEST_F(ParametersTest, ALinkPlantedBesideTheFileIsNeverWrittenThrough) {
    write_file("elsewhere.txt", "not the game's\n");
    fs::create_symlink(fs::absolute("elsewhere.txt"), new_file);
    for (const char* name : temporary_names)
        if (std::string(parameter_file) + name != new_file)
            fs::create_symlink(fs::absolute("elsewhere.txt"), std::string(parameter_file) + name);
    edit(twelve("2"));
    EXPECT_TRUE(contains(text, saved_text));
    EXPECT_EQ(file_bytes("elsewhere.txt"), "not the game's\n");
    EXPECT_FALSE(fs::is_symlink(parameter_file));
    EXPECT_EQ(file_bytes(parameter_file), "2\n2\n2\n2\n2\n2\n2\n2\n2\n2\n2\n2\n");
    EXPECT_TRUE(fs::is_symlink(new_file)) << "a link that is not the game's own stays";
}

// A parameter file that is a link (to a file shared by several installations, say) stays a
// link: the file it names gets the new counts and keeps its mode, and a link planted beside
// either of them is never written through.
TEST_F(ParametersTest, ALinkedFileIsSavedWhereTheLinkPointsKeepingItsMode) {
    fs::create_directories("shared");
    write_file("shared/counts.txt", old_counts);
    ASSERT_EQ(::chmod("shared/counts.txt", 0664), 0);
    fs::remove(parameter_file);
    fs::create_symlink("../shared/counts.txt", parameter_file);
    write_file("elsewhere.txt", "not the game's\n");
    for (const char* name : temporary_names) {
        fs::create_symlink(fs::absolute("elsewhere.txt"), std::string(parameter_file) + name);
        fs::create_symlink(fs::absolute("elsewhere.txt"), std::string("shared/counts.txt") + name);
    }
    const Lines links_beside = files_beside();
    edit(twelve("2"));
    EXPECT_TRUE(contains(text, saved_text)) << text;
    EXPECT_TRUE(fs::is_symlink(parameter_file));
    EXPECT_EQ(fs::read_symlink(parameter_file), "../shared/counts.txt");
    EXPECT_EQ(file_bytes("shared/counts.txt"), "2\n2\n2\n2\n2\n2\n2\n2\n2\n2\n2\n2\n");
    struct stat info {};
    ASSERT_EQ(::stat("shared/counts.txt", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
    EXPECT_EQ(file_bytes("elsewhere.txt"), "not the game's\n");
    EXPECT_EQ(files_beside(), links_beside);
    EXPECT_EQ(std::distance(fs::directory_iterator("shared"), fs::directory_iterator()),
              1 + static_cast<long>(std::size(temporary_names)));
}

// Saves in a child process as a user without root rights (root may write whatever the
// permission bits say). 1 saved, 0 refused, 2 the child could not become that user.
int save_as_plain_user() {
    const pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        // The group has to change before the user, since setgid is no longer permitted once root
        // rights are given up. A process that is not root is already a plain user and skips both.
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
        // _exit leaves without running the exit handlers or flushing the buffers inherited from
        // the test process. The child works on a copy of the game state, so it saves the counts
        // the parent set before the fork.
        _exit(save_sound_parameters() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 2;
    return WEXITSTATUS(status);
}

struct PermissionCase {
    const char* name;
    fs::perms folder, file;
    int saved;
};

TEST_F(ParametersTest, AReadOnlyFolderOrOldFileRefusesTheSaveForAPlainUser) {
    const fs::perms all = fs::perms::all;
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms folder_read_only = read_only | fs::perms::owner_exec | fs::perms::group_exec |
                                       fs::perms::others_exec;
    const PermissionCase cases[] = {
        {"both writable", all, all, 1},
        {"the old file is read-only", all, read_only, 0},
        {"the folder is read-only", folder_read_only, all, 0},
    };
    fs::permissions(folder, all);
    for (const PermissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(parameter_file, old_counts);
        fs::permissions("sound", c.folder);
        fs::permissions(parameter_file, c.file);
        game.soundvideo = 77;
        const int saved = save_as_plain_user();
        fs::permissions("sound", all);
        ASSERT_NE(saved, 2) << "no child process as a plain user";
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(file_bytes(parameter_file), c.saved ? "77\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n" : old_counts);
        EXPECT_EQ(files_beside(), Lines{});
        fs::remove(parameter_file);
    }
}

// Saves in a child process whose files may not grow beyond a few bytes, as on a full disk.
// 1 saved, 0 refused, 2 the child could not be set up.
int save_on_a_full_disk() {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit few_bytes{4, 4};
        // Growing a file past the limit raises SIGXFSZ, which would end the child. Ignored, it
        // lets the write fail with an error the save can handle. The twelve lines need 25 bytes
        // and 4 are allowed. Both settings stay in the child.
        if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &few_bytes) != 0) _exit(2);
        _exit(save_sound_parameters() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 2;
    return WEXITSTATUS(status);
}

TEST_F(ParametersTest, TheDiskFullCaseKeepsTheOldFileAndRemovesTheUnfinishedOne) {
    game.soundvideo = 77;
    const std::string before = folder_state();
    EXPECT_EQ(save_on_a_full_disk(), 0);
    EXPECT_EQ(file_bytes(parameter_file), old_counts);
    EXPECT_EQ(folder_state(), before);
}

// Keys as a keyboard types them (ENTER is 13): into the event ring while the editor waits.
void type_keys(const std::string& line) {
    for (const char c : line) post_key(static_cast<unsigned char>(c));
    post_key(13);
}

// Keys typed ahead of the editor stay queued in order, whatever the editor does meanwhile: all
// twelve values typed before it reads the first, or each typed during one of its waits.
TEST_F(ParametersTest, KeysTypedAheadAreAllTakenInTheirOrder) {
    const Lines values = {"9", "29", "5", "4", "18", "3", "16", "15", "4", "3", "25", "120"};
    std::string expected_file;
    for (const std::string& value : values) expected_file += value + "\n";
    struct Schedule {
        const char* name;
        bool during_waits;
    };
    for (const Schedule schedule : {Schedule{"all at once before the editor reads", false},
                                    Schedule{"one value in each of the editor's waits", true}}) {
        SCOPED_TRACE(schedule.name);
        testing_reset();
        reset_game();
        write_file(parameter_file, old_counts);
        size_t typed = 0;
        if (schedule.during_waits)
            set_wait_hook([&](double) {
                if (typed < values.size()) type_keys(values[typed++]);
            });
        play_steps({[&] {
                        clear_transcript();
                        post_control("btparam");
                        if (!schedule.during_waits)
                            for (const std::string& value : values) type_keys(value);
                    },
                    [&] { text = transcript(); }});
        set_wait_hook(nullptr);
        size_t at = 0;
        for (const std::string& value : values) {
            at = text.find("Neuen Wert eingeben", at);
            ASSERT_NE(at, std::string::npos) << text;
            at = text.find("\n Neuer Wert: ", at);
            EXPECT_EQ(text.substr(at, 14 + value.size() + 1), "\n Neuer Wert: " + value + "\n") << text;
        }
        EXPECT_TRUE(contains(text, saved_text)) << text;
        EXPECT_EQ(file_bytes(parameter_file), expected_file);
        EXPECT_EQ(pending_events(), 0);
    }
}

TEST_F(ParametersTest, ClosingTheWindowBeforeTheLastValueSavesNothing) {
    edit({"1", "2", "3", "4", "5"});
    EXPECT_EQ(file_bytes(parameter_file), old_counts);
    EXPECT_EQ(files_beside(), Lines{});
    EXPECT_FALSE(contains(text, saved_text));
    EXPECT_FALSE(contains(text, error_text));
    EXPECT_TRUE(text.ends_with("\n\n Anzahl Sounds keepitup 5\n Neuen Wert eingeben :")) << text;
    EXPECT_EQ(counts_in_file_order(), (std::vector<int>{1, 2, 3, 4, 5, 5, 17, 16, 5, 5, 26, 124}));
}

TEST_F(ParametersTest, ElevenValuesAreNotEnoughEither) {
    Lines typed = twelve("1");
    typed.pop_back();
    edit(typed);
    EXPECT_EQ(file_bytes(parameter_file), old_counts);
    EXPECT_EQ(game.picture_count, 124);
}

}  // namespace
