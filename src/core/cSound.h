#pragma once

#include "platform/IniFile.h"
#include "platform/cSoundPlayer.h"

#include <QHash>
#include <QSet>

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// One sound event: its tag (the settings value that names its file) and the file it plays
// from the program folder while nothing is stored (empty: silent).
struct SoundTag {
    const char* Tag;
    const char* DefaultFile;
};

// Turns the game's sound events into files and plays them. An event's file is kept until the
// settings change, so a change in the Sounds dialog applies at the next event.
class cSound {
public:
    cSound();
    ~cSound();
    cSound(const cSound&) = delete;
    cSound& operator=(const cSound&) = delete;

    // The session whose game the automatic-move sound needs on view (none: never).
    void SetSession(const struct GameState* session) { m_session = session; }

    // The thirty events, in the order the Sounds dialog lists them.
    static const QList<SoundTag>& Tags();

    void SelectDialog();
    void StartGame();
    void MoveCard();
    void Undo();
    void Redo();
    void AutoPlay(); // only while a game is on the table
    void PauseGame();
    void CloseGame();
    void Win();
    void AddFav();
    void OrgFav();
    void AddPend();
    void OrgPend();
    void GameStat();
    void SessionStat();
    void HighScore();
    void LogStat();
    void Toolbar();
    void Sounds();
    void Animation();
    void Background();
    void Deck();
    void Players();
    void AutoSave();
    void Hot();
    void History();
    void Options();
    void Rules();
    void Contents();
    void About();

    // Plays the file if it is fit to play (see Playable); nothing otherwise.
    void Play(const QString& mFile);
    // The file event mTag plays now: the stored text when there is one (also ""), else the
    // built-in default, else "".
    QString GetSound(const QString& mTag) const;
    // The built-in file mWav: beside the program, else in the installed share/loomwell/sounds.
    QString GetDefault(const QString& mWav) const;
    // The same for a program in programFolder.
    static QString DefaultIn(const QString& programFolder, const QString& mWav);
    // Stores the event's file; "" silences it. False when the settings could not be written.
    bool SetSound(const QString& mTag, const QString& mVal);

private:
    void Raise(const char* tag);
    // A sound file fit to play (a regular file of a sound's size whose header agrees with
    // it), asked of the disk once per path until a sound setting changes; a file that is not is
    // said once on stderr.
    bool Playable(const QString& mFile) const;

    std::unique_ptr<SoundPlayer> m_player;
    const GameState* m_session = nullptr;
    // What the disk said of a path, asked once per path until a sound setting changes: a
    // game start or a move does not look at the disk again each time.
    mutable QHash<QString, bool> m_playable;
    mutable QHash<QString, QString> m_defaults;
    mutable QSet<QString> m_told;
    // Per event tag (the same constant on every raise): its file and whether it can be played.
    struct Resolved {
        QString file;
        bool playable = false;
    };
    std::vector<std::pair<const char*, IniFile::Memo<Resolved>>> m_events;
};
