#pragma once

#include <QString>
#include <QVector>

// The main window's replay timers, as the Moves Manager starts and follows them.
class ReplayTimers {
public:
    virtual ~ReplayTimers() = default;
    virtual void StartForward() = 0;
    virtual void StartBack() = 0;
    virtual bool Running() const = 0;
};

// What the Moves Manager does, apart from its widgets: the rows of the move list, the slider
// over the positions 0 (the deal) to the last recorded move, jumps, steps and the replay it
// starts. Rows are indexed by position: row 0 is "Start", row n is move n.
class frmQuickMoveLogic {
public:
    enum class RowStyle { Normal, Grey, Highlight };
    struct MoveRow {
        QString Text, Source, Destination, Cards;
    };

    static constexpr int kCollapsedTwips = 1400;
    static constexpr int kExpandedTwips = 5000;

    explicit frmQuickMoveLogic(ReplayTimers& timers);

    // Move n's places, counted from 0 as the move list stores them, and both joined.
    static QString SourceText(qint16 n);
    static QString DestinationText(qint16 n);
    static QString MoveText(qint16 n);

    // ---- the user's actions and the two timers ----
    void Load();
    // The slider moved to value by the user; also the step buttons' and tmrReplay's work.
    void SliderScroll(qint16 value);
    void RowClick(int row);
    void StepBack();
    void StepForward();
    void ReplayBack();
    void ReplayForward();
    void ReplayStop();
    void MoreClick();
    void tmrMove_Timer();
    void tmrReplay_Timer();

    // ---- what the widgets show ----
    const QVector<MoveRow>& Rows() const { return m_rows; }
    RowStyle Style(int row) const { return m_styles.value(row, RowStyle::Normal); }
    // Rows whose style changed since the last call; the widget repaints only those.
    QVector<int> TakeChangedRows();
    int SelectedRow() const { return m_selected; }
    // Counts the selections made, so the widget applies each once and leaves the player's own
    // keyboard moves in the list alone.
    int SelectCount() const { return m_selectCount; }

    qint16 SliderMax() const { return m_sliderMax; }
    qint16 SliderValue() const { return m_sliderValue; }
    QString Text1() const { return m_text1; }
    QString Text2() const { return m_text2; }
    QString Text3() const { return m_text3; }
    QString Caption() const { return m_caption; }
    bool Expanded() const { return m_expanded; }
    QString MoreCaption() const { return m_expanded ? QStringLiteral("<< Less") : QStringLiteral("More >>"); }
    int HeightTwips() const { return m_expanded ? kExpandedTwips : kCollapsedTwips; }

    bool SliderEnabled() const { return m_sliderEnabled; }
    bool BackEnabled() const { return m_backEnabled; }
    bool ForwardEnabled() const { return m_forwardEnabled; }
    bool ReplayBackEnabled() const { return m_replayBackEnabled; }
    bool ReplayForwardEnabled() const { return m_replayForwardEnabled; }
    bool StopEnabled() const { return m_stopEnabled; }
    bool MoveTimerOn() const { return m_moveTimerOn; }
    bool ReplayTimerOn() const { return m_replayTimerOn; }

    // True once the game the dialog was opened on is gone (ended, replaced, or cleared after a
    // damaged record); the dialog then closes.
    bool GameGone() const;

private:
    void FillMoves();
    void HighlightItem(int row, bool bold, bool select);
    void ShowMoveInfo(qint16 n);
    void InitSlider();
    void SetRowStyle(int row, RowStyle style);
    // Jumps with cEngine.MoveTo; false when the game did not survive the jump.
    bool Jump(qint16 position);
    void SetReplayControls(bool replaying);

    ReplayTimers& m_timers;
    QVector<MoveRow> m_rows;
    QVector<RowStyle> m_styles;
    QVector<int> m_changed;
    int m_selected = -1;
    int m_highlighted = -1;
    int m_selectCount = 0;

    qint16 m_sliderMax = 0;
    qint16 m_sliderValue = 0;
    QString m_text1, m_text2, m_text3, m_caption;
    bool m_expanded = false;

    bool m_sliderEnabled = true;
    bool m_backEnabled = true;
    bool m_forwardEnabled = true;
    bool m_replayBackEnabled = true;
    bool m_replayForwardEnabled = true;
    bool m_stopEnabled = false;
    bool m_moveTimerOn = true;
    bool m_replayTimerOn = false;

    bool m_sliderBusy = false;
    bool m_rowBusy = false;

    quint64 m_deal = 0;
    qint16 m_top = 0;
    bool m_gone = false;
};
