#include "LibraryTest.h"

#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "customise/frmBackGroundLogic.h"
#include "library/mFavorites.h"
#include "library/mPending.h"

#include <QFile>

#include <functional>

// A save killed between writing and renaming leaves its whole new content under the old
// name, "." and six letters; the lists show only their folder's own entries.
TEST_F(LibraryTest, ListsShowTheirFoldersOwnEntriesAndNoLeftoverOfAnInterruptedSave) {
    ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(9))));
    QString pendingGame;
    ASSERT_TRUE(gEngine->SavetoFile(gData->PendingFolder() + "/Spider-9.lw0"));
    ASSERT_TRUE(gCustom->Init("Spider"));
    ASSERT_TRUE(gCustom->SaveStudioGame("Kept game", true, false));
    gData->CreateDefaultSchemeFile();
    const QByteArray favorite = "\"Spider\",42,\"Player1\",#2027-01-05 10:00:00#\r\n";
    const QByteArray scheme = " 1 2 3 4 5 6 \r\n";
    auto copy = [](const QString& from, const QString& to) { ASSERT_TRUE(QFile::copy(from, to)); };

    struct Case {
        const char* what;
        QString folder;
        std::function<void(const QString&)> make; // puts the files there
        std::function<QStringList()> list;
        QStringList shown;
    } cases[] = {
        {"favorites", gData->FavFolder(),
         [&](const QString& f) {
             for (const char* name : {"Mine", "Mine.acFMPv", "Sea.Breeze", "Spider - 1.5", "a:b"})
                 WriteFile(f + '/' + name, favorite);
         },
         [] { return NamesOf(mFavorites::GetFavGames(gData->FavFolder())); },
         {"Mine", "Sea.Breeze", "Spider - 1.5"}},
        {"pending games", gData->PendingFolder(),
         [&](const QString& f) {
             copy(f + "/Spider-9.lw0", f + "/Spider-9.lw0.YlaDgs");
             copy(f + "/Spider-9.lw0", f + "/notes.txt");
         },
         [] { return NamesOf(mPending::GetPendingFiles()); }, {"Spider-9.lw0"}},
        {"colour schemes", gData->SchemeFolder(),
         [&](const QString& f) {
             for (const char* name : {"Mine", "Mine.acFMPv", "Sea.Breeze", "a:b"})
                 WriteFile(f + '/' + name, scheme);
         },
         [] {
             frmBackGroundLogic dialog;
             dialog.Load();
             QStringList names;
             for (const auto& scheme : dialog.Schemes())
                 names << scheme.Name;
             return names;
         },
         {"Default Color Scheme", "Mine", "Sea.Breeze"}},
        {"created games", gData->GamesFolder(),
         [&](const QString& f) { copy(f + "/Kept game.gam", f + "/Kept game.gam.YlaDgs"); },
         [] { return gCustom->GetStudioGames(); }, {"1", "Kept game"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(c.folder);
        EXPECT_EQ(c.list(), c.shown);
    }
    EXPECT_EQ(gData->TotalGames(), 8);
}
