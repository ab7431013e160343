#pragma once

#include "stats/ChartTable.h"

#include <QString>
#include <QStringList>

// What the end-of-game dialog does with the won game on the table: its results, the two
// remembered choices, the path it is saved under, and the recording at load and at closing.
class FinishModel {
public:
    // The next step the player chose; the main window runs it once the winning move is over.
    enum class Next { None, New, Select, Restart };

    // Reads the results of the game on the table.
    FinishModel();

    QString GameName() const { return m_gameName; }
    const QStringList& Lines() const { return m_lines; }
    const ChartTable& Chart() const { return m_chart; }
    // Game name, "-", number and the finished-game ending, made one safe file name.
    QString FileName() const { return m_fileName; }
    // The file name in the saved-games folder.
    QString DefaultPath() const;
    QString Path() const { return m_path; }

    // The remembered choices, read and written in the settings on every access (0 or 1).
    static qint16 AddtoFav();
    static void SetAddtoFav(bool on);
    static qint16 SaveFile();
    static void SetSaveFile(bool on);

    // The folder picked in Browse; a folder that does not exist (or none) changes nothing.
    // True when the path changed.
    bool ChooseFolder(const QString& folder);

    // The clock stops as the dialog opens.
    static void StopClock();
    // The rest of the loading: the win sound, a won pending game leaves its list, the
    // auto-save, this run's game list and the score log; the game session learns the win
    // is recorded.
    void Record();
    // The closing, once: the save (a failure is told and keeps it off the recent list),
    // the favorite and the cleared table, each whatever the one before did.
    void Close();
    bool Closed() const { return m_closed; }

    Next next = Next::None;

private:
    QString m_gameName;
    QStringList m_lines;
    ChartTable m_chart;
    QString m_fileName;
    QString m_path;
    bool m_closed = false;
};
