#pragma once

#include "core/SharedObjects.h"

#include <QString>
#include <QVector>

// A snapshot of the whole table: every card's place and face, and every pile's top.
struct TableSnapshot {
    struct Card {
        qint16 cell, pile, pos;
        bool face;
        bool operator==(const Card&) const = default;
    };
    QVector<Card> cards;
    QVector<qint16> tops;
    bool operator==(const TableSnapshot&) const = default;
    QString Describe() const;
};

// Lays out a chosen table with the engine's own replay moves (which record nothing and
// send no run home), keeping every invariant of the tables.
namespace TableBuilder {

TableSnapshot Snapshot(const cPlay& play = *gPlay);
// Every card onto the stock, face down (on the table in play unless another is given).
void GatherAll(cPlay& play = *gPlay);
// Takes the card of the value from the stock and puts it on top of (cell, pile).
qint16 Put(qint16 value, qint16 cell, qint16 pile, bool face, cPlay& play = *gPlay);
// A two-pack table one card short of a win: every run home but the last, which lies on pile 0
// without its ace; the ace lies on pile 1. Returns the ace.
qint16 OneMoveFromAWin(cPlay& play = *gPlay);
// True when every card lies where the tables say and the tops match the piles.
bool Consistent(QString* why = nullptr);

} // namespace TableBuilder
