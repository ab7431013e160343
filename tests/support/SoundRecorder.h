#pragma once

#include "platform/cSoundPlayer.h"

#include <QStringList>

// Stands in for the audio device: records each file asked for. A holding recorder lets a
// sound "play" from its start until the test ends it with Take(), as a real device drops
// requests while a sound plays; a plain one never holds, so every event shows.
struct RecordingPlayer : SoundPlayer {
    explicit RecordingPlayer(bool holds = false) : holds(holds) {}

    bool Play(const QString& file) override {
        played.append(file);
        playing = holds;
        return true;
    }
    bool IsPlaying() const override { return playing; }
    // The last file played, and the sound ended, so the next event can sound.
    QString Take() {
        playing = false;
        return played.isEmpty() ? QString() : played.takeLast();
    }

    QStringList played;
    bool holds;
    bool playing = false;
};
