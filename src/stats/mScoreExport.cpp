#include "stats/mScoreExport.h"

#include "core/SharedObjects.h"
#include "core/cScore.h"
#include "library/mFileDialogs.h"

namespace mScoreExport {

void ExportStat() {
    gScore->ExportStat([] {
        return mFile::AskSaveExact(QStringLiteral("Export Statistics"), QStringLiteral("Scoreboard"),
                                   QStringLiteral("Text File (*.txt)"));
    });
}

} // namespace mScoreExport
