#pragma once

#include "core/CoreHooks.h"
#include "core/GameState.h"
#include "core/cCustom.h"

#include <QString>
#include <QVariant>

#include <functional>

enum LoadType : qint16 { ltNew = 0, ltIncomplete = 1, ltFinished = 2, ltPending = 3 };

// The game session: the single way into a game, its clock, score and title.
class cGamePlay : public GameState {
public:
    CoreHooks& Hooks = ::Hooks();

    // ---- starting ----
    // False when nothing was started (refused name, number or file); the game in play then goes on.
    bool StartGame(const QString& cGameName, const QVariant& cGameNo, LoadType cLoadType, qint32 cTime,
                   qint16 cScore, qint16 cRedealsComp);
    bool PlayNumber(const QString& gName, const QVariant& gNo);
    bool PlayRandom(const QString& gName = QString());
    bool Restart();
    bool PlayString(const QString& gNameNo);
    bool PlayFile(const QString& fName, bool bRecent);
    bool PlayPendFile(const QString& fName);
    bool PlayFavFile(const QString& fName);

    // ---- pausing, ending ----
    void PauseGame(bool mEnable);
    bool PauseStatus() const { return m_paused; }
    // Starts or stops the game clock (the main window's game timer).
    void SetClock(bool run);
    void EndGame(qint16 win, bool bTerminate);
    void ClearArea();
    // After a replay or a jump met a record that does not fit the table: the replay stops, the
    // player is told the game is damaged and the table is cleared, so no half-replayed game stays.
    void ClearDamagedReplay();
    void Unload();
    // The one way a game on the table is logged. Won (the end-of-game dialog): auto-saved as
    // finished, its session entry, then its score line; the shut-down then neither keeps it as
    // unfinished nor logs it again. Otherwise (an ended game): its lost score line, its session
    // entry unless the program is ending, then its auto-saved copy as incomplete.
    void LogGame(bool won, bool ending = false);
    bool WinRecorded() const { return m_winRecorded; }

    // ---- values ----
    qint32 Time() const { return m_time; }
    void SetTime(qint32 t) { m_time = t; }
    // One second on the game clock (the main window's game timer).
    void Tick();
    QString TimeString() const;
    qint16 Score() const;
    qint16 Moves() const;
    qint16 Percentage() const;
    qint16 CardsLeft() const;
    // When the game in play was started, in the one shown form.
    QString Game_StartTime() const { return m_startTime; }
    QString LastGName() const;
    bool SetLastGName(const QString& name);
    bool IsPending() const { return Game_LoadingType == ltPending; }
    QString PendFile() const { return m_pendFile; }
    qint16 RedealsComp() const { return m_redealsComp; }

    // The caption the title shows now; Update_Title hands it to the main window.
    QString TitleText() const;
    void Update_Title();

    // The rules the game on the table was dealt with, kept so a saved game keeps them even
    // when its definition changes or goes.
    const cCustom& DealtRules() const { return m_dealtRules; }

    LoadType Game_LoadingType = ltNew;
    QString GameName;
    QVariant GameNo;

private:
    bool LoadChecked(const QString& fName, struct SavedGame& out);
    // Deals the file's game on a table of its own and re-applies its moves, then takes them all
    // back; false, the player told, when a move does not fit either way or the undone table is
    // not the deal. The table in play is not touched.
    bool ReplaysCleanly(const struct SavedGame& game);

    qint32 m_time = 0;
    qint16 m_storedScore = 0;
    qint16 m_redealsComp = 0;
    bool m_paused = false;
    bool m_winRecorded = false;
    QString m_pendFile;
    QString m_startTime;
    cCustom m_dealtRules;
};
