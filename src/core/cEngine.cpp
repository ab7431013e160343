#include "core/cEngine.h"

#include "core/cPlay.h"
#include "core/cSound.h"
#include "core/cTable.h"

void cEngine::ClearTRANS() {
    m_damaged = false;
    // Room for moves 1 to 100. Entry 0 holds no move but must exist, because DoUndo and DoRedo
    // read its Multi at the start of the list.
    m_trans = QVector<TransRec>(101);
    m_transID = 0;
    m_transTop = 0;
    m_multiGroup = 0;
}

bool cEngine::SaveTrans(const TransRec& move) {
    if (m_transID >= kMaxTrans) return false;
    ++m_transID;
    m_transTop = m_transID;
    if (m_trans.size() <= m_transID) m_trans.resize(m_trans.size() + 100);
    TransRec& r = m_trans[m_transID];
    r = move;
    r.Multi = m_multiGroup;
    return true;
}

void cEngine::EndMulti() {
    // Within a group marked 1, the last record is reset to 0, so three joined moves read 1, 1, 0.
    // That 0 is where DoRedo stops, and it also keeps a later undo from running on into this
    // group.
    if (m_transID > 0 && m_transID < m_trans.size()) m_trans[m_transID].Multi = 0;
    m_multiGroup = 0;
}

TransRec cEngine::Record(qint16 id) const {
    // Records waiting to be redone can be read too; an id outside the list gives a blank record.
    if (id < 1 || id > m_transTop || id >= m_trans.size()) return {};
    return m_trans[id];
}

std::optional<QString> cEngine::WhyNoRoomForUserAction() const {
    // Counts from m_transID rather than m_transTop, because a new action drops the moves waiting
    // to be redone.
    if (kMaxTrans - m_transID >= kActionRoom) return std::nullopt;
    return QStringLiteral("This game holds as many moves as a game can keep. "
                          "Undo some moves, or save it and start a new game.");
}

void cEngine::SetRecords(const QVector<TransRec>& records) {
    ClearTRANS();
    m_trans.resize(qMax<qsizetype>(101, records.size() + 1));
    for (qsizetype i = 0; i < records.size(); ++i)
        m_trans[i + 1] = records[i];
    m_transTop = static_cast<qint16>(records.size());
    // The whole list now waits to be redone. The table is not touched, so the caller replays it
    // with RedoAll or MoveTo.
    m_transID = 0;
}

bool cEngine::Fits(const TransRec& r, bool forward) const {
    // Where the card must lie before the step, and where it goes.
    const qint16 atCell = forward ? r.SCell : r.DCell, atPile = forward ? r.SPile : r.DPile;
    const qint16 atPos = forward ? r.SPos : r.DPos;
    const qint16 toCell = forward ? r.DCell : r.SCell, toPile = forward ? r.DPile : r.SPile;
    const qint16 toPos = forward ? r.DPos : r.SPos;
    if (m_play.Cell(r.PicID) != atCell || m_play.Pile(r.PicID) != atPile || m_play.Pos(r.PicID) != atPos)
        return false;
    // The carried cards are exactly the top of the pile: lifting from the middle leaves a hole.
    if (r.mCards < 0 || atPos + r.mCards != m_play.GetTop(atCell, atPile)) return false;
    if (atCell == toCell && atPile == toPile) return false;
    if (!m_play.PileExists(toCell, toPile) || toPos != m_play.GetTop(toCell, toPile) + 1) return false;
    if (r.tMod == tmTurnOver && (r.SPos < 1 || m_play.GetPicID(r.SCell, r.SPile, qint16(r.SPos - 1)) < 0))
        return false;
    // A record that turns a card finds it the other way up: face down before it is turned up
    // going forward, face up before it is turned back down going back.
    if (r.tMod == tmTurnOver &&
        m_play.FaceMode(m_play.GetPicID(r.SCell, r.SPile, qint16(r.SPos - 1))) == forward)
        return false;
    if (r.tMod == tmFaceUp && m_play.FaceMode(r.PicID) == forward) return false;
    if (r.tMod == tmFaceDown && m_play.FaceMode(r.PicID) != forward) return false;
    return true;
}

void cEngine::Sound(bool undo) const {
    cSound* sound = m_table.Sound();
    if (!sound) return;
    if (undo)
        sound->Undo();
    else
        sound->Redo();
}

bool cEngine::DoUndo(qint16& speed) {
    const quint64 deal = m_play.DealCounter();
    while (m_transID >= 1) {
        TransRec r = m_trans[m_transID];
        if (!Fits(r, false)) {
            m_damaged = true;
            return false;
        }
        if (r.Multi == 1) speed = 2;
        if (speed > 3) Sound(true);
        if (r.tMod == tmTurnOver)
            m_play.ChangeFaceMode(m_play.GetPicID(r.SCell, r.SPile, qint16(r.SPos - 1)), false);
        qint32 kind = tmReplay;
        const qint16 top = m_transTop;
        m_play.MoveCard(r.PicID, r.SCell, r.SPile, r.SPos, kind, speed, r.mCards, true);
        if (m_play.DealCounter() != deal || m_transTop != top) return false;
        if (r.tMod == tmFaceUp) m_play.ChangeFaceMode(r.PicID, false);
        if (r.tMod == tmFaceDown) m_play.ChangeFaceMode(r.PicID, true);
        --m_transID;
        if (m_trans[m_transID].Multi != 1) return true;
    }
    return false;
}

bool cEngine::DoRedo(qint16& speed) {
    const quint64 deal = m_play.DealCounter();
    while (m_transID != m_transTop) {
        if (m_trans[m_transID].Multi == 1) speed = 2;
        TransRec r = m_trans[m_transID + 1];
        if (!Fits(r, true)) {
            m_damaged = true;
            return false;
        }
        ++m_transID;
        if (speed > 3) Sound(false);
        qint32 kind = tmReplay;
        const qint16 top = m_transTop;
        m_play.MoveCard(r.PicID, r.DCell, r.DPile, r.DPos, kind, speed, r.mCards, true);
        if (m_play.DealCounter() != deal || m_transTop != top) return false;
        if (r.tMod == tmTurnOver)
            m_play.ChangeFaceMode(m_play.GetPicID(r.SCell, r.SPile, qint16(r.SPos - 1)), true);
        if (r.tMod == tmFaceUp) m_play.ChangeFaceMode(r.PicID, true);
        if (r.tMod == tmFaceDown) m_play.ChangeFaceMode(r.PicID, false);
        if (r.Multi != 1) return true;
    }
    return false;
}

bool cEngine::Undo(qint16& speed) {
    if (m_play.Busy()) return false;
    cPlay::BusyScope busy(m_play);
    return DoUndo(speed);
}

bool cEngine::Redo(qint16& speed) {
    if (m_play.Busy()) return false;
    cPlay::BusyScope busy(m_play);
    return DoRedo(speed);
}

void cEngine::UndoAll(qint16& speed) {
    if (m_play.Busy()) return;
    cPlay::BusyScope busy(m_play);
    const quint64 deal = m_play.DealCounter();
    while (m_transID > 0 && m_play.DealCounter() == deal && !m_damaged)
        DoUndo(speed);
}

void cEngine::RedoAll(qint16& speed) {
    if (m_play.Busy()) return;
    cPlay::BusyScope busy(m_play);
    const quint64 deal = m_play.DealCounter();
    while (m_transID != m_transTop && m_play.DealCounter() == deal && !m_damaged)
        DoRedo(speed);
}

void cEngine::MoveTo(qint16 newTid) {
    if (newTid > m_transTop || newTid < 0 || newTid == m_transID) return;
    if (m_play.Busy()) return;
    cPlay::BusyScope busy(m_play);
    const quint64 deal = m_play.DealCounter();
    // One direction only: a target inside a group ends on the group's far side, never turns back.
    if (newTid < m_transID) {
        while (newTid < m_transID && m_play.DealCounter() == deal && !m_damaged) {
            qint16 speed = 0;
            DoUndo(speed);
        }
        return;
    }
    while (m_transID < newTid && m_play.DealCounter() == deal && !m_damaged) {
        qint16 speed = 0;
        DoRedo(speed);
    }
}

qint16 cEngine::TotalGoalCards() const {
    qint16 total = 0;
    for (qint16 p = 0; p < 8; ++p)
        total = qint16(total + m_play.GetTop(ccGoal, p) + 1);
    return total;
}
