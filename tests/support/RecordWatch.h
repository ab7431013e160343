#pragma once

#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cScore.h"
#include "core/mCustomize.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// What the core has recorded of ended games since the last clear() (made once the shared
// objects exist), read from what it wrote: "score N" for each new line of the current player's
// score log (N its status), "session N" for each new entry of this run's list, "autosave N"
// for each new auto-saved copy (1 finished).
class RecordWatch {
public:
    void clear() {
        m_lines = ScoreLines().size();
        m_session = gScore->SesTop();
        m_saved = AutoSaved();
    }
    QStringList Seen() const {
        QStringList seen;
        const QList<QByteArray> lines = ScoreLines();
        for (qsizetype i = m_lines; i < lines.size(); ++i)
            seen << "score " + QString::fromUtf8(lines[i].mid(lines[i].lastIndexOf(',') + 1));
        for (qint16 i = qint16(m_session + 1); i <= gScore->SesTop(); ++i)
            seen << QString("session %1").arg(gScore->GetSesGame(i).Status);
        for (const QString& name : AutoSaved())
            if (!m_saved.contains(name)) seen << QString("autosave %1").arg(name.endsWith(gData->FinExt()));
        return seen;
    }
    bool isEmpty() const { return Seen().isEmpty(); }

private:
    static QList<QByteArray> ScoreLines() {
        QFile f(mCustomize::PlayerScoreFile(mCustomize::GetCurPlayer()));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> lines = f.readAll().split('\n');
        lines.removeAll(QByteArray());
        for (QByteArray& l : lines)
            l = l.trimmed();
        return lines;
    }
    static QStringList AutoSaved() { return QDir(gData->AutoSaveFolder()).entryList(QDir::Files); }

    qsizetype m_lines = 0;
    qint16 m_session = 0;
    QStringList m_saved;
};
