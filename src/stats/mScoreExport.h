#pragma once

// The "Export Statistics" command: the score board report through a save dialog of its own.
namespace mScoreExport {

void ExportStat();

} // namespace mScoreExport
