// zifflor-eltern's command line: its help, and one German line for what it cannot start with.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int exit_code = -1;
    std::string said;                 // standard output and error together
};

// A window that opens after all is closed again after 20 s, failing the test instead of holding it.
Outcome run_window_program(const std::string& arguments, const std::string& environment = "") {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path = std::string(self, length > 0 ? static_cast<size_t>(length) : 0);
    const std::string program = path.substr(0, path.rfind('/') + 1) + "zifflor-eltern";
    Outcome outcome;
    FILE* pipe = popen(("timeout 20 env " + environment + " '" + program + "' " + arguments + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return outcome;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) outcome.said.append(chunk, got);
    const int status = pclose(pipe);
    outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

struct Line {
    const char* arguments;
    int exit_code;
    const char* said;                 // the start of what it says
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
        EXPECT_EQ(outcome.said.substr(0, std::string(line.said).size()), line.said) << outcome.said;
    }
}

TEST(ParentsProgram, WithoutAScreenItSaysSoInsteadOfOpening) {
    const Outcome outcome = run_window_program("--tagebuch /tmp/zifflor_ohne_bildschirm.sqlite",
                                               "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_NE(outcome.said.find("kein Bildschirm gefunden"), std::string::npos) << outcome.said;
}

}  // namespace
