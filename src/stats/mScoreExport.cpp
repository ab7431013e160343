#include "stats/mScoreExport.h"

#include "core/SharedObjects.h"
#include "core/cScore.h"
#include "platform/mFileDialogs.h"

namespace mScoreExport {

QString AskFileName() {
    return mFile::AskSaveExact(QStringLiteral("Export Statistics"), QStringLiteral("Scoreboard"),
                               QStringLiteral("Text File (*.txt)"));
}

void ExportStat() {
    gScore->ExportStat(&AskFileName);
}

} // namespace mScoreExport
