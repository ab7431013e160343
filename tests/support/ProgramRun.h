#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TempHome;

// Writes a saved game of Spider (number 4242 unless told) with one row dealt, made with the
// library itself.
bool WriteDealtGame(const QString& path, qlonglong number = 4242);

// Starts a program, lets it run for upMs, then asks it to close as a logout would; its exit
// code, -1 when it did not start.
int RunAndClose(const QString& program, const QStringList& args, int upMs, QByteArray* output);

// The lines of the unfinished game the program kept in the home at its end.
QList<QByteArray> UnfinishedGameLines(const TempHome& home);
