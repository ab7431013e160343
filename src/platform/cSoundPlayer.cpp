#include "platform/cSoundPlayer.h"

#include "platform/SoundModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

namespace {

// Loads the sound module at the first sound and hands every request to its player. When no
// candidate loads, every sound is silent: the game goes on, and the reason is said once.
class ModulePlayer final : public SoundPlayer {
public:
    explicit ModulePlayer(QStringList candidates) : m_candidates(std::move(candidates)) {}

    bool Play(const QString& file) override {
        if (!m_tried) Load();
        return m_player && m_player->Play(file);
    }

    bool IsPlaying() const override { return m_player && m_player->IsPlaying(); }

private:
    void Load() {
        m_tried = true;
        QString why = QStringLiteral("no %1 found").arg(QLatin1String(SoundModule::kFileName));
        for (const QString& path : std::as_const(m_candidates)) {
            // Only a regular file: the loader would wait for ever on a pipe.
            if (!QFileInfo(path).isFile()) continue;
            // Never unloaded: the multimedia libraries keep threads and global state.
            QLibrary library(path);
            if (!library.load()) {
                why = library.errorString();
                continue;
            }
            auto make = reinterpret_cast<SoundModule::MakePlayer>(library.resolve(SoundModule::kEntryPoint));
            if (!make) {
                why = QStringLiteral("%1 is not the sound module").arg(path);
                library.unload();
                continue;
            }
            m_player.reset(make());
            if (m_player) return;
        }
        qWarning().noquote() << QStringLiteral("Sounds are off: %1").arg(why.simplified());
    }

    QStringList m_candidates;
    bool m_tried = false;
    std::unique_ptr<SoundPlayer> m_player;
};

SoundPlayer* g_player = nullptr;

} // namespace

std::unique_ptr<SoundPlayer> MakeSystemSoundPlayer() {
    return MakeModuleSoundPlayer(SoundModule::Candidates(QCoreApplication::applicationDirPath()));
}

std::unique_ptr<SoundPlayer> MakeModuleSoundPlayer(QStringList candidates) {
    return std::make_unique<ModulePlayer>(std::move(candidates));
}

namespace mSound {

void SetPlayer(SoundPlayer* player) {
    g_player = player;
}
SoundPlayer* Player() {
    return g_player;
}

bool PlayWave(const QString& file) {
    StopAll();
    if (!g_player || g_player->IsPlaying()) return false;
    return g_player->Play(file);
}

void StopWav() {}
void StopMidi() {}

void StopAll() {
    StopWav();
    StopMidi();
}

} // namespace mSound
