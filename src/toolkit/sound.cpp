// Sound: one WAV cue at a time through Qt Multimedia, and the log of every cue asked for.
#include "toolkit/internal.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <string>
#include <vector>

namespace {

std::vector<std::string> played_paths;
// Made on the first cue that can play; kept until the program ends.
QSoundEffect* effect = nullptr;
bool no_audio_device = false;

QSoundEffect* sound_effect() {
    if (effect || no_audio_device) return effect;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        no_audio_device = true;
        return nullptr;
    }
    effect = new QSoundEffect(device);
    return effect;
}

}  // namespace

void play_sound(const char* path) {
    played_paths.emplace_back(path ? path : "");
    if (in_test_mode() || !path) return;
    QSoundEffect* player = sound_effect();
    if (!player) return;
    player->stop();
    const std::string found = path_to_read(path, Lookup::both_folders);
    // A missing file would only make the player complain; a broken one would stall it.
    if (!is_complete_pcm_wav(found.c_str())) return;
    const QString file = QString::fromStdString(found);
    player->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    player->play();
}

std::vector<std::string> sound_log() {
    return played_paths;
}

void clear_sound_log() {
    played_paths.clear();
}

void reset_sound() {
    played_paths.clear();
}
