#pragma once

#include <QString>

// The "Export Statistics" command: the score board report through a save dialog of its own.
namespace mScoreExport {

// A fresh save dialog offering "Scoreboard", no ending added; "" on Cancel.
QString AskFileName();
void ExportStat();

} // namespace mScoreExport
