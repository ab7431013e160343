#include "SoundRecorder.h"
#include "TestEnv.h"

#include "core/CoreHooks.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cSound.h"
#include "core/mCustomize.h"
#include "core/mRegistry.h"
#include "customise/frmPlayers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using mCustomize::GetCurPlayer;

// A fallback that no test stores as a name, so a value that does not exist can be told from one
// stored as an empty string.
const QString kMissing = QStringLiteral("<missing>");

class PlayersTest : public CoreTest {
protected:
    // Writes the slots 1..n as given ("" leaves a slot empty) and the current player.
    static void Store(const QStringList& slots, const QString& current) {
        // List position 0 goes to the value named "1". Slots beyond the list keep what they had,
        // so a test that stores several lists in turn must empty them itself.
        for (int s = 0; s < slots.size(); ++s)
            ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Players, QString::number(s + 1), slots[s]));
        ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Players, RegKeys::CurPlayer, current));
    }

    // The 20 slots as stored, trailing empty or missing ones left off.
    static QStringList Slots() {
        // Gaps between names stay in the result as empty strings, so a slot list that was not
        // closed up fails the comparison: Ann in slot 1 and Bob in slot 3 give "Ann", "", "Bob".
        QStringList slots;
        for (int s = 1; s <= 20; ++s)
            slots.append(mRegistry::GetRegString(RegKeys::Players, QString::number(s), ""));
        while (!slots.isEmpty() && slots.last().isEmpty())
            slots.removeLast();
        return slots;
    }

    // Numbered(3) gives P1, P2, P3, so a name tells which slot it started in.
    static QStringList Numbered(int n) {
        QStringList names;
        for (int i = 1; i <= n; ++i)
            names.append(QStringLiteral("P%1").arg(i));
        return names;
    }

    // Taking path() of the application folder drops its last component and leaves the parent
    // folder.
    static QString MakerFolder() { return QFileInfo(gData->AppDir()).path(); }
    // Builds the expected path independently of PlayerScoreFile, so an error there cannot hide by
    // appearing on both sides of a comparison.
    static QString ScoreFile(const QString& player) {
        return MakerFolder() + QStringLiteral("/Loomwell 6.0") + player + QStringLiteral(".sre");
    }
    static void WriteScore(const QString& player, const QByteArray& bytes) {
        WriteFile(ScoreFile(player), bytes);
    }
    static QByteArray ReadScore(const QString& player) {
        QFile f(ScoreFile(player));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
};

// ---- slots ----

TEST_F(PlayersTest, SlotsAreReadOneByOneAndCountedOverAllTwenty) {
    EXPECT_EQ(mCustomize::GetPlayerCount(), 0);
    EXPECT_EQ(mCustomize::GetPlayer(1), "");
    EXPECT_EQ(GetCurPlayer(), "");
    // Slot 2 is never written and slot 3 is stored empty. Neither may be counted, and neither may
    // end the count before slot 20, so the result is 2.
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Players, "1", "Ann"));
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Players, "3", ""));
    ASSERT_TRUE(mRegistry::SaveRegString(RegKeys::Players, "20", "Zed"));
    EXPECT_EQ(mCustomize::GetPlayerCount(), 2);
    EXPECT_EQ(mCustomize::GetPlayer(20), "Zed");
    // Slot numbers just outside 1 to 20 read as empty.
    for (qint16 outside : {qint16(0), qint16(21), qint16(-1)})
        EXPECT_EQ(mCustomize::GetPlayer(outside), "");
}

TEST_F(PlayersTest, SetPlayerStoresTheSlotAndOnlyOnRequestTheCurrentPlayer) {
    // Slot 2 is filled while slot 1 is still missing: SetPlayer writes exactly the slot it is
    // given, and finding a free one is left to AddPlayer.
    ASSERT_TRUE(mCustomize::SetPlayer(2, "Bob", false));
    EXPECT_EQ(mRegistry::GetRegString(RegKeys::Players, "2", kMissing), "Bob");
    EXPECT_EQ(mRegistry::GetRegString(RegKeys::Players, RegKeys::CurPlayer, kMissing), kMissing);
    ASSERT_TRUE(mCustomize::SetPlayer(1, "Ann", true));
    EXPECT_EQ(GetCurPlayer(), "Ann");
    EXPECT_FALSE(mCustomize::SetPlayer(21, "Nope", false));
    EXPECT_EQ(mRegistry::GetRegString(RegKeys::Players, "21", kMissing), kMissing);
}

// ---- start-up ----

TEST_F(PlayersTest, FirstRunCreatesPlayer1AsTheCurrentPlayer) {
    mCustomize::InitPlayers();
    EXPECT_EQ(Slots(), QStringList{"Player1"});
    EXPECT_EQ(GetCurPlayer(), "Player1");
    // A second start must find the existing player and add nothing.
    mCustomize::InitPlayers();
    EXPECT_EQ(Slots(), QStringList{"Player1"});
}

// A current name that matches no slot is replaced by the first player. In the second case Ann
// moves from slot 2 to 1 and Bob from 5 to 2, and Bob stays current because the current player is
// kept by name.
TEST_F(PlayersTest, StartUpKeepsExistingPlayersAndRepairsWhatScoresDependOn) {
    struct Case {
        QStringList slots;
        QString current;
        QStringList expectSlots;
        QString expectCurrent;
    };
    const Case cases[] = {
        {{"Ann", "Bob"}, "Bob", {"Ann", "Bob"}, "Bob"},
        {{"", "Ann", "", "", "Bob"}, "Bob", {"Ann", "Bob"}, "Bob"}, // gaps closed, order kept
        {{"Ann", "Bob"}, "", {"Ann", "Bob"}, "Ann"},                // score lines need a player
        {{"Ann", "Bob"}, "Gone", {"Ann", "Bob"}, "Ann"},
        {{"Ann", "Bob"}, "ann", {"Ann", "Bob"}, "Ann"}, // names compare exactly
    };
    for (const Case& c : cases) {
        // Store writes only as many slots as it is given, so names left by the previous case, such
        // as Bob in slot 5, would otherwise leak into this one.
        for (int s = 1; s <= 20; ++s)
            mRegistry::SaveRegString(RegKeys::Players, QString::number(s), "");
        Store(c.slots, c.current);
        mCustomize::InitPlayers();
        EXPECT_EQ(Slots(), c.expectSlots) << c.slots.join('|').toStdString();
        EXPECT_EQ(GetCurPlayer(), c.expectCurrent) << c.slots.join('|').toStdString();
    }
}

// ---- score log file ----

TEST_F(PlayersTest, ScoreFileLiesBesideAppDirNamedByProductAndPlayer) {
    EXPECT_EQ(mCustomize::PlayerScoreFile("Player1"), MakerFolder() + "/Loomwell 6.0Player1.sre");
    EXPECT_EQ(QFileInfo(mCustomize::PlayerScoreFile("Player1")).path(), QFileInfo(gData->AppDir()).path());
    // Names that would lead out of the folder or cannot be part of a file name give an empty path,
    // which callers can test for.
    for (const QString& bad : {QString(""), QString("a/b"), QString("../x"), QString(".."), QString("a\nb")})
        EXPECT_EQ(mCustomize::PlayerScoreFile(bad), "") << bad.toStdString();
}

// ---- add ----

TEST_F(PlayersTest, AddFillsTheFirstFreeSlotAndLeavesTheCurrentPlayer) {
    // The new names must land in slots 2 and 3 in the order they were added. Success shows no
    // message.
    Store({"Ann"}, "Ann");
    EXPECT_TRUE(mCustomize::AddPlayer("ann"));   // differs in case only: another player
    EXPECT_TRUE(mCustomize::AddPlayer(" Bob ")); // blanks at either end are part of the name
    EXPECT_EQ(Slots(), (QStringList{"Ann", "ann", " Bob "}));
    EXPECT_EQ(GetCurPlayer(), "Ann");
    EXPECT_TRUE(messages->texts.isEmpty());
}

// Compared word for word with the message shown, so a change to the program's text has to be made
// here as well.
const QString kUnsafe =
    QStringLiteral("A player name becomes part of a file name, so it cannot contain any of the "
                   "characters \\ / : * ? \" < > | or a control character, and cannot be \".\" "
                   "or \"..\".");

// A name that must be turned down and the single message expected for it. Adding and renaming
// share these, so both must apply the same rules.
struct Refusal {
    QString name;
    QString message;
};

// The two "Player Exists !" rows hold only while Ann and Bob are stored, so tests using this table
// have to store both first. The last name is one character over the limit of 25.
const Refusal kRefusals[] = {
    {"", "Please Enter a Valid Name"},
    {"Ann", "Player Exists !"},
    {"Bob", "Player Exists !"},
    {"a/b", kUnsafe},
    {"..", kUnsafe},
    {".", kUnsafe},
    {"x*", kUnsafe},
    {"tab\there", kUnsafe},
    {QString(26, 'x'), "A player name can have at most 25 characters."},
};

TEST_F(PlayersTest, AddRefusesNamesWithTheirMessageAndChangesNothing) {
    Store({"Ann", "Bob"}, "Ann");
    for (const Refusal& r : kRefusals) {
        messages->texts.clear();
        EXPECT_FALSE(mCustomize::AddPlayer(r.name)) << r.name.toStdString();
        EXPECT_EQ(messages->texts, QStringList{r.message}) << r.name.toStdString();
        EXPECT_EQ(Slots(), (QStringList{"Ann", "Bob"}));
    }
    // Exactly 25 characters are still accepted, which pins the limit from the other side.
    EXPECT_TRUE(mCustomize::AddPlayer(QString(25, 'x')));
}

TEST_F(PlayersTest, TwentyPlayersAtMost) {
    // Starts one below the limit: the 20th player goes in silently and the 21st brings the only
    // message.
    Store(Numbered(19), "P1");
    EXPECT_TRUE(mCustomize::AddPlayer("P20"));
    EXPECT_FALSE(mCustomize::AddPlayer("P21"));
    EXPECT_EQ(messages->texts, QStringList{"Maximum 20 Players Only!"});
    EXPECT_EQ(Slots(), Numbered(20));
    // Slots() stops at 20, so a stray 21st value has to be looked for separately.
    EXPECT_EQ(mRegistry::GetRegString(RegKeys::Players, "21", kMissing), kMissing);
}

// ---- rename ----

TEST_F(PlayersTest, RenamingTheCurrentPlayerCarriesItsNameAndScoreLog) {
    // Bob sits in the middle, so a rename that removed the name and appended the new one would
    // change the order and fail.
    Store({"Ann", "Bob", "Cy"}, "Bob");
    WriteScore("Bob", "\"10/1/2005 11:31:55 AM\",\"Scarab\",123456,754,312,771,1\r\n");
    WriteScore("Ann", "ann's");
    ASSERT_TRUE(mCustomize::RenamePlayer("Bob", "Robert"));
    EXPECT_EQ(Slots(), (QStringList{"Ann", "Robert", "Cy"}));
    EXPECT_EQ(GetCurPlayer(), "Robert");
    EXPECT_FALSE(QFile::exists(ScoreFile("Bob")));
    // The content must arrive byte for byte, including the quotes and the CRLF line end.
    EXPECT_EQ(ReadScore("Robert"), "\"10/1/2005 11:31:55 AM\",\"Scarab\",123456,754,312,771,1\r\n");
    EXPECT_EQ(ReadScore("Ann"), "ann's");
}

TEST_F(PlayersTest, RenamingAnotherPlayerLeavesTheCurrentOneAndCreatesNoFile) {
    Store({"Ann", "Bob"}, "Ann");
    // Names compare exactly, so a change of case alone counts as a new name and is not refused as
    // a duplicate. Bob has no score log, and the rename must succeed without one.
    ASSERT_TRUE(mCustomize::RenamePlayer("Bob", "bob"));
    EXPECT_EQ(Slots(), (QStringList{"Ann", "bob"}));
    EXPECT_EQ(GetCurPlayer(), "Ann");
    EXPECT_FALSE(QFile::exists(ScoreFile("bob")));
}

TEST_F(PlayersTest, RenameRefusesBadNamesIncludingTheUnchangedOne) {
    Store({"Ann", "Bob"}, "Ann");
    WriteScore("Ann", "scores");
    // The table contains "Ann" itself, so renaming a player to its own name is refused as a
    // duplicate. Slots, current player and log are checked after each row, because a rename that
    // stopped halfway would leave them out of step.
    for (const Refusal& r : kRefusals) {
        messages->texts.clear();
        EXPECT_FALSE(mCustomize::RenamePlayer("Ann", r.name)) << r.name.toStdString();
        EXPECT_EQ(messages->texts, QStringList{r.message}) << r.name.toStdString();
        EXPECT_EQ(Slots(), (QStringList{"Ann", "Bob"}));
        EXPECT_EQ(GetCurPlayer(), "Ann");
        EXPECT_EQ(ReadScore("Ann"), "scores");
    }
}

TEST_F(PlayersTest, RenameNeverOverwritesAnotherScoreLog) {
    Store({"Ann"}, "Ann");
    WriteScore("Ann", "ann's");
    // No slot holds "Old", so the name itself is acceptable and only the existing file can stop
    // the rename.
    WriteScore("Old", "left from a player removed by hand");
    EXPECT_FALSE(mCustomize::RenamePlayer("Ann", "Old"));
    ASSERT_EQ(messages->texts.size(), 1);
    // Only the file name is required in the message; its other wording is left open.
    EXPECT_TRUE(messages->texts[0].contains("Loomwell 6.0Old.sre"));
    EXPECT_EQ(Slots(), QStringList{"Ann"});
    EXPECT_EQ(GetCurPlayer(), "Ann");
    EXPECT_EQ(ReadScore("Ann"), "ann's");
    EXPECT_EQ(ReadScore("Old"), "left from a player removed by hand");
}

// ---- delete ----

TEST_F(PlayersTest, DeleteClosesTheGapAndRemovesExactlyThatScoreLog) {
    Store({"Ann", "Bob", "Cy", "Dee", "Eve"}, "Ann");
    // The three names share a beginning, so a delete that matched by prefix or trimmed blanks
    // would also remove the logs of "Cy " or "Cyd".
    WriteScore("Cy", "cy");
    WriteScore("Cy ", "a longer name");
    WriteScore("Cyd", "another");
    ASSERT_TRUE(mCustomize::DeletePlayer("Cy"));
    EXPECT_EQ(Slots(), (QStringList{"Ann", "Bob", "Dee", "Eve"}));
    // Dee and Eve move to slots 3 and 4, and the vacated slot 5 is stored as empty, not removed.
    // With a missing value the fallback would come back instead.
    EXPECT_EQ(mRegistry::GetRegString(RegKeys::Players, "5", kMissing), "");
    EXPECT_FALSE(QFile::exists(ScoreFile("Cy")));
    EXPECT_EQ(ReadScore("Cy "), "a longer name");
    EXPECT_EQ(ReadScore("Cyd"), "another");
}

TEST_F(PlayersTest, DeletingTheFirstOfTwentyMovesEveryNameDown) {
    // P20 is made current because the current player cannot be deleted. All 19 remaining names
    // then have to move, the longest shift possible.
    Store(Numbered(20), "P20");
    ASSERT_TRUE(mCustomize::DeletePlayer("P1"));
    EXPECT_EQ(Slots(), Numbered(20).mid(1));
}

TEST_F(PlayersTest, TheCurrentPlayerAndUnknownNamesAreNotDeleted) {
    Store({"Ann", "Bob"}, "Ann");
    WriteScore("Ann", "ann's");
    EXPECT_FALSE(mCustomize::DeletePlayer("Ann"));
    // Compared before the two unknown names are tried, so this test sets no rule about messages
    // for those.
    EXPECT_EQ(messages->texts, QStringList{"The current player cannot be deleted."});
    EXPECT_FALSE(mCustomize::DeletePlayer("Nobody"));
    EXPECT_FALSE(mCustomize::DeletePlayer("bob"));
    EXPECT_EQ(Slots(), (QStringList{"Ann", "Bob"}));
    EXPECT_EQ(ReadScore("Ann"), "ann's");
}

// ---- the dialogs ----

class PlayersDialogTest : public PlayersTest {
protected:
    // Detaches a recording player that was local to the finished test before the base class cleans
    // up.
    void TearDown() override {
        mSound::SetPlayer(nullptr);
        PlayersTest::TearDown();
    }

    template <class T> static T* Find(QWidget& w, const char* name) {
        T* child = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static QStringList Entries(frmPlayers& dialog) {
        QStringList names;
        auto* list = Find<QListWidget>(dialog, "lvPlayer");
        for (int i = 0; i < list->count(); ++i)
            names.append(list->item(i)->text());
        return names;
    }
    // An empty string means the list has no current item.
    static QString Selected(frmPlayers& dialog) {
        auto* item = Find<QListWidget>(dialog, "lvPlayer")->currentItem();
        return item ? item->text() : QString();
    }
    // Item views take mouse events on their viewport, and visualItemRect gives coordinates in that
    // same viewport, so the click must be sent there and not to the list itself.
    static void ClickEntry(frmPlayers& dialog, int row) {
        auto* list = Find<QListWidget>(dialog, "lvPlayer");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    static void Press(QWidget& dialog, const char* button) {
        QTest::mouseClick(Find<QPushButton>(dialog, button), Qt::LeftButton);
    }

    // Runs `act` on the name-input dialog as soon as it opens modally, and closes it if `act`
    // left it open, so a failing test never hangs. `opened` tells whether it appeared at all.
    void WhenInputOpens(std::function<void(dlGInput&)> act) {
        // Call this before pressing the button. The press does not return while the modal dialog
        // runs, so the zero timer has to be waiting already and fires inside that dialog's event
        // loop. The action is copied into the timer because this function returns first, and the
        // test locals it refers to must still exist when it runs.
        inputOpened = false;
        QTimer::singleShot(0, [this, act] {
            auto* input = qobject_cast<dlGInput*>(QApplication::activeModalWidget());
            // If something else or nothing is modal, the flag stays false and the action is
            // skipped.
            if (!input) return;
            inputOpened = true;
            act(*input);
            if (input->isVisible()) input->reject();
        });
    }
    // Typed keys replace a selected preset. Return confirms the input unless another key is
    // passed.
    static void Type(dlGInput& input, const QString& text, Qt::Key end = Qt::Key_Return) {
        auto* edit = Find<QLineEdit>(input, "Text1");
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, end);
    }

    bool inputOpened = false;
};

TEST_F(PlayersDialogTest, FirstRunShowsPlayer1SelectedThatCannotBeDeleted) {
    mCustomize::InitPlayers();
    RecordingPlayer player;
    mSound::SetPlayer(&player);
    const QString wav = WriteFile(home->Path() + "/players.wav", TinyWav());
    ASSERT_TRUE(gSound->SetSound(RegKeys::SoundTags::Players, wav));
    frmPlayers dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Players");
    EXPECT_EQ(player.played, QStringList{wav});
    EXPECT_EQ(Entries(dialog), QStringList{"Player1"});
    EXPECT_EQ(Selected(dialog), "Player1");
    EXPECT_FALSE(Find<QPushButton>(dialog, "cmdDelete")->isEnabled());
    EXPECT_FALSE(Find<QListWidget>(dialog, "lvPlayer")->item(0)->icon().isNull());
}

TEST_F(PlayersDialogTest, DeleteIsOfferedForEveryoneButTheCurrentPlayer) {
    Store({"Ann", "Bob", "Cy"}, "Bob");
    frmPlayers dialog;
    dialog.show();
    EXPECT_EQ(Selected(dialog), "Bob");
    auto* del = Find<QPushButton>(dialog, "cmdDelete");
    EXPECT_FALSE(del->isEnabled());
    ClickEntry(dialog, 0);
    EXPECT_TRUE(del->isEnabled());
    ClickEntry(dialog, 1);
    EXPECT_FALSE(del->isEnabled());
    // Delete has to follow the keyboard as well as the mouse, so the move from Bob to Cy is made
    // with the Down key.
    QTest::keyClick(Find<QListWidget>(dialog, "lvPlayer"), Qt::Key_Down);
    EXPECT_EQ(Selected(dialog), "Cy");
    EXPECT_TRUE(del->isEnabled());
}

TEST_F(PlayersDialogTest, NewAddsTheTypedNameAndShowsIt) {
    Store({"Ann"}, "Ann");
    frmPlayers dialog;
    dialog.show();
    QString prompt, caption;
    // Prompt and caption are copied while the input is open and compared after the press returns.
    WhenInputOpens([&](dlGInput& input) {
        prompt = Find<QLabel>(input, "Label1")->text();
        caption = input.windowTitle();
        Type(input, "Bob");
    });
    Press(dialog, "cmdAdd");
    EXPECT_TRUE(inputOpened);
    EXPECT_EQ(prompt, "Add Player");
    EXPECT_EQ(caption, "Loomwell 6.0");
    EXPECT_EQ(Entries(dialog), (QStringList{"Ann", "Bob"}));
    // Adding a player neither selects it nor makes it current.
    EXPECT_EQ(Selected(dialog), "Ann");
    EXPECT_EQ(GetCurPlayer(), "Ann");
}

TEST_F(PlayersDialogTest, NewWithTwentyPlayersOnlyTells) {
    Store(Numbered(20), "P1");
    frmPlayers dialog;
    dialog.show();
    WhenInputOpens([](dlGInput&) {});
    Press(dialog, "cmdAdd");
    // With no modal dialog the press returns without running the waiting timer. Handling events
    // here lets it fire, so the flag really reports whether an input had opened, and no timer is
    // left pointing at the fixture.
    QCoreApplication::processEvents();
    EXPECT_FALSE(inputOpened);
    EXPECT_EQ(messages->texts, QStringList{"Maximum 20 Players Only!"});
    EXPECT_EQ(Slots(), Numbered(20));
}

TEST_F(PlayersDialogTest, NewWithNineteenPlayersOpensTheInput) {
    // One free slot is left, so the input must still open and the list grows from 19 to 20.
    Store(Numbered(19), "P1");
    frmPlayers dialog;
    dialog.show();
    WhenInputOpens([](dlGInput& input) { Type(input, "Last"); });
    Press(dialog, "cmdAdd");
    EXPECT_TRUE(inputOpened);
    EXPECT_EQ(Entries(dialog).size(), 20);
}

TEST_F(PlayersDialogTest, EditRenamesTheSelectedPlayerWithItsScoreLog) {
    // Bob is current and so already selected when the dialog opens, which lets Edit act on him
    // without a click.
    Store({"Ann", "Bob"}, "Bob");
    WriteScore("Bob", "bob's");
    frmPlayers dialog;
    dialog.show();
    QString preset;
    WhenInputOpens([&](dlGInput& input) {
        auto* edit = Find<QLineEdit>(input, "Text1");
        preset = edit->selectedText(); // the whole preset is selected, so typing replaces it
        Type(input, "Robert");
    });
    Press(dialog, "cmdEdit");
    EXPECT_EQ(preset, "Bob");
    EXPECT_EQ(Entries(dialog), (QStringList{"Ann", "Robert"}));
    EXPECT_EQ(Selected(dialog), "Robert");
    EXPECT_EQ(GetCurPlayer(), "Robert");
    EXPECT_EQ(ReadScore("Robert"), "bob's");
}

TEST_F(PlayersDialogTest, EditWithTheNameUnchangedStaysOpenUntilCancelled) {
    Store({"Ann", "Bob"}, "Ann");
    frmPlayers dialog;
    dialog.show();
    bool stayedOpen = false;
    WhenInputOpens([&](dlGInput& input) {
        QTest::mouseClick(Find<QPushButton>(input, "OKButton"), Qt::LeftButton);
        // Recorded before Esc is sent, since the input is closed by the time the press returns.
        stayedOpen = input.isVisible();
        QTest::keyClick(Find<QLineEdit>(input, "Text1"), Qt::Key_Escape);
    });
    Press(dialog, "cmdEdit");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(messages->texts, QStringList{"Player Exists !"});
    EXPECT_EQ(Slots(), (QStringList{"Ann", "Bob"}));
}

TEST_F(PlayersDialogTest, InputRefusalsKeepTheDialogOpenAndCancelAddsNothing) {
    Store({"Ann"}, "Ann");
    // Shown directly instead of being run modally, so the test can send keys one after another and
    // look at the dialog between them.
    dlGInput input("Add Player", "");
    input.show();
    auto* edit = Find<QLineEdit>(input, "Text1");
    // The field stops at the same 25 characters that AddPlayer allows.
    EXPECT_EQ(edit->maxLength(), 25);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(input.isVisible());
    // The refused empty name left the field empty, so the second attempt is exactly "a:b".
    QTest::keyClicks(edit, "a:b");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(input.isVisible());
    EXPECT_EQ(messages->texts, (QStringList{"Please Enter a Valid Name", kUnsafe}));
    QTest::mouseClick(Find<QPushButton>(input, "CancelButton"), Qt::LeftButton);
    EXPECT_FALSE(input.isVisible());
    EXPECT_EQ(Slots(), QStringList{"Ann"});
}

TEST_F(PlayersDialogTest, DeleteAsksFirst) {
    Store({"Ann", "Bob", "Cy"}, "Ann");
    WriteScore("Bob", "bob's");
    frmPlayers dialog;
    dialog.show();
    ClickEntry(dialog, 1);
    messages->answer = UserMessages::Answer::No;
    Press(dialog, "cmdDelete");
    EXPECT_EQ(messages->texts, QStringList{"Are you sure you want to delete this player"});
    EXPECT_EQ(Entries(dialog), (QStringList{"Ann", "Bob", "Cy"}));
    EXPECT_EQ(ReadScore("Bob"), "bob's");

    // Nothing is clicked again: after No, Bob must still be the selected entry, and the second
    // press has to act on him.
    messages->answer = UserMessages::Answer::Yes;
    Press(dialog, "cmdDelete");
    EXPECT_EQ(Entries(dialog), (QStringList{"Ann", "Cy"}));
    EXPECT_EQ(Slots(), (QStringList{"Ann", "Cy"}));
    // With Bob gone the selection falls back to the current player, so Delete must be disabled
    // again.
    EXPECT_EQ(Selected(dialog), "Ann");
    EXPECT_FALSE(Find<QPushButton>(dialog, "cmdDelete")->isEnabled());
    EXPECT_FALSE(QFile::exists(ScoreFile("Bob")));
}

TEST_F(PlayersDialogTest, SelectStoresTheCurrentPlayerAndCancelDoesNot) {
    struct Case {
        Qt::Key key;
        QString expect;
    };
    for (Case c : {Case{Qt::Key_Escape, "Ann"}, Case{Qt::Key_Return, "Cy"}}) {
        // Stored again on each pass, so Cy can only become current through the Return key of that
        // pass.
        Store({"Ann", "Bob", "Cy"}, "Ann");
        frmPlayers dialog;
        dialog.show();
        ClickEntry(dialog, 2);
        // Both keys are sent to the list, which has to let them through to the dialog. Both close
        // it, but only Return stores the selected name.
        QTest::keyClick(Find<QListWidget>(dialog, "lvPlayer"), c.key);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(GetCurPlayer(), c.expect) << c.key;
    }
}

TEST_F(PlayersDialogTest, SelectAndCancelButtons) {
    Store({"Ann", "Bob"}, "Ann");
    {
        frmPlayers dialog;
        dialog.show();
        // Clicking an entry alone must not change the current player; the name is stored only when
        // the dialog is accepted.
        ClickEntry(dialog, 1);
        Press(dialog, "cmdCancel");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(GetCurPlayer(), "Ann");
    }
    frmPlayers dialog;
    dialog.show();
    ClickEntry(dialog, 1);
    Press(dialog, "cmdSelect");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(GetCurPlayer(), "Bob");
}

} // namespace

namespace {

// The name box opens wide enough for its own title (with the title bar's icon and buttons)
// and for a name of the longest kind.
TEST_F(PlayersDialogTest, TheNameBoxShowsItsTitleAndAWholeLongName) {
    dlGInput input("Add Player", "");
    input.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&input));
    QFont bold = input.font();
    bold.setBold(true);
    EXPECT_GE(input.width(), QFontMetrics(bold).horizontalAdvance(input.windowTitle()) + 130);
    auto* edit = Find<QLineEdit>(input, "Text1");
    const QString longest = "Wilhelmina Montgomery-Ash"; // 25 characters
    ASSERT_EQ(longest.size(), edit->maxLength());
    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(longest) + 8);
}

} // namespace
