#include "mainwindow/frmQuickMoveLogic.h"

#include "core/GameText.h"
#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mGen.h"
#include "mainwindow/frmHistoryLogic.h"

frmQuickMoveLogic::frmQuickMoveLogic(ReplayTimers& timers) : m_timers(timers) {}

QString frmQuickMoveLogic::SourceText(qint16 n) {
    return frmHistoryLogic::PlaceText(gEngine->SCell(n), gEngine->SPile(n), gEngine->SPos(n), 0);
}

QString frmQuickMoveLogic::DestinationText(qint16 n) {
    return frmHistoryLogic::PlaceText(gEngine->DCell(n), gEngine->DPile(n), gEngine->DPos(n), 0);
}

QString frmQuickMoveLogic::MoveText(qint16 n) {
    return SourceText(n) + QLatin1String(" -> ") + DestinationText(n);
}

// FillMoves has to precede HighlightItem, which rejects rows outside m_rows and whose selection
// FillMoves would reset.
void frmQuickMoveLogic::Load() {
    m_deal = gPlay->DealCounter();
    m_top = gEngine->GetTransTop();
    InitSlider();
    FillMoves();
    HighlightItem(m_top, true, true);
    ShowMoveInfo(m_top);
    m_expanded = false;
}

void frmQuickMoveLogic::InitSlider() {
    m_sliderMax = gEngine->GetTransTop();
    m_sliderValue = gEngine->GetTransID();
}

void frmQuickMoveLogic::FillMoves() {
    const qint16 top = gEngine->GetTransTop();
    m_rows.clear();
    m_rows.reserve(top + 1);
    m_styles = QVector<RowStyle>(top + 1, RowStyle::Normal);
    m_rows.append({QStringLiteral("Start"), QLatin1String("Name :") + gGamePlay->GameName,
                   QLatin1String("Game No.:") + GameText::NoText(gGamePlay->GameNo), QString()});
    // The test n > 0 ends the loop if top is 32767, where the increment wraps to a negative
    // number. The card count is stored one lower than shown: 0 appears as "1".
    for (qint16 n = 1; n <= top && n > 0; ++n) {
        m_rows.append(
            {QString::number(n), SourceText(n), DestinationText(n), QString::number(gEngine->mCards(n) + 1)});
        if (gEngine->Multi(n) == 1) m_styles[n] = RowStyle::Grey;
    }
    m_changed.clear();
    m_selected = -1;
    m_highlighted = -1;
}

// Queues real changes only. A row can be queued twice, for example when its highlight is removed
// and set again.
void frmQuickMoveLogic::SetRowStyle(int row, RowStyle style) {
    if (row < 0 || row >= m_styles.size() || m_styles[row] == style) return;
    m_styles[row] = style;
    m_changed.append(row);
}

QVector<int> frmQuickMoveLogic::TakeChangedRows() {
    QVector<int> rows;
    rows.swap(m_changed);
    return rows;
}

// m_highlighted remembers which row to reset at the next jump. Selecting the same row again still
// raises the count, so the list scrolls back to it.
void frmQuickMoveLogic::HighlightItem(int row, bool bold, bool select) {
    if (row < 0 || row >= m_rows.size()) return;
    if (select) {
        m_selected = row;
        ++m_selectCount;
    }
    SetRowStyle(row, bold ? RowStyle::Highlight : RowStyle::Normal);
    if (bold)
        m_highlighted = row;
    else if (m_highlighted == row)
        m_highlighted = -1;
}

// Position 0 is the deal and has no move to look up, so it shows the game and 0 cards.
void frmQuickMoveLogic::ShowMoveInfo(qint16 n) {
    m_text1 = n == 0 ? QLatin1String("Game Name : ") + gGamePlay->GameName + QLatin1String(" - Game No.: ") +
                           GameText::NoText(gGamePlay->GameNo)
                     : MoveText(n);
    m_text2 = QLatin1String("Move : ") + QString::number(n);
    m_text3 = QLatin1String("Cards Moved : ") + QString::number(n == 0 ? 0 : gEngine->mCards(n) + 1);
    m_caption = QLatin1String("Move: ") + QString::number(n) + QLatin1String(" - ") + m_text1;
}

// A changed move count also ends the dialog, because the rows were filled for exactly m_top moves.
bool frmQuickMoveLogic::GameGone() const {
    return m_gone || gGamePlay->Game_Status == gsNone || gPlay->DealCounter() != m_deal ||
           gEngine->GetTransTop() != m_top;
}

bool frmQuickMoveLogic::Jump(qint16 position) {
    gEngine->MoveTo(position);
    if (gEngine->ReplayDamaged()) {
        m_gone = true;
        gGamePlay->ClearDamagedReplay();
        return false;
    }
    return !GameGone();
}

void frmQuickMoveLogic::SliderScroll(qint16 value) {
    // While a step of the engine lets events run, nothing may jump; the next action catches up.
    if (m_sliderBusy || gPlay->Busy() || GameGone()) return;
    // The flag stops a second call from entering while MoveTo runs. The old highlight is removed
    // before the new one is set; in the reverse order, a jump to the same row would leave it
    // unmarked.
    m_sliderBusy = true;
    m_sliderValue = value;
    if (Jump(value)) {
        m_sliderValue = gEngine->GetTransID();
        ShowMoveInfo(m_sliderValue);
        // The row last highlighted, which after undos is not the slider's row.
        if (m_highlighted >= 0) HighlightItem(m_highlighted, false, false);
        HighlightItem(m_sliderValue, true, true);
    }
    m_sliderBusy = false;
}

// Clicks are ignored while a replay is being followed, since the replay is moving the position
// itself. The row index is the position, so row 5 jumps to move 5.
void frmQuickMoveLogic::RowClick(int row) {
    if (m_replayTimerOn || m_rowBusy || gPlay->Busy() || GameGone()) return;
    if (row < 0 || row >= m_rows.size()) return;
    m_rowBusy = true;
    if (m_highlighted >= 0) HighlightItem(m_highlighted, false, false);
    if (Jump(qint16(row))) {
        m_sliderValue = gEngine->GetTransID();
        HighlightItem(m_sliderValue, true, true);
        ShowMoveInfo(m_sliderValue);
    }
    m_rowBusy = false;
}

void frmQuickMoveLogic::StepBack() {
    if (m_sliderValue <= 0) return;
    SliderScroll(qint16(m_sliderValue - 1));
}

void frmQuickMoveLogic::StepForward() {
    if (m_sliderValue >= m_sliderMax) return;
    SliderScroll(qint16(m_sliderValue + 1));
}

// With 12 moves, position 0 disables both back buttons and position 12 both forward ones. Between
// ticks the buttons may lag, so StepBack and StepForward check the limits themselves.
void frmQuickMoveLogic::tmrMove_Timer() {
    if (!m_moveTimerOn) return;
    m_backEnabled = m_replayBackEnabled = m_sliderValue != 0;
    m_forwardEnabled = m_replayForwardEnabled = m_sliderValue != m_sliderMax;
}

void frmQuickMoveLogic::ReplayBack() {
    if (GameGone()) return;
    m_timers.StartBack();
    m_replayTimerOn = true;
}

void frmQuickMoveLogic::ReplayForward() {
    if (GameGone()) return;
    m_timers.StartForward();
    m_replayTimerOn = true;
}

// The controls are not released here; tmrReplay_Timer does that once Running() returns false.
void frmQuickMoveLogic::ReplayStop() {
    mGen::StopReplay();
}

// The move timer goes off during a replay because its tick would enable the step buttons again.
void frmQuickMoveLogic::SetReplayControls(bool replaying) {
    m_sliderEnabled = m_backEnabled = m_forwardEnabled = !replaying;
    m_moveTimerOn = m_replayBackEnabled = m_replayForwardEnabled = !replaying;
    m_stopEnabled = replaying;
}

// The position is taken over before Running() is tested, so the replay's last step is still shown
// in the tick that unlocks the controls. A tick that finds the game busy is skipped and the next
// one catches up.
void frmQuickMoveLogic::tmrReplay_Timer() {
    if (!m_replayTimerOn || GameGone() || gPlay->Busy()) return;
    SliderScroll(gEngine->GetTransID());
    SetReplayControls(true);
    if (!m_timers.Running()) {
        m_replayTimerOn = false;
        SetReplayControls(false);
    }
}

void frmQuickMoveLogic::MoreClick() {
    m_expanded = !m_expanded;
}
