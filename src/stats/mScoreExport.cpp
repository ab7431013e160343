#include "stats/mScoreExport.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cScore.h"
#include "platform/mFileDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace mScoreExport {
namespace {
const QString kExtension = QStringLiteral(".txt");

QString StartFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
} // namespace

QString AskFileName() {
    QString path = mFile::AskSaveFile(QStringLiteral("Export Statistics"),
                                      QDir(StartFolder()).filePath(QStringLiteral("Scoreboard")),
                                      QStringLiteral("Text File (*.txt)"), kExtension);
    if (path.isEmpty() || path.endsWith(kExtension, Qt::CaseInsensitive)) return path;
    path += kExtension;
    // The dialog asked about the name it gave back, not about this one.
    if (QFileInfo::exists(path) &&
        UserMessages::MsgBox(QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(path),
                             UserMessages::Buttons::YesNo,
                             UserMessages::Icon::Exclamation) != UserMessages::Answer::Yes)
        return QString();
    return path;
}

void ExportStat() {
    gScore->ExportStat(&AskFileName);
}

} // namespace mScoreExport
