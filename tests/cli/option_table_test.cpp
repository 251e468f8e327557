// The one option table and what the real program makes of it: --help lists each option once, the
// first word naming a command decides, a command refuses what it does not take, and no option is
// taken twice.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "cli/command_line.h"
#include "cli/program.h"

namespace {

// A value of the kind --help names, good enough to be taken once.
std::string value_for(const std::string& kind) {
    const std::map<std::string, std::string> values = {
        {"ORDNER", "."}, {"ID", "1201"}, {"LISTE", "5"},   {"N", "1"},         {"DATEI", "x"},
        {"NAME", "Anna"}, {"JJJJ-MM-TT", "2026-01-01"},   {"LEVEL", "1"},     {"STUFE", "1"}, {"S", "1"},
    };
    const auto found = values.find(kind);
    EXPECT_NE(found, values.end()) << "no value for " << kind;
    return found == values.end() ? "" : found->second;
}

// The option with values it takes, as words of a command line.
std::string given(const Option& option) {
    std::string words = option.name;
    std::istringstream kinds(option.value_name != nullptr ? option.value_name : "");
    for (std::string kind; kinds >> kind;) words += " " + value_for(kind);
    return words;
}

const Option* naming(Command command) {
    for (const Option& option : option_table())
        if (option.names == command && command != Command::game) return &option;
    return nullptr;
}

// What starts a command line of command, unless option is what names it.
std::string start_of(Command command, const Option& option) {
    const Option* named = naming(command);
    return named == nullptr || named == &option ? "" : given(*named) + " ";
}

bool takes(Command command, const Option& option) { return (option.commands & bit(command)) != 0; }

TEST(OptionTable, EveryCommandButTheGameIsNamedByOneOption) {
    for (Command command : commands) {
        if (command == Command::game) continue;
        int naming_it = 0;
        for (const Option& option : option_table()) {
            naming_it += option.names == command;
            if (option.names == command) {
                EXPECT_TRUE(takes(command, option)) << option.name;
            }
        }
        EXPECT_EQ(naming_it, 1) << static_cast<int>(command);
    }
}

TEST(OptionTable, HelpListsEachOptionOnceWithItsValues) {
    const Outcome help = run_program("--help");
    ASSERT_EQ(help.exit_code, 0) << help.err;
    std::map<std::string, std::string> listed;    // option → its line
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("  --")) continue;
        const std::string name = line.substr(2, line.find(' ', 2) - 2);
        EXPECT_EQ(listed.count(name), 0u) << name << " listed twice:\n" << help.out;
        listed[name] = line;
    }
    for (const Option& option : option_table()) {
        std::string left = option.name;
        if (option.value_name != nullptr) left += std::string(" ") + option.value_name;
        ASSERT_EQ(listed.count(option.name), 1u) << option.name << " missing:\n" << help.out;
        EXPECT_TRUE((listed[option.name] + " ").starts_with("  " + left + " ")) << listed[option.name];
    }
    EXPECT_EQ(listed.size(), option_table().size()) << help.out;
}

// Wherever another command's word stands, the first one decides and refuses the second.
TEST(OptionTable, TheFirstWordNamingACommandDecides) {
    const Outcome preview = run_program("--preview 1101 --png");
    EXPECT_EQ(preview.exit_code, 2);
    EXPECT_EQ(run_program("--preview 1101 --png --worksheet").err, preview.err);
    for (Command first : commands)
        for (Command second : commands) {
            if (first == second || naming(first) == nullptr || naming(second) == nullptr) continue;
            const std::string arguments = given(*naming(first)) + " " + given(*naming(second));
            const Outcome run = run_program(arguments);
            EXPECT_EQ(run.exit_code, 2) << arguments;
            EXPECT_TRUE(run.err.starts_with(std::string("zifflor: ") + naming(first)->name + " ")) << arguments << ": " << run.err;
        }
}

// An option given to a command that does not take it: one German line naming the option, or the
// command, exit code 2, and nothing done.
TEST(OptionTable, ACommandRefusesEveryOptionItDoesNotTake) {
    int refused = 0;
    for (Command command : commands)
        for (const Option& option : option_table()) {
            if (takes(command, option) || (command == Command::game && option.names != Command::game)) continue;
            const std::string arguments = start_of(command, option) + given(option);
            const Outcome run = run_program(arguments);
            EXPECT_EQ(run.exit_code, 2) << arguments;
            EXPECT_EQ(run.out, "") << arguments;
            const std::string named = command == Command::game ? option.name : naming(command)->name;
            EXPECT_NE(run.err.find(named), std::string::npos) << arguments << ": " << run.err;
            EXPECT_EQ(run.err.find("unbekannt"), std::string::npos) << arguments << ": " << run.err;
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments << ": " << run.err;
            ++refused;
        }
    EXPECT_GE(refused, 20);
}

// Every option, given twice to each command that takes it, is refused with one German line and
// exit code 2 instead of silently taking the last: also an option added later.
TEST(OptionTable, EveryOptionGivenTwiceIsRefused) {
    int tried = 0;
    for (Command command : commands)
        for (const Option& option : option_table()) {
            if (!takes(command, option)) continue;
            const std::string arguments = start_of(command, option) + given(option) + " " + given(option);
            const Outcome run = run_program(arguments);
            EXPECT_EQ(run.exit_code, 2) << arguments;
            EXPECT_EQ(run.out, "") << arguments;
            EXPECT_EQ(run.err, std::string("zifflor: ") + option.name + " darf nur einmal angegeben werden\n") << arguments;
            ++tried;
        }
    EXPECT_GE(tried, 30);
}

}  // namespace
