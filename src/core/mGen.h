#pragma once

#include <QString>
#include <QVariant>

// Small helpers of the game core shared by several windows.
namespace mGen {

// Stops both replay timers and disables the replay menu's Stop (the StopReplay hook).
void StopReplay();

// The file's name less its extension when that is a dot and three characters (".lw0"); any
// other name whole.
QString FileTitle(const QString& path);

qint16 GetUnFin();
bool SetUnFin(qint16 flag);

QString RankName(qint16 code);
QString SpaceCardName(qint16 code);
QString BoolName(qint16 flag);
QString SuitsName(qint16 code);

} // namespace mGen
