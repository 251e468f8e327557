// zifflor-eltern, the program of the parents' and teachers' window: its command line, then the
// window until it is closed.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "media/media.h"
#include "parents/parents.h"
#include "run/journal.h"
#include "toolkit/toolkit.h"

namespace {

// Checks the command line, settles which journal and data folder to use, and then runs the window.
// main passes the journal's path to parents_main through this variable, because the function given
// to run_window_program takes no arguments; it must therefore be set before that call. Wrong usage
// ends with a line on stderr and exit code 2 before a window is made.
std::string journal_path;             // the journal the window shows; no other file reads it

void show_help() {
    std::fputs("Zifflor für Eltern und Lehrkräfte: Kinder, ihre Übersicht, die Klasse, Arbeitsblätter\n"
               "und alle Aufgaben des Spiels in einem Fenster\n"
               "\n"
               "Aufruf: zifflor-eltern [--data ORDNER] [--tagebuch DATEI]\n"
               "  --data ORDNER      der Ordner mit sound/, Bilder/, champion/ und avatar/\n"
               "  --tagebuch DATEI   zeigt dieses Tagebuch statt ~/.local/share/zifflor/journal.sqlite\n"
               "  --help             zeigt diese Hilfe\n",
               stdout);
}

// The window's own texts and Qt's dialogs in German, where Qt's translations are installed.
void use_german(QApplication& application) {
    // installTranslator does not take ownership, so the application as parent keeps the translator
    // alive and deletes it. If load finds nothing, Qt's texts stay as they are.
    auto* translator = new QTranslator(&application);
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

// Needs a QApplication that already exists, as it fetches the running instance instead of making
// one.
void parents_main() {
    auto* application = static_cast<QApplication*>(QCoreApplication::instance());
    application->setQuitOnLastWindowClosed(true);
    // Comes before the window is built, so texts that are translated while widgets are created are
    // German from the start.
    use_german(*application);
    QWidget* window = make_parents_window(journal_path);
    window->show();
    QApplication::exec();
    stop_speaking();
    // The window goes while the application still exists; Qt widgets must not outlive it.
    delete window;
}

int usage_error(const std::string& line) {
    std::fprintf(stderr, "zifflor-eltern: %s\n", line.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* data_folder = nullptr;
    const char* journal = nullptr;
    for (int i = 1; i < argc; ++i) {
        // Both options take the next argument whatever it looks like, so "--data --help" makes
        // "--help" the folder's name. Arguments are handled in order: an error before --help is
        // reported instead of the help.
        const bool takes_value = std::strcmp(argv[i], "--data") == 0 || std::strcmp(argv[i], "--tagebuch") == 0;
        if (std::strcmp(argv[i], "--help") == 0) {
            show_help();
            return 0;
        }
        if (!takes_value) return usage_error(std::string("unbekannte Option ") + argv[i] + " (zifflor-eltern --help zeigt alle Optionen)");
        if (i + 1 >= argc || argv[i + 1][0] == '\0') return usage_error(std::string(argv[i]) + " braucht einen Wert");
        // The reference picks the variable to fill, so both options share the test for a repeat;
        // nullptr means not given yet.
        const char*& value = std::strcmp(argv[i], "--data") == 0 ? data_folder : journal;
        if (value != nullptr) return usage_error(std::string(argv[i]) + " darf nur einmal angegeben werden");
        value = argv[++i];
    }
    // The journal named where the caller stands, before the data folder becomes the working folder.
    std::error_code ignored;
    // absolute() returns an empty path on failure, so the ignored error is still caught by the
    // check for an empty path below.
    journal_path = journal ? std::filesystem::absolute(journal, ignored).string() : journal_file();
    if (journal_path.empty()) return usage_error(std::string("kein Ordner für das Tagebuch (") + journal_file_unknown + ")");
    guard_database_file(journal_path.c_str());
    // The usual journal is passed on as well, even when --tagebuch names another one.
    guard_database_file(journal_file().c_str());
    // The folder is entered with or without --data, but a failure ends the program just when the
    // caller named the folder.
    if (!enter_data_folder(data_folder, argv[0]) && data_folder != nullptr)
        return usage_error(std::string("den Datenordner ") + data_folder + " gibt es nicht");
    return run_window_program(argc, argv, parents_main);
}
