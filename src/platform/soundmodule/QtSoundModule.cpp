// The sound player over Qt Multimedia, in a module of its own: the program loads it at the
// first sound, so the multimedia, audio and network libraries it needs are not mapped by a
// game that plays no sound.
#include "platform/SoundModule.h"
#include "platform/WavFile.h"
#include "platform/cSoundPlayer.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

namespace {

// One sound effect, reused. A sound counts as playing from the request until the effect
// reports its end or an error, but never longer than the file lasts (and a little more):
// an effect left without an audio device can report itself playing for ever.
class QtSoundPlayer final : public SoundPlayer {
public:
    bool Play(const QString& file) override {
        if (QMediaDevices::audioOutputs().isEmpty()) return false;
        // Checked again as it is loaded: the game's check may be older than the file.
        const WavFile::Checked wav = WavFile::Check(file);
        if (!wav.header) return false;
        if (!m_effect) {
            m_effect = std::make_unique<QSoundEffect>();
            QObject::connect(m_effect.get(), &QSoundEffect::playingChanged, m_effect.get(), [this] {
                if (m_effect->isPlaying())
                    m_started = true;
                else if (m_started)
                    m_busy = false;
            });
            QObject::connect(m_effect.get(), &QSoundEffect::statusChanged, m_effect.get(), [this] {
                if (m_effect->status() == QSoundEffect::Error) m_busy = false;
            });
        }
        m_effect->stop();
        m_started = false;
        m_busy = true;
        m_limit = wav.header->Milliseconds().value_or(kUnknownLength) + kMargin;
        m_since.start();
        m_effect->setSource(QUrl::fromLocalFile(file));
        m_effect->play();
        // An unplayable file already known to the effect reports no new status.
        if (m_effect->status() == QSoundEffect::Error) m_busy = false;
        return true;
    }

    bool IsPlaying() const override { return m_busy && m_since.elapsed() < m_limit; }

private:
    static constexpr qint64 kUnknownLength = 3000; // ms
    static constexpr qint64 kMargin = 500;         // ms, for loading the file

    std::unique_ptr<QSoundEffect> m_effect;
    QElapsedTimer m_since;
    qint64 m_limit = 0;
    bool m_busy = false;
    bool m_started = false;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer* loomwell_make_sound_player() {
    return new QtSoundPlayer;
}
