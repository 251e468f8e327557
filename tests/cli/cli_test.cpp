// The real zifflor program's command line: the preview's JSON and the errors that stop it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "cli/program.h"
#include "journal/store.h"
#include "toolkit/testing.h"

namespace {

// The integers of a JSON array field such as "candidates":[1,2,3].
std::vector<int> int_array(const std::string& json, const std::string& field) {
    std::vector<int> values;
    // The closing quote and colon in the pattern keep "candidates" from matching inside
    // "candidates2".
    size_t at = json.find("\"" + field + "\":[");
    // A field that is absent gives an empty vector, so a caller notices it by the size and must
    // check that before relying on the elements.
    if (at == std::string::npos) return values;
    at = json.find('[', at) + 1;
    while (at < json.size() && json[at] != ']') {
        size_t used = 0;
        // stoi reads up to the first character that is not part of the number and reports the
        // length in used: from "12,7]" it takes 12 with used 2, which leaves at on the comma. Text
        // that is no number makes it throw, which fails the test.
        values.push_back(std::stoi(json.substr(at), &used));
        at += used;
        // Reading json[at] is defined even when at equals the size, where a string yields a null
        // character; the loop condition then ends the walk.
        if (json[at] == ',') ++at;
    }
    return values;
}

// The program under test runs as a child process, so these tests learn about it through its exit
// code, its two captured streams and the files it leaves.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { testing_reset(); }
};

// Also where the shell asks for a display that is not there: the preview never needs one.
TEST_F(CommandLine, PreviewOfTheWorkedExample) {
    // The second argument goes to env ahead of the program: both display variables are removed
    // while Qt is told to use xcb, its X11 platform, which cannot start without a display.
    const Outcome run = run_program("--preview 1201 --random 5,7",
                                    "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // JSON writes a line break as a backslash and an n, so the pattern doubles each backslash to
    // look for those two characters and not for a real line break.
    EXPECT_NE(run.out.find("\"question\":\"\\n\\n\\n 4   -   2  = ??    \""), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"spoken\":\"Wie viel ist vier minus zwei?\","), std::string::npos) << run.out;
    // The comma or brace after each number is part of the pattern: without it "lsg":2 would also
    // accept 25. The brace after seconds also pins that field as the last one.
    for (const char* field : {"\"lsg\":2,", "\"lsg2\":-1000000,", "\"box_count\":6,",
                              "\"box_kind\":0,", "\"panel_layout\":0,", "\"decimals\":0,",
                              "\"seconds\":10}"})
        EXPECT_NE(run.out.find(field), std::string::npos) << field << " in " << run.out;
    const std::vector<int> candidates = int_array(run.out, "candidates");
    ASSERT_EQ(candidates.size(), 6u) << run.out;
    // A set drops duplicates, so six members left from six candidates means that all differ.
    EXPECT_EQ(std::set<int>(candidates.begin(), candidates.end()).size(), 6u) << run.out;
    EXPECT_TRUE(std::set<int>(candidates.begin(), candidates.end()).count(2)) << run.out;
    EXPECT_EQ(int_array(run.out, "candidates2").size(), 6u);
    // back() needs a non-empty string, which the assertion on six candidates has already
    // established.
    EXPECT_EQ(run.out.back(), '\n');
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "one JSON object on one line";
}

// The game's window needs a display: none named, or one named that cannot be reached, is said
// in German, and the program ends with exit code 1 rather than aborting.
TEST_F(CommandLine, WithoutADisplayTheGameSaysSoInGermanAndEndsWithOne) {
    const struct {
        const char* environment;
        const char* message;
    } cases[] = {
        {"-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", "zifflor: kein Bildschirm gefunden"},
        {"-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:55",
         "zifflor: der Bildschirm (DISPLAY=:55) ist nicht erreichbar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        // With no arguments the program starts the game itself, the one command that no option
        // names.
        const Outcome run = run_program("", c.environment);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
        EXPECT_NE(run.err.find("xvfb-run"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Qt"), std::string::npos) << "no word of Qt's own: " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

TEST_F(CommandLine, PreviewPassesUmlautsThroughAndUsesTheTaskNumber) {
    const Outcome run = run_program("--task-no 24 --preview 2307 --random 6");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("\"question\":\"\\n\\n\\n Die Hälfte von 14 = ??     \""),
              std::string::npos)
        << run.out;
    // Half of the 14 in the question.
    EXPECT_NE(run.out.find("\"lsg\":7,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"seconds\":15}"), std::string::npos) << run.out;
}

TEST_F(CommandLine, PreviewSavesTheMainAreaAsPng) {
    const std::string png = ::testing::TempDir() + "zifflor_cli_preview.png";
    // A picture left by an earlier run would satisfy the check below even if this run wrote
    // nothing. If there is none, remove merely reports a failure that does not matter here.
    std::remove(png.c_str());
    const Outcome run = run_program("--preview 1201 --random 5,7 --png '" + png + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // The hex escape ends at P, which is no hex digit, so the literal is four bytes: 0x89 and the
    // letters PNG, the start of the PNG signature.
    EXPECT_EQ(file_bytes(png).substr(0, 4), "\x89PNG");
}

// A picture that cannot be written whole is an error, and an older picture of that name stays.
TEST_F(CommandLine, PreviewPictureIsWrittenWholeOrNotAtAll) {
    const std::string png = ::testing::TempDir() + "zifflor_cli_kept.png";
    // The temporary stream closes at the end of this statement, so the old content is in the file
    // before the program starts.
    std::ofstream(png, std::ios::binary | std::ios::trunc) << "older picture";
    // Of these targets only the one with the file-size limit aims at png itself, so the check
    // after the loop rests on that case.
    for (const UnwritableTarget& c : unwritable_targets(png, ::testing::TempDir() + "no-such-folder/x.png")) {
        SCOPED_TRACE(c.name);
        // The option stands last without a value because run_program_into appends the target's
        // path.
        EXPECT_EQ(run_program_into(c, "--preview 1201 --random 5,7 --png").exit_code, 1);
    }
    EXPECT_EQ(file_bytes(png), "older picture");
    // The same path without the limit succeeds, which shows that the older file's presence was not
    // what stopped the runs above.
    const Outcome run = run_program("--preview 1201 --random 5,7 --png '" + png + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(file_bytes(png).substr(0, 4), "\x89PNG");
}

// The spoken question as a WAV file: complete, its speech as long as its words want, written
// whole or not at all like the picture.
TEST_F(CommandLine, PreviewSpeaksTheQuestionIntoAWavFileWholeOrNotAtAll) {
    const std::string wav = ::testing::TempDir() + "zifflor_cli_spoken.wav";
    std::remove(wav.c_str());
    const Outcome run = run_program("--preview 1201 --random 5,7 --speak '" + wav + "'");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string bytes = file_bytes(wav);
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the fmt chunk, 8 for the data
    // chunk's name and size. The assertion also guards the substr calls, which throw when they
    // start beyond the end.
    ASSERT_GT(bytes.size(), 44u + 22050u);        // over half a second of 16-bit speech
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // Bytes 4 to 7 hold a length that varies with the speech, so they are passed over.
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");

    std::ofstream(wav, std::ios::binary | std::ios::trunc) << "older speech";
    for (const UnwritableTarget& c : unwritable_targets(wav, ::testing::TempDir() + "no-such-folder/x.wav")) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run_program_into(c, "--preview 1201 --random 5,7 --speak").exit_code, 1);
    }
    EXPECT_EQ(file_bytes(wav), "older speech");
}

TEST_F(CommandLine, VersionNamesTheProgram) {
    const Outcome run = run_program("--version");
    EXPECT_EQ(run.exit_code, 0);
    // ZIFFLOR_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(run.out, "zifflor " ZIFFLOR_VERSION "\n");
}

TEST_F(CommandLine, HelpIsGermanAndNamesEveryOptionWithItsValue) {
    const Outcome run = run_program("--help");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "");
    // Only presence is checked here; that each option is listed exactly once is checked in
    // option_table_test.cpp.
    for (const char* part : {"Aufruf: zifflor", "--data ORDNER", "--preview ID", "--random LISTE",
                             "--task-no N", "--png DATEI", "--speak DATEI", "--vorlesen", "--version",
                             "--help", "F11", "F2",
                             "~/.local/share/zifflor/"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

TEST_F(CommandLine, AnUnknownOptionIsNamedWithAPointerToTheHelp) {
    const Outcome run = run_program("--vollbild");
    // Code 2 marks a command line that is refused, while 1 marks a run that fails, as with an
    // unreachable display or lost output.
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zifflor: unbekannte Option --vollbild (zifflor --help zeigt alle Optionen)\n");
}

// Output lost on a full disk is a failure, said on standard error, also where a file was written.
TEST_F(CommandLine, EveryCommandThatPrintsEndsWithOneWhenItsOutputIsLost) {
    const std::string home = ::testing::TempDir() + "zifflor_cli_full_output";
    const std::string journal = home + "/zifflor/journal.sqlite";
    // Clears what a run that stopped early left behind, since the clean-up at the end is skipped
    // when the assertion on save_player fails.
    std::filesystem::remove_all(home);
    PlayerProfile anna;
    anna.name = "Anna";
    StoreState state;
    std::string problem;
    // The --bericht line names Anna, so she must be in the journal, or that command could fail for
    // a reason other than its lost output.
    ASSERT_TRUE(save_player(journal.c_str(), anna, state, problem)) << problem;
    const std::string file = "'" + home + "/file'";
    const std::string lines[] = {"--help", "--version", "--preview 1201", "--catalogue", "--worksheet 1 1 --help",
                                 "--worksheet 1 1 --seed 1 --pdf " + file, "--bericht --spieler Anna --csv " + file};
    for (const std::string& arguments : lines) {
        SCOPED_TRACE(arguments);
        // Every write to /dev/full fails for lack of space. The redirection takes standard output
        // away from the pipe, so only standard error and the exit code are left to check.
        const Outcome run = run_program(arguments + " >/dev/full", "XDG_DATA_HOME='" + home + "'");
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, "zifflor: die Ausgabe konnte nicht geschrieben werden\n");
    }
    std::filesystem::remove_all(home);
}

TEST_F(CommandLine, MalformedCommandLinesStopWithOneErrorLine) {
    const char* bad[] = {
        "--preview 1104",                   // no such task type
        "--preview 13101",
        "--preview",                        // value missing
        "--preview 12x1",                   // not a number
        "--preview 1201 --random 5,x",
        "--preview 1201 --random 5,,7",
        "--preview 1201 --random 40000",    // beyond what the generator yields
        "--preview 1201 --random",
        "--preview 1201 --preview 1202",    // given twice
        "--data . --preview 1201 --data .",
        "--preview 1201 --task-no 25",
        "--preview 1201 --task-no 0",
        "--random 5,7",                     // belongs to a preview
        "--speak x.wav",
        "--preview 1201 --speak",
        "--vorlesen 1",
        "--frobnicate",
        "extra",
        "--data /nonexistent/zifflor-data --preview 1201",
        "--data /nonexistent/zifflor-data",
    };
    for (const char* arguments : bad) {
        const Outcome run = run_program(arguments);
        EXPECT_EQ(run.exit_code, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        // Empty output would slip through the next check: find gives npos, and size() - 1 wraps
        // round to that same value.
        ASSERT_FALSE(run.err.empty()) << arguments;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments << ": " << run.err;
    }
}

}  // namespace
