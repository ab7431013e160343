#include "TableBuilder.h"

#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "core/cGames.h"
#include "core/cPlay.h"

namespace {
void MoveTop(cPlay& play, qint16 cell, qint16 pile, qint16 toCell, qint16 toPile, bool face) {
    qint16 id = play.GetTopPicID(cell, pile);
    qint32 kind = tmReplay;
    play.MoveCard(id, toCell, toPile, qint16(play.GetTop(toCell, toPile) + 1), kind, 0, 0, face);
}
} // namespace

QString TableSnapshot::Describe() const {
    QString s;
    for (int i = 0; i < cards.size(); ++i)
        s += QString("%1:(%2,%3,%4,%5) ")
                 .arg(i)
                 .arg(cards[i].cell)
                 .arg(cards[i].pile)
                 .arg(cards[i].pos)
                 .arg(cards[i].face);
    return s;
}

namespace TableBuilder {

TableSnapshot Snapshot(const cPlay& play) {
    TableSnapshot t;
    for (qint16 id = 0; id < play.TotalCards(); ++id)
        t.cards.append({play.Cell(id), play.Pile(id), play.Pos(id), play.FaceMode(id)});
    for (qint16 c = 0; c < 5; ++c)
        for (qint16 p = 0; p < 21; ++p)
            t.tops.append(play.GetTop(c, p));
    return t;
}

void GatherAll(cPlay& play) {
    for (qint16 cell : {qint16(ccHome), qint16(ccGoal)})
        for (qint16 p = 0; play.PileExists(cell, p); ++p)
            while (play.GetTop(cell, p) >= 0)
                MoveTop(play, cell, p, ccStock, 0, false);
}

qint16 Put(qint16 value, qint16 cell, qint16 pile, bool face, cPlay& play) {
    const qint16 scratch = 7;
    qint16 id = -1;
    for (qint16 pos = play.GetTop(ccStock, 0); pos >= 0 && id < 0; --pos) {
        qint16 c = play.GetPicID(ccStock, 0, pos);
        if (play.DeckValue(c) == value) id = c;
    }
    if (id < 0) return -1;
    int parked = 0;
    while (play.GetTopPicID(ccStock, 0) != id) {
        MoveTop(play, ccStock, 0, ccGoal, scratch, false);
        ++parked;
    }
    // Aside first, so the stock is whole again before the card goes to its place (which may be the stock).
    MoveTop(play, ccStock, 0, ccGoal, qint16(scratch - 1), face);
    for (int i = 0; i < parked; ++i)
        MoveTop(play, ccGoal, scratch, ccStock, 0, false);
    MoveTop(play, ccGoal, qint16(scratch - 1), cell, pile, face);
    return id;
}

qint16 OneMoveFromAWin(cPlay& play) {
    GatherAll(play);
    for (qint16 v = 0; v < 91; ++v)
        Put(v, ccGoal, qint16(v / 13), true, play);
    for (int rank = 12; rank >= 1; --rank)
        Put(qint16(91 + rank), ccHome, 0, true, play);
    return Put(91, ccHome, 1, true, play);
}

// Makes three passes and stops at the first mismatch, described in why unless that is null.
bool Consistent(QString* why) {
    for (qint16 c = 0; c < 5; ++c)
        for (qint16 p = 0; p < 21; ++p)
            for (qint16 pos = 0; pos <= gPlay->GetTop(c, p); ++pos) {
                qint16 id = gPlay->GetPicID(c, p, pos);
                if (id < 0 || gPlay->Cell(id) != c || gPlay->Pile(id) != p || gPlay->Pos(id) != pos) {
                    if (why) *why = QString("cell %1 pile %2 pos %3 holds %4").arg(c).arg(p).arg(pos).arg(id);
                    return false;
                }
            }
    // The engine keeps each tableau pile's face-down count as cards move and turn.
    for (qint16 p = 0; p < 21; ++p) {
        qint16 closed = 0;
        for (qint16 pos = 0; pos <= gPlay->GetTop(ccHome, p); ++pos)
            if (!gPlay->FaceMode(gPlay->GetPicID(ccHome, p, pos))) ++closed;
        if (gPlay->ClosedCards(p) != closed) {
            if (why)
                *why = QString("pile %1 counts %2 face down, holds %3")
                           .arg(p)
                           .arg(gPlay->ClosedCards(p))
                           .arg(closed);
            return false;
        }
    }
    // A card missing from every pile would slip through the first pass, which only visits occupied
    // places, so the total is compared too. A top of -1 adds nothing.
    int placed = 0;
    for (qint16 c = 0; c < 5; ++c)
        for (qint16 p = 0; p < 21; ++p)
            placed += gPlay->GetTop(c, p) + 1;
    if (placed != gPlay->TotalCards()) {
        if (why) *why = QString("%1 cards on the piles").arg(placed);
        return false;
    }
    return true;
}

} // namespace TableBuilder
