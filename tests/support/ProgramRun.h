#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TempHome;

// Writes a saved game of Spider (number 4242 unless told) with one row dealt, made with the
// library itself.
bool WriteDealtGame(const QString& path, qlonglong number = 4242);

// Starts a program, waits until `ready` holds (asked every 50 ms, for a minute at most), then
// asks it to close as a logout would; its exit code, -1 when it did not start. The program
// ending before it is ready, or never getting there, fails the test.
int RunAndClose(const QString& program, const QStringList& args, const std::function<bool()>& ready,
                QByteArray* output);

// The value the program keeps in the home's settings file; nothing while it has stored none.
std::optional<QString> StoredSetting(const TempHome& home, const QString& section, const QString& name);

// The lines of the unfinished game the program kept in the home at its end.
QList<QByteArray> UnfinishedGameLines(const TempHome& home);
