#include "core/cGamePlay.h"
#include "core/mStudio.h"

#include "core/DateText.h"
#include "core/GameText.h"
#include "core/Numbers.h"
#include "core/RegKeys.h"
#include "core/SavedGameFile.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cFunc.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/cScore.h"
#include "core/cTable.h"
#include "core/mAutoSave.h"
#include "core/mCustomize.h"
#include "core/mFile.h"
#include "core/mFunc.h"
#include "core/mGen.h"
#include "core/mOptions.h"
#include "core/mRegistry.h"

#include <cmath>
#include <vector>

using UserMessages::Buttons;
using UserMessages::Icon;
using UserMessages::MsgBox;

namespace {
void Refuse(const QString& text) {
    MsgBox(text, Buttons::Ok, Icon::Exclamation);
}

// The recent lists are the core's own; the window only shows the new entry in its menus.
void AddRecent(qint32 list, const QString& value) {
    gFunc->AddtoMRU(list, value);
    if (Hooks().NewRecent) Hooks().NewRecent(list, value);
}

void RefuseDamaged(const QString& gameName) {
    Refuse(
        QStringLiteral("The saved game of \"%1\" is damaged: its moves do not fit its deal.").arg(gameName));
}

// The rules a game is dealt with: its own definition while it has one, else those the caller
// holds (a loaded file's).
void TakeDealRules(cCustom& rules, const QString& gameName) {
    // The copy is put back when Init fails, so the outcome does not depend on what a failed Init
    // leaves in rules.
    const cCustom held = rules;
    if (!rules.Init(gameName)) rules = held;
}

// Holds the board's painting for as long as it lives, so a game re-applied from a file is shown
// once, as it ends up, instead of being replayed move by move before the player.
class HeldPainting {
public:
    explicit HeldPainting(bool hold) : m_hold(hold) {
        if (m_hold) gPlay->Board().HoldPainting(true);
    }
    // Runs on every way out of StartGame, the damaged-replay return included, so painting cannot
    // stay held.
    ~HeldPainting() {
        if (m_hold) gPlay->Board().HoldPainting(false);
    }
    HeldPainting(const HeldPainting&) = delete;
    HeldPainting& operator=(const HeldPainting&) = delete;

private:
    bool m_hold;
};

// Where every card lies and which way up: what a replay undone to its start is compared with.
struct CardPlace {
    qint16 Cell, Pile, Pos;
    bool Face;
    bool operator==(const CardPlace&) const = default;
};

std::vector<CardPlace> CardPlaces(const cPlay& play) {
    std::vector<CardPlace> places;
    for (qint16 id = 0; id < play.TotalCards(); ++id)
        places.push_back({play.Cell(id), play.Pile(id), play.Pos(id), play.FaceMode(id)});
    return places;
}
} // namespace

// ---- starting ----

bool cGamePlay::StartGame(const QString& cGameName, const QVariant& cGameNo, LoadType cLoadType, qint32 cTime,
                          qint16 cScore, qint16 cRedealsComp) {
    mGen::StopReplay();
    if (gPlay->Busy()) return false;
    if (cLoadType == ltNew && !gData->GameExists(cGameName)) {
        Refuse(QStringLiteral("There is no game named \"%1\".").arg(cGameName));
        return false;
    }
    if (!cPlay::GameNumberValue(cGameNo) || !GameHeaders::IsGameNumber(cGameNo)) {
        Refuse(QStringLiteral("\"%1\" is not a game number.").arg(cGameNo.toString()));
        return false;
    }
    // The rules a loaded file brought, in case its game is no longer defined.
    const cCustom fileRules = *gCustom;
    // A new deal needs the game's own definition: never the rules some earlier reader left.
    if (cLoadType == ltNew && !gCustom->Init(cGameName)) {
        *gCustom = fileRules;
        Refuse(QStringLiteral("The game \"%1\" cannot be dealt: its definition is missing or damaged.")
                   .arg(cGameName));
        return false;
    }

    if (Game_Status == gsPlaying) EndGame(0, false);
    if (Game_Status == gsReplay) ClearArea();
    m_paused = false;
    Game_LoadingType = cLoadType;
    if (mRegistry::GetRegInt(RegKeys::BackGround, RegKeys::WPTimerValue, 4) == 4)
        mCustomize::RandomBackground();
    GameName = cGameName;
    GameNo = cGameNo;
    m_startTime = DateText::ShownDateTime(Clock::Now());
    m_redealsComp = cRedealsComp;
    m_winRecorded = false;
    m_time = cTime;
    m_storedScore = cScore;
    *gCustom = fileRules;
    TakeDealRules(*gCustom, cGameName);
    m_dealtRules = *gCustom;
    mStudio::SetupLayout();
    const HeldPainting held(cLoadType != ltNew);
    if (!gPlay->Init(GameNo)) {
        ClearArea();
        return false;
    }
    switch (cLoadType) {
    case ltNew:
        gEngine->ClearTRANS();
        gPlay->AutoMoveCheck();
        break;
    case ltFinished:
        Game_Status = gsReplay;
        if (Hooks.StartForwardReplay) Hooks.StartForwardReplay();
        Update_Title();
        return true;
    case ltIncomplete:
    case ltPending:
        gEngine->RedoAll(0);
        if (gEngine->ReplayDamaged()) {
            RefuseDamaged(GameName);
            ClearArea();
            return false;
        }
        break;
    }
    AddRecent(0, GameText::Make(cGameName, GameText::NoText(cGameNo)));
    Game_Running = true;
    SetClock(true);
    SetLastGName(cGameName);
    Game_Status = gsPlaying;
    Update_Title();
    return true;
}

bool cGamePlay::PlayNumber(const QString& gName, const QVariant& gNo) {
    return StartGame(gName, gNo, ltNew, 0, 0, 0);
}

bool cGamePlay::PlayRandom(const QString& gName) {
    QString name = gName.isEmpty() ? LastGName() : gName;
    if (name.isEmpty() || !gData->GameExists(name)) {
        // No game to deal: let the player choose one.
        if (Hooks.ChooseGame) Hooks.ChooseGame();
        return false;
    }
    return StartGame(name, mFunc::RandomGameNo(), ltNew, 0, 0, 0);
}

bool cGamePlay::Restart() {
    if (GameName.isEmpty()) return false;
    // These arguments are references to the members StartGame itself assigns. That works because
    // neither EndGame nor ClearArea empties GameName or GameNo; for the same reason a game can be
    // restarted after its table was cleared.
    return StartGame(GameName, GameNo, ltNew, 0, 0, 0);
}

bool cGamePlay::PlayString(const QString& gNameNo) {
    GameText::Parts p = GameText::Split(gNameNo);
    return StartGame(p.GameName, QVariant(p.GameNo), ltNew, 0, 0, 0);
}

bool cGamePlay::LoadChecked(const QString& fName, SavedGame& out) {
    QString why;
    auto game = SavedGames::Read(fName, &why);
    if (!game) {
        Refuse(QStringLiteral("The file \"%1\" cannot be opened as a saved game.\n%2").arg(fName, why));
        return false;
    }
    out = *game;
    return true;
}

bool cGamePlay::ReplaysCleanly(const SavedGame& game) {
    const GameHeader& h = game.Header;
    // Silent, drawn nowhere and tied to no session: its last card wins nothing.
    cTable scratch;
    scratch.Custom.SetFromHeader(h);
    TakeDealRules(scratch.Custom, h.GameName);
    mStudio::SetupLayout(scratch);
    if (!scratch.Play.Init(h.GameNo)) return false;
    const std::vector<CardPlace> deal = CardPlaces(scratch.Play);
    cEngine& moves = scratch.Engine;
    moves.SetRecords(game.Records);
    moves.RedoAll(0);
    // Undo All must be able to take every move back, to the very deal.
    if (!moves.ReplayDamaged()) moves.UndoAll(0);
    if (!moves.ReplayDamaged() && CardPlaces(scratch.Play) == deal) return true;
    RefuseDamaged(h.GameName);
    return false;
}

bool cGamePlay::PlayFile(const QString& fName, bool bRecent) {
    mGen::StopReplay();
    if (gPlay->Busy()) return false;
    SavedGame game;
    if (!LoadChecked(fName, game) || !ReplaysCleanly(game)) return false;
    if (Game_Status == gsPlaying) EndGame(0, false);
    gEngine->SetRecords(game.Records);
    LoadType type =
        fName.right(4).compare(gData->FinExt(), Qt::CaseInsensitive) == 0 ? ltFinished : ltIncomplete;
    gCustom->SetFromHeader(game.Header);
    const GameHeader& h = game.Header;
    if (!StartGame(h.GameName, h.GameNo, type, h.Time, h.Score, 0)) return false;
    // Only a file that opened joins the list.
    if (bRecent) AddRecent(2, fName);
    return true;
}

bool cGamePlay::PlayPendFile(const QString& fName) {
    mGen::StopReplay();
    if (gPlay->Busy()) return false;
    SavedGame game;
    if (!LoadChecked(fName, game) || !ReplaysCleanly(game)) return false;
    if (Game_Status == gsPlaying) EndGame(0, false);
    // A finished game on view goes first, so clearing it cannot forget the pending path.
    if (Game_Status == gsReplay) ClearArea();
    gEngine->SetRecords(game.Records);
    gCustom->SetFromHeader(game.Header);
    // The status is gsNone by now, so StartGame will not call ClearArea before the deal and wipe
    // this path. EndGame needs it later to write the game back.
    m_pendFile = fName;
    const GameHeader& h = game.Header;
    if (!StartGame(h.GameName, h.GameNo, ltPending, h.Time, h.Score, 0)) return false;
    if (Hooks.MarkPendingNowPlaying) Hooks.MarkPendingNowPlaying(fName);
    // The file stays until the game is written back or won: a crash meanwhile loses nothing.
    return true;
}

bool cGamePlay::PlayFavFile(const QString& fName) {
    QString why;
    auto fav = mFile::ReadFavFile(fName, &why);
    if (!fav) {
        Refuse(QStringLiteral("The favorite \"%1\" cannot be read.\n%2").arg(fName, why));
        return false;
    }
    return StartGame(fav->GameName, fav->GameNo, ltNew, 0, 0, 0);
}

// ---- pausing, ending ----

void cGamePlay::SetClock(bool run) {
    if (Hooks.GameClock) Hooks.GameClock(run);
}

void cGamePlay::PauseGame(bool mEnable) {
    m_paused = mEnable;
    // Leaving the pause restarts the clock only for a running game, so it cannot start over a
    // replay or an empty table.
    SetClock(!mEnable && Game_Running);
    if (Hooks.ShowPaused) Hooks.ShowPaused(mEnable);
}

void cGamePlay::Tick() {
    // The count stops at the largest qint32 value, since one more step would overflow a signed
    // integer.
    if (Game_Status == gsPlaying && Game_Running && !m_paused && m_time < std::numeric_limits<qint32>::max())
        ++m_time;
}

void cGamePlay::EndGame(qint16 win, bool bTerminate) {
    if (Game_Status == gsNone) return;
    if (Game_Status == gsReplay) {
        ClearArea();
        return;
    }
    if (Game_LoadingType == ltPending) {
        QString why;
        // The pending list tells its own failure, naming the file.
        if (Hooks.SavePending)
            Hooks.SavePending(m_pendFile);
        else if (!gEngine->SavetoFile(m_pendFile, &why))
            MsgBox(QStringLiteral("The game could not be put back on the pending list.\n%1").arg(why),
                   Buttons::Ok, Icon::Critical);
    } else {
        LogGame(win == 1, bTerminate);
    }
    if (!bTerminate) ClearArea();
}

void cGamePlay::LogGame(bool won, bool ending) {
    if (won) {
        mAutoSave::AutoSaveGame(true);
        gScore->AddSesGame(1);
        gScore->AddScore(1);
        m_winRecorded = true;
        return;
    }
    gScore->AddScore(0);
    if (!ending) gScore->AddSesGame(0);
    mAutoSave::AutoSaveGame(false);
}

void cGamePlay::ClearArea() {
    mGen::StopReplay();
    SetClock(false);
    Game_Running = false;
    // The status changes before Update_Title at the end, so the caption falls back to the product
    // name alone. GameName and GameNo are kept on purpose for Restart.
    Game_Status = gsNone;
    m_pendFile.clear();
    gPlay->ClearAll();
    m_time = 0;
    m_storedScore = 0;
    m_redealsComp = 0;
    m_paused = false;
    m_winRecorded = false;
    Game_LoadingType = ltNew;
    Update_Title();
}

void cGamePlay::ClearDamagedReplay() {
    mGen::StopReplay();
    Refuse(QStringLiteral("The saved game is damaged: its moves do not fit its deal."));
    ClearArea();
}

void cGamePlay::Unload() {
    // The marker is dropped first and set again only after the file was written, so it does not
    // announce an unfinished game that was never saved. A game whose win is recorded needs no
    // further ending, and a pending one goes on to EndGame, which writes it back.
    mGen::SetUnFin(0);
    if (Game_Status != gsPlaying || m_winRecorded) return;
    if (Game_LoadingType != ltPending && mOptions::GetGameSave() == 1) {
        QString why;
        if (gEngine->SavetoFile(gData->UnFinFile(), &why) && mGen::SetUnFin(1)) return;
        // The unfinished game could not be kept: end it the usual way so its auto-save holds it.
        MsgBox(QStringLiteral("The game in play could not be kept for the next session.\n%1").arg(why),
               Buttons::Ok, Icon::Exclamation);
    }
    EndGame(0, true);
}

// ---- values ----

QString cGamePlay::TimeString() const {
    return mFunc::FormatSeconds(m_time);
}

qint16 cGamePlay::Score() const {
    if (!Game_Running) return m_storedScore;
    // Each goal card earns 10 points, three seconds cost one point and two moves cost one. With 20
    // goal cards, 90 seconds and 40 moves this gives 200 - (30 + 20) = 150.
    double v = 10.0 * gEngine->TotalGoalCards() - (m_time / 3.0 + Moves() / 2.0);
    v = RoundHalfEven(v);
    // Clamped before the cast, because converting a double outside the qint16 range is undefined.
    // 300000 seconds alone would cost 100000 points; such a score stops at -32768.
    return static_cast<qint16>(std::clamp(v, -32768.0, 32767.0));
}

qint16 cGamePlay::Moves() const {
    // This is the position in the move list, so undoing lowers it and a grouped action counts once
    // for every card movement it recorded.
    return gEngine->GetTransID();
}

qint16 cGamePlay::Percentage() const {
    // With no cards set there is nothing to divide by, so the result is 0. Otherwise halves round
    // to the even number: 13 of 104 cards is 12.5 and shows as 12.
    if (gGames->TotalCards() <= 0) return 0;
    return static_cast<qint16>(RoundHalfEven(gEngine->TotalGoalCards() * 100.0 / gGames->TotalCards()));
}

qint16 cGamePlay::CardsLeft() const {
    return qint16(gGames->TotalCards() - gEngine->TotalGoalCards());
}

QString cGamePlay::LastGName() const {
    return mRegistry::GetRegString(RegKeys::General, RegKeys::LastGName, QString());
}

bool cGamePlay::SetLastGName(const QString& name) {
    return mRegistry::SaveRegString(RegKeys::General, RegKeys::LastGName, name);
}

QString cGamePlay::TitleText() const {
    QString title = gData->ProdName();
    if (Game_Status == gsNone) return title;
    title += QLatin1String(" [") + GameName + QLatin1String(" - ") + GameText::NoText(GameNo) +
             QLatin1String("] [") + mCustomize::GetCurPlayer() + ']';
    QString stats;
    if (mOptions::GetShowTime() == 1) stats += QLatin1String("Time:") + TimeString() + ' ';
    if (mOptions::GetShowScore() == 1) stats += QLatin1String("Score:") + QString::number(Score()) + ' ';
    if (mOptions::GetShowMoves() == 1) stats += QLatin1String("Moves:") + QString::number(Moves()) + ' ';
    if (mOptions::GetShowCardsLeft() == 1)
        stats += QLatin1String("Cards Left:") + QString::number(CardsLeft()) + ' ';
    // Each part ends in a space as a separator, so the last one is cut: "Score:150 Moves:40 "
    // becomes " [Score:150 Moves:40]". With every option off the brackets are left out too.
    if (!stats.isEmpty()) {
        stats.chop(1);
        title += QLatin1String(" [") + stats + ']';
    }
    if (Game_LoadingType == ltPending) title += QLatin1String(" [Pending List Game]");
    if (Game_LoadingType == ltFinished) title += QLatin1String(" [Finished Game]");
    if (m_paused) title += QLatin1String(" [Game Paused]");
    return title;
}

void cGamePlay::Update_Title() {
    if (Hooks.SetTitle) Hooks.SetTitle(TitleText());
}
