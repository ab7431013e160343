#pragma once

#include "core/ScoreRecords.h"

#include <QStringList>

// The score board report: a plain text export of every player's statistics in print-form
// lines, written once and never read back.
namespace ScoreBoard {

struct Source {
    QString prodName;
    QString createdBy;
    QDateTime created;
    QStringList players; // in slot order
    QStringList games;   // in game-id order
};

// The whole report over the loaded records.
QString Text(const ScoreRecords& records, const Source& source);

} // namespace ScoreBoard
