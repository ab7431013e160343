#pragma once

#include "platform/cSoundPlayer.h"

#include <QByteArray>
#include <QStringList>
#include <QtEndian>

// The smallest sound fit to play: a PCM WAVE header and one silent 16-bit mono sample.
inline QByteArray TinyWav() {
    auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    QByteArray wav =
        "RIFF" + u32(qToLittleEndian<quint32>(38)) + "WAVEfmt " + u32(qToLittleEndian<quint32>(16));
    wav += QByteArray::fromHex("0100010044ac00008858010002001000"); // PCM, mono, 44.1 kHz, 16 bits
    return wav + "data" + u32(qToLittleEndian<quint32>(2)) + QByteArray(2, '\0');
}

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
