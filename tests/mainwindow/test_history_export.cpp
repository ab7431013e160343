#include "FullDisk.h"
#include "PlainUser.h"
#include "TableBuilder.h"
#include "TestEnv.h"

#include "core/DateText.h"
#include "core/FileNames.h"
#include "core/HeadlessBoard.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cEngine.h"
#include "core/cGamePlay.h"
#include "core/cGames.h"
#include "core/cPlay.h"
#include "core/mCustomize.h"
#include "core/mGen1.h"
#include "core/mRegistry.h"
#include "mainwindow/frmHistoryLogic.h"
#include "platform/mFileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Spider 4711 laid out by hand so every record is known: King, Queen and Jack of one suit on
// the first three piles; the Queen goes onto the King, the Jack onto her, both to the empty
// fourth pile, and that last move is undone.
class HistoryExportTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // gPlay holds the address of a fixture member from here on, so TearDown has to take it
        // back before the fixture is destroyed. The same goes for the dialog function, which
        // captures `this`.
        gPlay->SetBoard(&board);
        ASSERT_TRUE(gGamePlay->PlayNumber("Spider", QVariant(qlonglong(4711))));
        ASSERT_TRUE(mCustomize::SetCurPlayer("Player1"));
        TableBuilder::GatherAll();
        // Empties the record so the history starts with the moves below. The Put calls add nothing
        // to it: three moves and one undo leave the position at 2.
        gEngine->ClearTRANS();
        TableBuilder::Put(12, ccHome, 0, true);
        const qint16 queen = TableBuilder::Put(11, ccHome, 1, true);
        const qint16 jack = TableBuilder::Put(10, ccHome, 2, true);
        Move(queen, 0, 0);
        Move(jack, 0, 0);
        // The 1 stands for the Jack lying on the Queen, which goes along. Undoing this move sets
        // the position back from 3 to 2 but keeps the third record, so the export has an undone
        // move to show.
        Move(queen, 3, 1);
        ASSERT_TRUE(gEngine->Undo(0));
        ASSERT_EQ(gEngine->GetTransID(), 2);
        gGamePlay->SetTime(150); // 0:02:30, so the score is below zero
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        startFolder = mGen1::GetSaveInitDir();
        mFile::SetFileDialog(
            {{}, [this](const QString& title, const QString& proposed, const QString& filter) {
                 asked.append({title, proposed, filter});
                 return answer;
             }});
    }
    void TearDown() override {
        mFile::SetFileDialog({});
        Clock::SetNow(std::nullopt);
        gPlay->SetBoard(nullptr);
        CoreTest::TearDown();
    }
    static void Move(qint16 card, qint16 pile, qint16 carried) {
        qint32 kind = tmMove;
        gPlay->MoveCard(card, ccHome, pile, qint16(gPlay->GetTop(ccHome, pile) + 1), kind, 0, carried, true);
    }
    static QByteArray Fixture(const char* name) {
        return Bytes(QStringLiteral(LOOMWELL_TEST_DATA "/history/") + name);
    }
    bool Succeeded() const { return messages->texts.contains("Successfully Exported"); }

    struct Asked {
        QString title, proposed, filter;
    };
    HeadlessBoard board;
    QString startFolder;
    QString answer;
    QVector<Asked> asked;
};
} // namespace

TEST_F(HistoryExportTest, TheFileHoldsTheGameAndEveryMoveUndoneOnesToo) {
    struct Case {
        QVariant gameNo;
        const char* fixture;
        const char* proposed;
    } cases[] = {
        {QVariant(qlonglong(4711)), "numeric.txt", "Spider-4711.txt"},
        {QVariant(QString("Lucky 7")), "typed.txt", "Spider-Lucky 7.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // The table and moves stay the same; just the number changes, once numeric and once typed
        // text, and it has to appear in both the file and the proposed name.
        gGamePlay->GameNo = c.gameNo;
        answer = startFolder + "/" + c.fixture;
        frmHistoryLogic::Export();
        EXPECT_EQ(Bytes(answer), Fixture(c.fixture));
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_EQ(asked.back().proposed, startFolder + "/" + c.proposed);
        EXPECT_EQ(asked.back().filter, "Loomwell 6.0 Game History (*.txt *.TXT)");
        EXPECT_TRUE(Succeeded());
    }
}

TEST_F(HistoryExportTest, AReplacedFileIsWrittenWholeAndTheRememberedFolderStays) {
    // Filled with 5000 bytes so that writing a shorter text over it in place would leave x's at
    // the end.
    const QString path = WriteFile(startFolder + "/old.txt", QByteArray(5000, 'x'));
    const QString remembered = mRegistry::GetRegString(RegKeys::General, RegKeys::SaveInitDir, "<none>");
    answer = path;
    frmHistoryLogic::Export();
    EXPECT_EQ(Bytes(path), frmHistoryLogic::HistoryText().toUtf8());
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(mRegistry::GetRegString(RegKeys::General, RegKeys::SaveInitDir, "<none>"), remembered);
    EXPECT_EQ(asked.back().title, "Export Game History");
}

TEST_F(HistoryExportTest, CancelOrAFolderThatIsNotThereWritesNothingAndSaysNothing) {
    // In turn: a cancelled dialog, a folder that does not exist and must not be created, and a
    // bare name without a folder.
    for (const QString& chosen : {QString(), startFolder + "/gone/x.txt", QString("Spider-4711.txt")}) {
        SCOPED_TRACE(qPrintable(chosen));
        answer = chosen;
        frmHistoryLogic::Export();
        EXPECT_TRUE(messages->texts.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(startFolder + "/gone"));
    EXPECT_TRUE(QDir(startFolder).entryList(QDir::Files).isEmpty());
}

TEST_F(HistoryExportTest, AGameNumberTextProposesOneNameInsideTheStartFolder) {
    for (const char* typed : {"../../evil", "a/b", "..", "x\ny", "/etc/passwd"}) {
        SCOPED_TRACE(typed);
        gGamePlay->GameNo = QVariant(QString(typed));
        answer.clear();
        frmHistoryLogic::Export();
        ASSERT_FALSE(asked.isEmpty());
        const QFileInfo proposed(asked.back().proposed);
        // A slash kept from the typed text would move the proposal into another folder and show up
        // here.
        EXPECT_EQ(proposed.absolutePath(), QFileInfo(startFolder).absoluteFilePath());
        EXPECT_TRUE(FileNames::IsSafeFileName(proposed.fileName()));
        EXPECT_TRUE(proposed.fileName().endsWith(".txt"));
    }
    gGamePlay->GameNo = QVariant(QString("../../evil"));
    // Slashes turn into underscores while dots stay, so ../../evil becomes .._.._evil between the
    // prefix and the extension.
    EXPECT_EQ(frmHistoryLogic::ProposedName(), "Spider-.._.._evil.txt");
}

TEST_F(HistoryExportTest, AWriteThatFailsKeepsTheOldFileAndSaysWhy) {
    // File permissions do not hold back root, so the locked targets need an ordinary user.
    AsPlainUser plain(home->Path());
    const QString folder = home->Path() + "/exports";
    ASSERT_TRUE(QDir().mkpath(folder + "/locked"));
    const QString oldFile = WriteFile(folder + "/old.txt", "the old history\r\n");
    ASSERT_TRUE(QDir().mkpath(folder + "/taken.txt"));
    // Opening a pipe for writing normally blocks until somebody reads from it, so the export has
    // to refuse this target without hanging.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/pipe.txt").constData(), 0666), 0);
    ASSERT_TRUE(QFile::setPermissions(folder + "/locked", QFile::ReadOwner | QFile::ExeOwner |
                                                              QFile::ReadOther | QFile::ExeOther));
    // Renaming a new file over this one would need no write permission on the file itself, so its
    // read-only state has to be respected separately.
    ASSERT_TRUE(QFile::setPermissions(oldFile, QFile::ReadOwner | QFile::ReadOther));
    for (const QString& target :
         {folder + "/locked/x.txt", oldFile, folder + "/taken.txt", folder + "/pipe.txt"}) {
        SCOPED_TRACE(qPrintable(target));
        messages->texts.clear();
        answer = target;
        frmHistoryLogic::Export();
        ASSERT_EQ(messages->texts.size(), 1);
        EXPECT_TRUE(messages->texts[0].contains(target)) << qPrintable(messages->texts[0]);
        EXPECT_FALSE(Succeeded());
    }
    EXPECT_EQ(Bytes(oldFile), "the old history\r\n");
    EXPECT_FALSE(QFileInfo::exists(folder + "/locked/x.txt"));
    EXPECT_TRUE(QFileInfo(folder + "/taken.txt").isDir());
    EXPECT_EQ(
        QDir(folder + "/locked").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0);
    // QDir::Files leaves out the two folders and the pipe, so the one entry is old.txt. Hidden
    // files are listed too, as a temporary file may be one.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file left behind";
}

TEST_F(HistoryExportTest, AFullDiskKeepsTheOldFileAndSaysWhy) {
    const QString folder = home->Path() + "/full";
    ASSERT_TRUE(QDir().mkpath(folder));
    FullDisk disk(folder, 512);
    if (!disk.Mounted()) GTEST_SKIP() << qPrintable(disk.Why());
    // Written after mounting, so that it lies on the small disk, and before Fill, while there is
    // still room for it.
    const QString oldFile = WriteFile(folder + "/old.txt", "the old history\r\n");
    disk.Fill();
    answer = oldFile;
    frmHistoryLogic::Export();
    ASSERT_EQ(messages->texts.size(), 1);
    EXPECT_TRUE(messages->texts[0].contains(oldFile));
    EXPECT_FALSE(Succeeded());
    EXPECT_EQ(Bytes(oldFile), "the old history\r\n");
}
