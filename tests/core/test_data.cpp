#include "TestEnv.h"

#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/mGen1.h"
#include "core/mRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

namespace {
class DataTest : public CoreTest {
protected:
    QString Maker() const { return home->DataHome() + "/Quenmoor Technologies"; }
    // Only writes the file. The table in gData stays as it was until Refresh_NewGames runs, so
    // callers add all their files first and refresh once.
    void AddCreatedGame(const QString& name) {
        WriteFile(gData->GamesFolder() + "/" + name + ".gam",
                  QString("\"%1\"\r\n10,4,13,0,1,2,0\r\n").arg(name).toUtf8());
    }
};
} // namespace

TEST_F(DataTest, ProductData) {
    EXPECT_EQ(gData->ProdName(), "Loomwell 6.0");
    EXPECT_EQ(gData->ProdNameX(), "Loomwell");
    EXPECT_EQ(gData->Version(), "6.0");
    EXPECT_EQ(gData->IncExt(), ".lw0");
    EXPECT_EQ(gData->FinExt(), ".lw1");
    EXPECT_EQ(gData->GameCode(), 2);
    EXPECT_EQ(QFileInfo(gData->UnFinFile()).fileName(), "Unfin.lw0");
    EXPECT_EQ(gData->TotalGames(), 7);
    EXPECT_EQ(gData->GetGName(1), "Spider");
    EXPECT_EQ(gData->GetGName(7), "Spider Plus");
    // A display name set on the application is appended to every window title by the window
    // system; the titles carry the product name already.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

TEST_F(DataTest, FolderGettersCreateTheTreeLevelByLevel) {
    // Removes the folder two levels above Favorites, so the next getter has to make every level
    // again and not just the last one.
    ASSERT_TRUE(QDir(Maker()).removeRecursively());
    QString fav = gData->FavFolder();
    EXPECT_EQ(fav, Maker() + "/Loomwell 6.0/Favorites");
    EXPECT_TRUE(QFileInfo(fav).isDir());
    EXPECT_EQ(gData->GamesFolder(), Maker() + "/Loomwell 6.0/Custom Games");
    EXPECT_EQ(gData->SchemeFolder(), Maker() + "/Loomwell 6.0/Color Schemes");
    EXPECT_EQ(gData->PendingFolder(), Maker() + "/Loomwell 6.0/Pending List");
    QString saved = home->Documents() + "/My Games/Loomwell 6.0";
    EXPECT_EQ(gData->SavedFolder(), saved);
    EXPECT_EQ(gData->AutoSaveFolder(), saved + "/AutoSave Files");
    for (const QString& f : {gData->GamesFolder(), gData->SchemeFolder(), gData->PendingFolder(), saved,
                             gData->AutoSaveFolder()})
        EXPECT_TRUE(QFileInfo(f).isDir()) << qPrintable(f);
    // A folder removed while running is made again by the next call.
    ASSERT_TRUE(QDir(gData->AppDir()).removeRecursively());
    // Pending List went away together with AppDir, so a path remembered from the earlier call
    // would fail here.
    EXPECT_TRUE(QFileInfo(gData->PendingFolder()).isDir());
}

TEST_F(DataTest, GameTableWithCreatedGames) {
    // Added out of order on purpose: the table must list Aa at 8 and Bb at 9. With 7 built-in
    // games the total is 10, so notes.txt is not counted.
    AddCreatedGame("Bb");
    AddCreatedGame("Aa");
    AddCreatedGame("Spider");
    WriteFile(gData->GamesFolder() + "/notes.txt", "x");
    gData->Refresh_NewGames();
    ASSERT_EQ(gData->TotalGames(), 10);
    EXPECT_EQ(gData->GetGName(8), "Aa");
    EXPECT_EQ(gData->GetGName(9), "Bb");
    EXPECT_EQ(gData->GetGName(10), "Spider");
    EXPECT_TRUE(gData->IsOriginal("Aa"));
    EXPECT_EQ(gData->GetDeck("Bb"), "Two (104 Cards)");
    // Built-in names are found first, and case counts.
    EXPECT_EQ(gData->GetGameID("Spider"), 1);
    // Spider is now in the table twice, at 1 and at 10. Lookup by name stops at 1, so the name
    // counts as built-in even though a created game shares it.
    EXPECT_FALSE(gData->IsOriginal("Spider"));
    // Ids start at 1, which leaves 0 free to mean that no game has this name.
    EXPECT_EQ(gData->GetGameID("spider"), 0);
    EXPECT_FALSE(gData->GameExists("aa"));
    EXPECT_EQ(gData->GetDeck("nothing"), "");
    EXPECT_EQ(gData->GetGName(99), "");

    for (const QString& f : QDir(gData->GamesFolder()).entryList(QDir::Files))
        QFile::remove(gData->GamesFolder() + "/" + f);
    // The refresh must also drop rows whose files are gone, not just append new ones.
    gData->Refresh_NewGames();
    EXPECT_EQ(gData->TotalGames(), 7);
    EXPECT_FALSE(gData->GameExists("Aa"));
}

TEST_F(DataTest, SaveInitDirFallsBackToSavedGamesFolder) {
    EXPECT_EQ(mGen1::GetSaveInitDir(), gData->SavedFolder());
    // Storing a missing folder succeeds; the check happens on reading. The read below returns the
    // fallback, and afterwards the store holds the fallback too.
    ASSERT_TRUE(mGen1::SetSaveInitDir(home->Path() + "/gone"));
    EXPECT_EQ(mGen1::GetSaveInitDir(), gData->SavedFolder());
    EXPECT_EQ(mRegistry::GetRegString(RegKeys::General, RegKeys::SaveInitDir, ""), gData->SavedFolder());
    ASSERT_TRUE(mGen1::SetSaveInitDir(home->Path()));
    EXPECT_EQ(mGen1::GetSaveInitDir(), home->Path());
}

TEST_F(DataTest, HotGameFlags) {
    EXPECT_EQ(mGen1::GetHotGame("Coral"), 0);
    ASSERT_TRUE(mGen1::SetHotGame("Coral", 1));
    EXPECT_EQ(mGen1::GetHotGame("Coral"), 1);
    EXPECT_EQ(mGen1::GetHotGame("Spider Plus"), 0);
}

TEST_F(DataTest, DefaultSchemeFileIsWrittenOnce) {
    gData->CreateDefaultSchemeFile();
    QFile f(gData->DefaultSchemeFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray line = f.readAll();
    f.close();
    // A zone is 14 characters: a space, then the text padded to 13. Five zones make 70, the
    // closing " 0 " brings 73, and the line end adds 2.
    auto zone = [](const char* n) { return QByteArray(" ") + n + QByteArray(13 - int(strlen(n)), ' '); };
    EXPECT_EQ(line, zone("0") + zone("128") + zone("0") + zone("128") + zone("0") + " 0 \r\n");
    EXPECT_EQ(line.size(), 73 + 2);
    // Different content stands in for a player's edited file; the second call must leave it alone.
    WriteFile(gData->DefaultSchemeFile(), "mine");
    gData->CreateDefaultSchemeFile();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("mine"));
}

TEST_F(DataTest, DefaultCustomImageIsWrittenWhenMissing) {
    QString path = gData->DefaultCustImageFile();
    EXPECT_EQ(QFileInfo(path).fileName(), "CustomImage.bmp");
    EXPECT_TRUE(QFileInfo(path).size() > 0);
}

TEST_F(DataTest, ADamagedDefaultCustomImageIsMadeAgainAndAPictureOfTheirOwnIsKept) {
    const QString path = gData->DefaultCustImageFile();
    QFile made(path);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    const QByteArray whole = made.readAll();
    made.close();
    ASSERT_GT(whole.size(), 1000);

    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"empty", {}},
        {"not a picture", QByteArray("not a picture at all")},
        {"cut short", whole.left(whole.size() / 3)},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        WriteFile(path, d.bytes);
        EXPECT_EQ(gData->DefaultCustImageFile(), path);
        ASSERT_TRUE(made.open(QIODevice::ReadOnly));
        EXPECT_EQ(made.readAll(), whole);
        made.close();
    }

    QImage own(16, 8, QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(path, "PNG"));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    const QByteArray theirs = made.readAll();
    made.close();
    gData->DefaultCustImageFile();
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    EXPECT_EQ(made.readAll(), theirs);
}

TEST_F(DataTest, AFolderWithMoreCreatedGamesThanIdsListsTheFirstAndSaysSoOnce) {
    const QString folder = gData->GamesFolder();
    const int listed = cData::kMaxGames - gData->StdGames();
    const int files = listed + 3;
    auto name = [](int i) { return QString("g%1").arg(i, 5, 10, QLatin1Char('0')); };
    for (int i = 0; i < files; ++i) {
        QFile f(folder + '/' + name(i) + ".gam");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    gData->Refresh_NewGames();
    EXPECT_EQ(gData->TotalGames(), cData::kMaxGames);
    EXPECT_EQ(gData->GetGName(cData::kMaxGames), name(listed - 1));
    EXPECT_TRUE(gData->GameExists(name(listed - 1)));
    EXPECT_FALSE(gData->GameExists(name(listed)));
    EXPECT_EQ(gData->GetGameID("no such game"), 0) << "a walk over every id ends";
    EXPECT_EQ(messages->texts,
              QStringList{QString("The folder \"%1\" holds %2 created games; the first %3 are listed and 3 were left "
                                  "out.")
                              .arg(folder)
                              .arg(files)
                              .arg(listed)});
    gData->Refresh_NewGames();
    EXPECT_EQ(messages->texts.size(), 1) << "said once";
}
