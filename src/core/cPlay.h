#pragma once

#include "core/BoardSurface.h"
#include "core/cGames.h"
#include "platform/IniFile.h"

#include <QPoint>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class cEngine;
class cTable;

// One card: its rank, suit, 13-card group, face and place.
struct CardRec {
    qint16 Num = 0;
    qint16 Suit = 0;
    qint16 Suitpile = 0;
    bool FaceMode = false;
    BoxPicture FacePicture;
    qint16 Cell = -1;
    qint16 Pile = -1;
    qint16 Pos = -1;
};

// One drag, shared between the board's mouse events and the engine (twips).
extern bool DragOK;
extern qint16 DragCount;
extern QPoint MouseXY0;
extern QPoint CardXY0;

// The card-play engine: what card lies where and which way up, the deal, the build rules.
// Every reader is total: asked about a card or place that does not exist it answers
// -1 (or 0 for counts) and never reads outside its tables.
class cPlay {
public:
    // The table it lies on, the layout it deals to, the move list its moves are recorded in.
    cPlay(cTable& table, const cGames& games, cEngine& engine);
    ~cPlay();
    cPlay(const cPlay&) = delete;
    cPlay& operator=(const cPlay&) = delete;

    // The board the engine draws on; without one it draws nowhere.
    void SetBoard(BoardSurface* board);
    BoardSurface& Board() const { return *m_board; }

    // ---- readers ----
    qint16 Cell(qint16 id) const;
    qint16 Pile(qint16 id) const;
    qint16 Pos(qint16 id) const;
    bool FaceMode(qint16 id) const;
    qint16 Num(qint16 id) const;
    qint16 Suit(qint16 id) const;
    qint16 Suitpile(qint16 id) const;
    qint16 Color(qint16 id) const;
    qint16 GetTop(qint16 cell, qint16 pile = 0) const;
    qint16 GetPicID(qint16 cell, qint16 pile = 0, qint16 pos = 0) const;
    qint16 GetTopPicID(qint16 cell, qint16 pile = 0) const;
    qint16 ClosedCards(qint16 pile) const;
    // The face-down cards below a position of a tableau pile.
    qint16 ClosedBelow(qint16 pile, qint16 pos) const;
    // Where the layout puts a position of a pile as the table lies now (twips).
    QPointF Place(qint16 cell, qint16 pile, qint16 pos) const;
    // A pile the table shows (the tables keep one spare pile per cell, never used).
    bool PileExists(qint16 cell, qint16 pile) const;
    qint16 TotalCards() const { return m_totalCards; }
    QVariant GameNo() const { return m_gameNo; }
    qint16 BaseRank() const { return m_baseRank; }
    bool Dealt() const { return !m_cards.empty(); }
    // The card value of a card id (0..TotalCards-1), -1 for no card.
    qint16 DeckValue(qint16 id) const;

    // ---- changes ----
    void ChangeFaceMode(qint16 id, bool fMode);
    void ChangeDecks();
    void ClearAll();
    // Puts every box where the layout says, at once (after the board changed its size).
    void Relayout();

    // ---- the deal ----
    // Deals the game of the table's layout by number. False, with a message and the table untouched, for a
    // number that is not a finite number or a layout that cannot be dealt.
    bool Init(const QVariant& cGameNo);
    // The game number as the shuffle seeds with it: a number or numeric text; nothing otherwise.
    static std::optional<double> GameNumberValue(const QVariant& gameNo);

    // ---- build rules ----
    // The rank step of CheckNum: the upper card one rank below the lower one (down), one above
    // it (up), or either.
    enum RankStep : qint32 { rsUp = 1, rsEither = 0, rsDown = -1 };
    // The colour and suit test of CheckNum; any other code is the rank step alone.
    enum ColorSuitTest : qint32 {
        ctSameSuit = 1,
        ctOtherColor = 2,
        ctRankOnly = 3,
        ctOtherSuit = 4,
        ctSameColor = 5
    };
    // May a card pT lie on pB: a RankStep iNum (ak: Ace-King wrapping) and a ColorSuitTest.
    bool CheckNum(qint16 pB, qint16 pT, qint32 iNum, qint32 colorSuit, bool ak) const;
    // May a card pT lie on pB under the OrderCode of a pile? ak: Ace-King wrapping.
    bool CheckOrder(qint16 pB, qint16 pT, qint32 orderCode, bool ak) const;
    bool IsRunMovable(qint16 id, qint16 count) const;
    // May this tableau pile take the card picID (with the run it carries)?
    bool PileTakes(qint16 pile, qint16 picID) const;
    // May this foundation take the card picID (the next card of its run)?
    bool FoundationTakes(qint16 foundation, qint16 picID) const;
    // True when the move list has room for a user action; otherwise the player is told why.
    bool RoomOrTell() const;
    bool DiffColor(qint16 t, qint16 b) const { return Color(t) != Color(b); }
    bool SameColor(qint16 t, qint16 b) const { return Color(t) == Color(b); }
    bool SameSuit(qint16 t, qint16 b) const { return Suit(t) == Suit(b); }
    bool DiffSuit(qint16 t, qint16 b) const { return Suit(t) != Suit(b); }

    // ---- the busy guard ----
    // Held by every deal, move, undo, redo and jump: while it is held the engine is not entered
    // again. The deal counter tells a loop of the engine that its game has been replaced.
    bool Busy() const { return m_busy > 0; }
    quint64 DealCounter() const { return m_dealCounter; }
    class BusyScope {
    public:
        explicit BusyScope(cPlay& p) : m_p(p) { ++m_p.m_busy; }
        ~BusyScope() { --m_p.m_busy; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        cPlay& m_p;
        IniFile::SteadyScope m_settings;
    };

    // ---- moves ----
    // The one way a card changes place in play: turns up what it uncovers, records the move,
    // carries the mCards cards above it along, sends completed runs home, checks for a win.
    void MoveCard(qint16 id, qint16 dCell, qint16 dPile, qint16 dPos, qint32& tMod, qint16 speed,
                  qint16 mCards, bool dFace);
    // A press on the stock: one card to every tableau pile, as one group. Refused while busy
    // or when the move list has no room.
    bool DealRow();
    // Sends every completed run of thirteen to the foundation of its Ace.
    void AutoMoveCheck();

    // ---- the mouse ----
    // A press, the drag, the release and a double click on a card. Ignored while the engine
    // is busy with a deal or a move.
    void MouseDown(qint16 picID, qint16 cell, qint16 pile, qint16 pos);
    void MouseMove(qint16 picID, qint16 pile, qint16 pos, float x, float y);
    void MouseUp(qint16 picID, qint16 cell, qint16 pile, qint16 pos);
    void DoubleClick(qint16 picID);
    bool HitTest(qint16 picID, qint16 cell, qint16 pile, qint16 pos, bool overlap) const;

    // Animates one card to a place and records it there (used by the deal and by moves).
    void PlaceCard(qint16 id, qint16 cell, qint16 pile, qint16 pos, qint16 speed, bool fMode, bool clearOld);

private:
    qint16 Slot(qint16 cell, qint16 pile, qint16 pos) const;
    void SnapBack(qint16 picID, qint16 pile, qint16 pos);
    QVector<qint16> m_dragList;
    void MoveRun(qint16 pile);
    // Where a completed run of the group goes: its own foundation when empty, else the lowest
    // empty one; -1 when none is empty.
    qint16 RunFoundation(qint16 group) const;
    // m_cards holds m_totalCards cards (both set by the deal, both cleared by ClearAll).
    bool ValidCard(qint16 id) const { return unsigned(id) < unsigned(m_totalCards); }
    bool ValidPile(qint16 cell, qint16 pile) const;
    // Turns a card's record, keeping its pile's face-down count.
    void SetFace(CardRec& c, bool face);
    // A pile's marker box to the pile's first place.
    void MoveMarker(BoxKind kind, qint16 cell, qint16 pile);
    void SetCardAt(qint16 id, qint16 cell, qint16 pile, qint16 pos, bool face, bool clearOld);
    void EnsurePileSize(qint16 cell, qint16 pos);
    // Lays the cells' tables out afresh in m_slots, each pile `lengths[cell]` long, keeping
    // what the old ones held.
    void LayTables(const qint32 (&lengths)[kCellCount]);
    void SizeTables();
    void ResetTops();
    void Shuffle(double gameNo);
    void CreateCards();
    void SetupGoals();
    void ShowMarkers();
    void FillStock();
    void DealHome();
    void DealFromStock(qint16 cell, qint16 pile, qint16 pos, bool face);
    qint16 SuitOfValue(qint16 v) const;
    // The deck of the backs as the settings hold it, read again only after a settings change
    // or a change in the installed decks.
    qint16 DeckIndex();

    cTable& m_table;
    const cGames& m_games;
    cEngine& m_engine;
    std::unique_ptr<BoardSurface> m_nullBoard;
    BoardSurface* m_board = nullptr;

    QVariant m_gameNo;
    qint16 m_totalCards = 0;
    BoxPicture m_backPicture;
    IniFile::Memo<qint16> m_deckIndex;
    int m_deckCount = -1;
    // Standard containers: the engine writes them on every placement, and these never check
    // for a shared copy first. Cleared, they keep their room for the next deal.
    std::vector<qint16> m_deck;
    std::vector<qint16> m_pool; // the shuffle's cards not yet drawn
    std::vector<CardRec> m_cards;
    // The slots of every pile of every cell in one array: a cell's piles lie one after the
    // other, each `length` positions long. A cell without piles keeps none.
    struct PileTable {
        qint16 piles = 0; // the cell's piles and the spare one, no more than m_top has room for
        qint32 length = 0;
        qint32 base = 0;
    };
    PileTable m_tables[kCellCount];
    std::vector<qint16> m_slots;
    size_t SlotIndex(qint16 cell, qint16 pile, qint16 pos) const {
        const PileTable& t = m_tables[cell];
        return size_t(t.base + pile * t.length + pos);
    }
    qint16 m_top[5][21];
    // The face-down cards of each tableau pile, kept as cards turn and move.
    qint16 m_closed[21];
    qint16 m_baseRank = 0;
    int m_busy = 0;
    quint64 m_dealCounter = 0;
};
