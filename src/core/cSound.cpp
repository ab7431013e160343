#include "core/cSound.h"

#include "core/GameState.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/mRegistry.h"
#include "platform/WavFile.h"
#include "platform/cFileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#include <algorithm>

namespace {
namespace T = RegKeys::SoundTags;

} // namespace

// mSound gets a plain pointer while this object keeps ownership, so the destructor has to take the
// pointer back.
cSound::cSound() : m_player(MakeSystemSoundPlayer()) {
    mSound::SetPlayer(m_player.get());
}

cSound::~cSound() {
    // Another cSound may have registered its own player since, and that one must stay. The body
    // runs before m_player is destroyed, so mSound is not left with a dangling pointer.
    if (mSound::Player() == m_player.get()) mSound::SetPlayer(nullptr);
}

const QList<SoundTag>& cSound::Tags() {
    // Built once, on the first call. An empty default means the event is silent until a file is
    // stored for it; undo and redo share one default.
    static const QList<SoundTag> tags = {
        {T::Select, ""},       {T::Start, "Start.wav"}, {T::Move, "Sel.wav"},
        {T::Undo, "Undo.wav"}, {T::Redo, "Undo.wav"},   {T::AutoPlay, "AutoPlay.wav"},
        {T::Pause, ""},        {T::Close, ""},          {T::Win, "Win.wav"},
        {T::AddFav, ""},       {T::OrgFav, ""},         {T::AddPend, ""},
        {T::OrgPend, ""},      {T::GameStat, ""},       {T::SessionStat, ""},
        {T::HighScore, ""},    {T::LogStat, ""},        {T::Toolbar, ""},
        {T::Sounds, ""},       {T::Animation, ""},      {T::Background, ""},
        {T::Deck, ""},         {T::Players, ""},        {T::AutoSave, ""},
        {T::Hot, ""},          {T::History, ""},        {T::Options, ""},
        {T::Rules, ""},        {T::Contents, ""},       {T::About, ""},
    };
    return tags;
}

void cSound::SelectDialog() {
    Raise(T::Select);
}
void cSound::StartGame() {
    Raise(T::Start);
}
void cSound::MoveCard() {
    Raise(T::Move);
}
void cSound::Undo() {
    Raise(T::Undo);
}
void cSound::Redo() {
    Raise(T::Redo);
}

void cSound::AutoPlay() {
    // No game, no automatic move: not even the setting is read.
    const qint32 status = m_session ? m_session->Game_Status : 0;
    if (status == 0) return;
    Raise(T::AutoPlay);
}

void cSound::PauseGame() {
    Raise(T::Pause);
}
void cSound::CloseGame() {
    Raise(T::Close);
}
void cSound::Win() {
    Raise(T::Win);
}
void cSound::AddFav() {
    Raise(T::AddFav);
}
void cSound::OrgFav() {
    Raise(T::OrgFav);
}
void cSound::AddPend() {
    Raise(T::AddPend);
}
void cSound::OrgPend() {
    Raise(T::OrgPend);
}
void cSound::GameStat() {
    Raise(T::GameStat);
}
void cSound::SessionStat() {
    Raise(T::SessionStat);
}
void cSound::HighScore() {
    Raise(T::HighScore);
}
void cSound::LogStat() {
    Raise(T::LogStat);
}
void cSound::Toolbar() {
    Raise(T::Toolbar);
}
void cSound::Sounds() {
    Raise(T::Sounds);
}
void cSound::Animation() {
    Raise(T::Animation);
}
void cSound::Background() {
    Raise(T::Background);
}
void cSound::Deck() {
    Raise(T::Deck);
}
void cSound::Players() {
    Raise(T::Players);
}
void cSound::AutoSave() {
    Raise(T::AutoSave);
}
void cSound::Hot() {
    Raise(T::Hot);
}
void cSound::History() {
    Raise(T::History);
}
void cSound::Options() {
    Raise(T::Options);
}
void cSound::Rules() {
    Raise(T::Rules);
}
void cSound::Contents() {
    Raise(T::Contents);
}
void cSound::About() {
    Raise(T::About);
}

void cSound::Raise(const char* tag) {
    // Compares the pointers, not the texts. This works because each event method passes the same
    // constant every time; an equal text at another address would get an entry of its own.
    auto event =
        std::find_if(m_events.begin(), m_events.end(), [&](const auto& e) { return e.first == tag; });
    // Entries are added on the first raise of a tag, so the list holds only events that have
    // occurred.
    if (event == m_events.end()) event = m_events.insert(m_events.end(), {tag, {}});
    // The lambda runs only when the memo has no current value, so a repeated event normally
    // reaches neither the settings text nor the disk.
    const Resolved& sound = event->second.Get([&] {
        const QString file = GetSound(QLatin1String(tag));
        return Resolved{file, Playable(file)};
    });
    if (sound.playable) mSound::PlayWave(sound.file);
}

bool cSound::Playable(const QString& mFile) const {
    if (mFile.isEmpty()) return false;
    auto known = m_playable.constFind(mFile);
    if (known == m_playable.constEnd()) {
        // A pipe or a device would block the player, a huge file or a header that lies about
        // its sizes would have it reserve what the header claims.
        const WavFile::Checked checked = WavFile::Check(mFile);
        if (!checked.header && !m_told.contains(mFile)) {
            m_told.insert(mFile);
            qWarning().noquote()
                << QStringLiteral("The sound %1 is not played: %2.").arg(mFile, checked.problem);
        }
        known = m_playable.insert(mFile, checked.header.has_value());
    }
    return *known;
}

void cSound::Play(const QString& mFile) {
    if (Playable(mFile)) mSound::PlayWave(mFile);
}

QString cSound::GetSound(const QString& mTag) const {
    QString def;
    for (const SoundTag& t : Tags()) {
        if (mTag == QLatin1String(t.Tag)) {
            // Tests the first character, so events without a default skip the disk lookup and keep
            // def empty. An unknown tag also leaves it empty.
            if (*t.DefaultFile) def = GetDefault(QLatin1String(t.DefaultFile));
            break;
        }
    }
    return mRegistry::GetRegString(RegKeys::Sounds, mTag, def);
}

QString cSound::GetDefault(const QString& mWav) const {
    // Keyed by file name, so events sharing a default, such as undo and redo, search for it once.
    auto known = m_defaults.constFind(mWav);
    if (known == m_defaults.constEnd())
        known = m_defaults.insert(mWav, DefaultIn(gData->ProgramFolder(), mWav));
    return *known;
}

QString cSound::DefaultIn(const QString& programFolder, const QString& mWav) {
    // Beside the program (the build tree), else where an installation puts them. Neither
    // there: the program folder's path, so the event still shows as having its default.
    const QString beside = cFileSystem::BuildPath(programFolder, mWav);
    // cleanPath folds the ".." away: for a program in /usr/bin, Win.wav becomes
    // /usr/share/loomwell/sounds/Win.wav.
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/../share/loomwell/sounds/") + mWav);
    // The installed file is chosen only when nothing lies beside the program; with both present,
    // the one beside it wins.
    if (!QFileInfo(beside).isFile() && QFileInfo(installed).isFile()) return installed;
    return beside;
}

bool cSound::SetSound(const QString& mTag, const QString& mVal) {
    // Both tables are dropped before the save, whatever its result, so choosing a path again also
    // looks at the disk again. A failed save costs no more than repeated lookups.
    m_playable.clear();
    m_defaults.clear();
    return mRegistry::SaveRegString(RegKeys::Sounds, mTag, mVal);
}
