#pragma once

#include <QString>
#include <QVariant>
#include <functional>

// Small helpers of the game core shared by several windows.
namespace mGen {

// Stops both replay timers and disables the replay menu's Stop. The main window installs
// what that means; until then it does nothing.
void StopReplay();
void SetStopReplayHandler(std::function<void()> handler);

// Tells the end-of-game dialog when every card is on a foundation. Until the dialog is
// installed nothing happens but the signal.
void CheckWin();
void SetWinHandler(std::function<void()> handler);

// The file's name less its last four characters (the dot and a three-letter extension).
QString FileTitle(const QString& path);

qint16 GetUnFin();
bool SetUnFin(qint16 flag);

QString RankName(qint16 code);
QString SpaceCardName(qint16 code);
QString BoolName(qint16 flag);
QString SuitsName(qint16 code);

} // namespace mGen

namespace mFunc {

// A random game number from 1 to 10^RangeIndex - 1, drawn with the generator seeded from the clock.
QVariant RandomGameNo();
// The game number a draw 0 <= r < 1 gives with range index n (1 for a draw that rounds to 0).
double GameNoFromDraw(int n, double r);

// "h:mm:ss", hours without a leading zero and without limit.
QString FormatSeconds(qint32 t);

} // namespace mFunc
