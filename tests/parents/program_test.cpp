// zifflor-eltern's command line: its help, and one German line for what it cannot start with.
#include <gtest/gtest.h>

#include <string>

#include "cli/program.h"
#include "run/journal.h"

namespace {

// A window that opens after all is closed again after 20 s, failing the test instead of holding it.
Outcome run_window_program(const std::string& arguments, const std::string& environment = "") {
    const std::string program = program_path() + "-eltern";
    Outcome outcome = run_command("timeout 20 env " + environment + " '" + program + "' " + arguments);
    outcome.out += outcome.err;
    return outcome;
}

struct Line {
    const char* arguments;
    int exit_code;
    const char* said;                 // the start of what it says, on either stream
};

TEST(ParentsProgram, ItsCommandLineIsHelpedAndRefusedInGerman) {
    const Line lines[] = {
        {"--help", 0, "Zifflor für Eltern und Lehrkräfte:"},
        {"--spieler Anna", 2, "zifflor-eltern: unbekannte Option --spieler (zifflor-eltern --help zeigt alle Optionen)\n"},
        {"--tagebuch", 2, "zifflor-eltern: --tagebuch braucht einen Wert\n"},
        {"--tagebuch a.sqlite --tagebuch b.sqlite", 2, "zifflor-eltern: --tagebuch darf nur einmal angegeben werden\n"},
        {"--data /gibt/es/nicht", 2, "zifflor-eltern: den Datenordner /gibt/es/nicht gibt es nicht\n"},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.arguments);
        const Outcome outcome = run_window_program(line.arguments);
        EXPECT_EQ(outcome.exit_code, line.exit_code);
        EXPECT_EQ(outcome.out.substr(0, std::string(line.said).size()), line.said) << outcome.out;
    }
}

TEST(ParentsProgram, WithoutHomeOrDataHomeItNamesWhatIsMissing) {
    const Outcome outcome = run_window_program("", "-u HOME -u XDG_DATA_HOME");
    EXPECT_EQ(outcome.exit_code, 2);
    EXPECT_EQ(outcome.out, std::string("zifflor-eltern: kein Ordner für das Tagebuch (") + journal_file_unknown + ")\n");
}

TEST(ParentsProgram, WithoutAScreenItSaysSoInsteadOfOpening) {
    const Outcome outcome = run_window_program("--tagebuch /tmp/zifflor_ohne_bildschirm.sqlite",
                                               "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_NE(outcome.out.find("kein Bildschirm gefunden"), std::string::npos) << outcome.out;
}

}  // namespace
