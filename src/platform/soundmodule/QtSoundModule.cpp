// The sound player over Qt Multimedia, in a module of its own: the program loads it at the
// first sound, so the multimedia, audio and network libraries it needs are not mapped by a
// game that plays no sound.
#include "platform/SoundModule.h"
#include "platform/cSoundPlayer.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>
#include <memory>
#include <optional>

namespace {

// How long a .wav file plays, from its header; nothing when the header cannot be read.
std::optional<qint64> WavMilliseconds(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return std::nullopt;
    quint32 byteRate = 0;
    for (;;) {
        QByteArray chunk = f.read(8);
        if (chunk.size() < 8) return std::nullopt;
        quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            QByteArray fmt = f.read(size);
            if (fmt.size() < 12) return std::nullopt;
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            if (size % 2) f.read(1);
        } else if (chunk.startsWith("data")) {
            if (byteRate == 0) return std::nullopt;
            return static_cast<qint64>(size) * 1000 / byteRate;
        } else if (!f.seek(f.pos() + size + size % 2)) {
            return std::nullopt;
        }
    }
}

// One sound effect, reused. A sound counts as playing from the request until the effect
// reports its end or an error, but never longer than the file lasts (and a little more):
// an effect left without an audio device can report itself playing for ever.
class QtSoundPlayer final : public SoundPlayer {
public:
    bool Play(const QString& file) override {
        if (QMediaDevices::audioOutputs().isEmpty()) return false;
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
        m_limit = WavMilliseconds(file).value_or(kUnknownLength) + kMargin;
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
