// A saved game as opened from disk: the header and records are checked as read, what opens
// replays to its end, undoes to the very deal (as a table dealt afresh lies), redoes to the
// same table and saves back the same moves.
#include "FuzzEnv.h"
#include "TableBuilder.h"

#include "core/FileNames.h"
#include "core/SavedGameFile.h"
#include "core/SharedObjects.h"
#include "core/TextForm.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/cTable.h"
#include "core/mStudio.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEnv::Init();
    gGamePlay->ClearArea();
    gEngine->ClearTRANS();
    const QString path = FuzzEnv::WriteInput("game.lw0", data, size);
    QString why;
    auto game = SavedGames::Read(path, &why);
    if (!game) {
        FUZZ_CHECK(!why.isEmpty());
        FUZZ_CHECK(!gGamePlay->PlayFile(path, false));
        FUZZ_CHECK(gGamePlay->Game_Status == gsNone && !gPlay->Dealt());
        FuzzEnv::TakeMessages();
        return 0;
    }
    const GameHeader& h = game->Header;
    FUZZ_CHECK(FileNames::IsSafeFileName(h.GameName));
    FUZZ_CHECK(GameHeaders::IsGameNumber(h.GameNo));
    FUZZ_CHECK(
        GameHeaders::RuleValuesInRange(h.HPiles, h.HOrder, h.HSpace, h.HAK, h.HMulti, h.MOrder, h.Suits));
    FUZZ_CHECK(game->Records.size() <= cEngine::kMaxTrans);

    if (!gGamePlay->PlayFile(path, false)) {
        // Refused (a deal that cannot be laid, moves that do not fit it): nothing is left in play.
        FUZZ_CHECK(FuzzEnv::TakeMessages() > 0);
        FUZZ_CHECK(gGamePlay->Game_Status == gsNone);
        return 0;
    }
    FUZZ_CHECK(gGamePlay->Game_Status == gsPlaying);
    FUZZ_CHECK(gEngine->GetTransTop() == game->Records.size());
    FUZZ_CHECK(gEngine->GetTransID() == gEngine->GetTransTop());
    FUZZ_CHECK(TableBuilder::Consistent());
    for (qint16 e = 0; e < gGames->Piles(ccGoal); ++e)
        FUZZ_CHECK(gPlay->GetTop(ccGoal, e) <= 12);
    const TableSnapshot end = TableBuilder::Snapshot();

    gEngine->UndoAll(0);
    FUZZ_CHECK(!gEngine->ReplayDamaged());
    FUZZ_CHECK(gEngine->GetTransID() == 0);
    FUZZ_CHECK(TableBuilder::Consistent());
    cTable fresh;
    fresh.Custom = gGamePlay->DealtRules();
    mStudio::SetupLayout(fresh);
    FUZZ_CHECK(fresh.Play.Init(h.GameNo));
    FUZZ_CHECK(TableBuilder::Snapshot() == TableBuilder::Snapshot(fresh.Play));
    gEngine->RedoAll(0);
    FUZZ_CHECK(!gEngine->ReplayDamaged());
    FUZZ_CHECK(TableBuilder::Snapshot() == end);

    // Saved back, the same moves come out.
    const QString again = FuzzEnv::WriteInput("again.lw0", nullptr, 0);
    FUZZ_CHECK(gEngine->SavetoFile(again));
    auto reread = SavedGames::Read(again);
    FUZZ_CHECK(reread && reread->Records == game->Records);
    FUZZ_CHECK(reread->Header.GameName == h.GameName);
    gGamePlay->ClearArea();
    FuzzEnv::TakeMessages();
    return 0;
}
