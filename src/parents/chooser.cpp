// The chooser before the game: whether there is anyone to choose, the chooser's own Qt
// application around its window, and what the choice sets for the game.
#include "parents/chooser.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "parents/chooser_window.h"
#include "run/journal.h"
#include "state/game_state.h"
#include "toolkit/toolkit.h"

namespace {

// Set while Qt opens the display, for the message handler; no other file reads it.
bool opening_display = false;

bool has_display_named() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

// Qt's chatter stays off the console unless ZIFFLOR_DEBUG is set, as in the game's window; a
// display that cannot be reached ends the program with one German line instead of an abort.
void quiet_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool debug = std::getenv("ZIFFLOR_DEBUG") != nullptr;
    if (type == QtFatalMsg && opening_display) {
        if (debug) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::fputs("zifflor: der Bildschirm ist nicht erreichbar — starte das Spiel auf dem Desktop\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const bool chatter = type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg;
    if (!chatter || debug) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

bool players_to_choose(std::vector<PlayerProfile>& players) {
    players.clear();
    const std::string path = journal_file();
    if (path.empty()) return false;
    return read_players(path.c_str(), players) == StoreState::open && !players.empty();
}

ChooserChoice run_chooser(int argc, char** argv, const std::vector<PlayerProfile>& players,
                          bool every_name_spoken) {
    // Without a display named at all the game's window says so itself, in its own words.
    if (!has_display_named()) return {ChooserChoice::no_name, {}};
    const QtMessageHandler game_handler = qInstallMessageHandler(quiet_messages);
    int qt_argc = argc;               // the application keeps a reference to it
    ChooserChoice choice;
    {
        opening_display = true;
        QApplication application(qt_argc, argv);
        opening_display = false;
        ChooserWindow window(players, every_name_spoken);
        window.show();
        window.activateWindow();      // the keyboard is the chooser's at once, with a desktop or without
        window.exec();
        choice = window.chosen;
        release_sound();              // a name still sounding ends with the chooser's application
    }
    qInstallMessageHandler(game_handler);
    return choice;
}

void apply_choice(const ChooserChoice& choice) {
    if (choice.kind != ChooserChoice::child) return;
    const PlayerSettings& settings = choice.player.settings;
    game.read_aloud = settings.read_aloud || game.read_aloud == 1 ? 1 : -1;
    game.helps = settings.helps || game.helps == 1 ? 1 : -1;
    game.sound_on = settings.sound ? 1 : -1;
    keep_journal_for(choice.player.name.c_str());
}
