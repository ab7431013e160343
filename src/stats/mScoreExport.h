#pragma once

#include <QString>

// The "Export Statistics" command: the score board report through a save dialog of its own.
namespace mScoreExport {

// The save dialog offering "Scoreboard" in the documents folder; ".txt" is added to a name
// typed without it, and an existing file of the final name is replaced only when the user
// says so. "" on Cancel.
QString AskFileName();
void ExportStat();

} // namespace mScoreExport
