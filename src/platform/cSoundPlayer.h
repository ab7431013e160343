#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// What plays a sound file. The game asks for a file and never waits: Play returns at once,
// and the sound plays on by itself. Tests put a recorder in place of the real player.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts the file; false when it cannot be started.
    virtual bool Play(const QString& file) = 0;
    // True from a successful Play until that sound has ended (or could not be played).
    virtual bool IsPlaying() const = 0;
};

// The player over Qt Multimedia; silent without an audio device. It lives in the sound module
// (SoundModule.h), which is loaded at the first sound, not before.
std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer();
// The same from the first of `candidates` (module paths) that loads; when none does, every
// sound is silent and one line on stderr says why.
std::unique_ptr<SoundPlayer> MakeModuleSoundPlayer(QStringList candidates);

// The one place the game's sounds reach the player.
namespace mSound {

// The player used from now on (not owned); nullptr makes every sound silent.
void SetPlayer(SoundPlayer* player);
SoundPlayer* Player();

// Plays the file unless a sound is still playing: then the request is dropped, not queued,
// and the earlier sound plays on. True when the file was started.
bool PlayWave(const QString& file);

// Nothing in the game opens a media device under the names "wav" or "midi", so there is
// never anything for these to stop; they stay as the places to do it.
void StopWav();
void StopMidi();
void StopAll();

} // namespace mSound
