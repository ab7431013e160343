#pragma once

#include <QString>
#include <QVector>

#include <optional>

class cPlay;
class cTable;

enum TransKind : qint32 { tmMove = 0, tmFaceUp = 1, tmFaceDown = 2, tmTurnOver = 3, tmReplay = 4 };

// One recorded card movement.
struct TransRec {
    qint16 PicID = 0;
    qint16 SCell = 0, SPile = 0, SPos = 0;
    qint16 DCell = 0, DPile = 0, DPos = 0;
    qint16 mCards = 0;
    qint32 tMod = 0;
    qint16 Multi = 0;

    bool operator==(const TransRec&) const = default;
};

// The move list: every card movement of the game, recorded before the card leaves, and
// undo, redo and jumps over it. Records 1..TransID are on the table, the rest is the redo tail.
class cEngine {
public:
    // The saved-game file keeps positions in 16 bits.
    static constexpr qint16 kMaxTrans = 32700;
    // What one user action can record at most: a row of ten with a completed run on every pile.
    static constexpr qint16 kActionRoom = 150;

    // The cards the list moves on undo and redo, and the table whose sounds they raise.
    cEngine(cPlay& play, cTable& table) : m_play(play), m_table(table) { ClearTRANS(); }
    cEngine(const cEngine&) = delete;
    cEngine& operator=(const cEngine&) = delete;

    // Records one movement, the card still at its source (move.SCell, SPile, SPos); the
    // group it belongs to is the list's own. False (nothing recorded) when the list is full.
    bool SaveTrans(const TransRec& move);
    void StartMulti() { m_multiGroup = 1; }
    void EndMulti();

    // One step back or forward; a group is one step. Refused (false) while the engine is busy.
    bool Undo(qint16& speed);
    bool Redo(qint16& speed);
    bool Undo(qint16&& speed) { return Undo(speed); }
    bool Redo(qint16&& speed) { return Redo(speed); }
    void UndoAll(qint16& speed);
    void RedoAll(qint16& speed);
    void UndoAll(qint16&& speed) { UndoAll(speed); }
    void RedoAll(qint16&& speed) { RedoAll(speed); }
    void MoveTo(qint16 newTid);

    qint16 GetTransID() const { return m_transID; }
    qint16 GetTransTop() const { return m_transTop; }
    bool UndoPossible() const { return m_transID > 0; }
    bool RedoPossible() const { return m_transID < m_transTop; }
    bool MoveStarted() const { return m_transTop > 0; }
    void ClearTRANS();
    qint16 TotalGoalCards() const;

    // A user action may start only when the list has room for all it may record; otherwise
    // this says why, for the caller to tell the player.
    std::optional<QString> WhyNoRoomForUserAction() const;
    bool RoomForUserAction() const { return !WhyNoRoomForUserAction(); }

    // Record readers: an id outside 1..TransTop reads as an empty record.
    TransRec Record(qint16 id) const;
    qint16 PicID(qint16 id) const { return Record(id).PicID; }
    qint16 SCell(qint16 id) const { return Record(id).SCell; }
    qint16 SPile(qint16 id) const { return Record(id).SPile; }
    qint16 SPos(qint16 id) const { return Record(id).SPos; }
    qint16 DCell(qint16 id) const { return Record(id).DCell; }
    qint16 DPile(qint16 id) const { return Record(id).DPile; }
    qint16 DPos(qint16 id) const { return Record(id).DPos; }
    qint16 mCards(qint16 id) const { return Record(id).mCards; }
    qint16 Multi(qint16 id) const { return Record(id).Multi; }

    // For the saved-game reader: replaces the list with loaded records, none applied.
    void SetRecords(const QVector<TransRec>& records);

    // Writes the running game to a saved-game file; false, with *error, when the write failed
    // (the old file then stays as it was).
    bool SavetoFile(const QString& path, QString* error = nullptr) const;
    // Reads the moves of a saved-game file into the list, position 0. False, the list
    // untouched, for a file that is not a sound saved game.
    bool LoadFile(const QString& path, QString* error = nullptr);

    // True when a replayed record did not fit the table (a damaged file): the replay stopped.
    bool ReplayDamaged() const { return m_damaged; }

private:
    bool DoUndo(qint16& speed);
    bool DoRedo(qint16& speed);
    bool Fits(const TransRec& r, bool forward) const;
    void Sound(bool undo) const;

    cPlay& m_play;
    cTable& m_table;
    bool m_damaged = false;

    QVector<TransRec> m_trans; // index 0 is never written
    qint16 m_transID = 0;
    qint16 m_transTop = 0;
    qint16 m_multiGroup = 0;
};
