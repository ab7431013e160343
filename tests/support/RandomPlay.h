#pragma once

#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "core/cGames.h"
#include "core/cPlay.h"

#include <QVector>

#include <cstdint>

// Plays random legal moves on the dealt table: groups that may be picked up, dropped where
// the build rules allow, and rows from the stock. Seeded, so a failure can be replayed.
class RandomPlay {
public:
    explicit RandomPlay(std::uint32_t seed) : m_state(seed ? seed : 1) {}

    struct Move {
        qint16 card, pile, count;
    };

    static QVector<Move> LegalMoves() {
        QVector<Move> moves;
        const qint16 piles = gGames->Piles(ccHome);
        for (qint16 s = 0; s < piles; ++s) {
            const qint16 top = gPlay->GetTop(ccHome, s);
            for (qint16 pos = top; pos >= 0; --pos) {
                const qint16 card = gPlay->GetPicID(ccHome, s, pos);
                if (!gPlay->FaceMode(card) || !gPlay->IsRunMovable(card, qint16(top - pos))) break;
                for (qint16 d = 0; d < piles; ++d) {
                    if (d == s) continue;
                    if (gPlay->PileTakes(d, card)) moves.append({card, d, qint16(top - pos)});
                }
            }
        }
        return moves;
    }

    // One random legal step; false when nothing is left to do.
    bool Step() {
        QVector<Move> moves = LegalMoves();
        const bool canDeal = gPlay->GetTop(ccStock, 0) >= 0;
        const int choices = int(moves.size()) + (canDeal ? 1 : 0);
        if (choices == 0) return false;
        const int pick = int(Next() % std::uint32_t(choices));
        if (pick == moves.size()) return gPlay->DealRow();
        const Move& m = moves[pick];
        qint32 kind = tmMove;
        gPlay->MoveCard(m.card, ccHome, m.pile, qint16(gPlay->GetTop(ccHome, m.pile) + 1), kind, 0, m.count,
                        true);
        return true;
    }

    // Plays until the move list holds at least `records` records or no move is left.
    void PlayUntil(int records) {
        while (gEngine->GetTransTop() < records && Step()) {
        }
    }

    // Double-clicks the top card of a random pile, as a player sending a card home would.
    void DoubleClickTop() {
        const qint16 card = gPlay->GetTopPicID(ccHome, qint16(Next() % std::uint32_t(gGames->Piles(ccHome))));
        if (card >= 0) gPlay->DoubleClick(card);
    }

    // As PlayUntil, with a double click on a random pile's top before every other step.
    void PlayWithDoubleClicks(int records) {
        while (gEngine->GetTransTop() < records) {
            if (Next() % 2 == 0) DoubleClickTop();
            if (!Step()) return;
        }
    }

private:
    std::uint32_t Next() {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }
    std::uint32_t m_state;
};
