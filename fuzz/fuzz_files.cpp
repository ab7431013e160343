// The files the game library reads without playing them: a saved game's header, a favorite,
// a created game's definition and the listing of the created games' folder.
#include "FuzzEnv.h"

#include "core/FileNames.h"
#include "core/GameHeader.h"
#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/mFile.h"

#include <QDir>

namespace {
// Compares the name and twelve rule fields. The target uses it to show that a refused load left
// gCustom as it was.
bool SameRules(const cCustom& a, const cCustom& b) {
    return a.GameName == b.GameName && a.GOrder == b.GOrder && a.GBase == b.GBase && a.GCards == b.GCards &&
           a.HOrder == b.HOrder && a.HSpace == b.HSpace && a.HPiles == b.HPiles && a.HAK == b.HAK &&
           a.HMulti == b.HMulti && a.RPiles == b.RPiles && a.RCards == b.RCards && a.MOrder == b.MOrder &&
           a.Suits == b.Suits;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEnv::Init();
    const QString path = FuzzEnv::WriteInput("file.lw1", data, size);

    QString why;
    // GameHeaders::Read and LoadGameFile must agree on each input: both take it, with the same
    // name and pile count, or both refuse it.
    if (auto h = GameHeaders::Read(path, &why)) {
        FUZZ_CHECK(FileNames::IsSafeFileName(h->GameName));
        FUZZ_CHECK(GameHeaders::IsGameNumber(h->GameNo));
        FUZZ_CHECK(h->Time >= 0 && h->Moves >= 0 && h->Percentage >= 0 && h->Percentage <= 100);
        FUZZ_CHECK(GameHeaders::RuleValuesInRange(h->HPiles, h->HOrder, h->HSpace, h->HAK, h->HMulti,
                                                  h->MOrder, h->Suits));
        // gCustom outlives this call, so its rules are kept here and put back, and one input
        // cannot affect the next.
        cCustom before = *gCustom;
        FUZZ_CHECK(gCustom->LoadGameFile(path));
        FUZZ_CHECK(gCustom->GameName == h->GameName && gCustom->HPiles == h->HPiles);
        *gCustom = before;
    } else {
        FUZZ_CHECK(!why.isEmpty());
        cCustom before = *gCustom;
        FUZZ_CHECK(!gCustom->LoadGameFile(path));
        FUZZ_CHECK(SameRules(before, *gCustom));
    }

    if (auto fav = mFile::ReadFavFile(path, &why)) {
        FUZZ_CHECK(FileNames::IsSafeFileName(fav->GameName));
        FUZZ_CHECK(GameHeaders::IsGameNumber(fav->GameNo));
    }

    // The same bytes as a created game's file, found through the folder listing.
    const QString folder = gData->GamesFolder();
    // Emptied for each input, because QFile::copy does not replace an existing file and a leftover
    // Fuzzed.gam would be tested in place of the new bytes.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QFile::copy(path, folder + "/Fuzzed.gam");
    const QStringList games = gCustom->GetStudioGames();
    // The first entry is the number of names that follow it: a list of "1" and "Fuzzed" has size
    // 2, and 2 - 1 matches. On an empty list value(0) gives an empty string, so the check fails
    // without reading out of range.
    FUZZ_CHECK(games.value(0) == QString::number(games.size() - 1));
    // The name must be listed whatever the bytes are; only the load below may refuse them.
    FUZZ_CHECK(games.contains("Fuzzed"));
    const cCustom before = *gCustom;
    // Either outcome is allowed, but a load that succeeds must leave values in range and one that
    // fails must change none of the compared rules.
    if (gCustom->LoadStudioFile("Fuzzed")) {
        FUZZ_CHECK(FileNames::IsSafeFileName(gCustom->GameName));
        FUZZ_CHECK(GameHeaders::RuleValuesInRange(gCustom->HPiles, gCustom->HOrder, gCustom->HSpace,
                                                  gCustom->HAK, gCustom->HMulti, gCustom->MOrder,
                                                  gCustom->Suits));
    } else {
        FUZZ_CHECK(SameRules(before, *gCustom));
    }
    *gCustom = before;
    return 0;
}
