#pragma once

#include <QString>

// The shell folders the tree hangs from, the folder the file dialogs start in, hot games,
// the names of the cells.
namespace mGen1 {
inline constexpr int kAppDataFolder = 26;
inline constexpr int kDocumentsFolder = 5;

QString SpecialFolderPath(int folder);
QString AppDataFolder();
QString DocumentsFolder();
QString GetSaveInitDir();
bool SetSaveInitDir(const QString& folder);
qint16 GetHotGame(const QString& gameName);
bool SetHotGame(const QString& gameName, qint16 flag);
// The display name of a cell code ("Tableau", "Stock", ...); "" for a code that is no cell.
QString CellName(qint16 cellCode);
} // namespace mGen1
