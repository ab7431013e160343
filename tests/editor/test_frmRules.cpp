#include "SoundRecorder.h"
#include "TestEnv.h"

#include "core/SharedObjects.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cSound.h"
#include "editor/RulesAndHelp.h"
#include "editor/frmHelp.h"
#include "editor/frmRules.h"
#include "editor/frmRulesLogic.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

class RulesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        mSound::SetPlayer(&player);
        rulesWav = WriteFile(home->Path() + "/rules.wav", TinyWav());
        contentsWav = WriteFile(home->Path() + "/contents.wav", TinyWav());
        ASSERT_TRUE(gSound->SetSound("Rules", rulesWav));
        ASSERT_TRUE(gSound->SetSound("Contents", contentsWav));
    }
    void TearDown() override {
        if (auto* open = mRules::OpenRulesWindow()) delete open;
        if (auto* help = mRules::OpenHelpWindow()) delete help;
        mSound::SetPlayer(nullptr);
        CoreTest::TearDown();
    }

    // A created game, written as its custom game file and entered in the game table.
    void CreateGame(const QString& name, qint16 piles, qint16 hOrder, qint16 space, qint16 mOrder) {
        // Home puts the values into the shared gCustom and the save writes them from there, so
        // whatever was loaded before is replaced.
        gCustom->Home(piles, hOrder, space, 0, 1, 2, mOrder);
        ASSERT_TRUE(gCustom->SaveStudioGame(name, true, false));
    }

    // Puts the texts in the same order as the labels and the expected lists, so that they can be
    // compared as a whole.
    static QStringList Values(const RulesTexts& t) {
        return {t.Game, t.Tab, t.HOrder, t.MOrder, t.MOrder1, t.Space};
    }

    RecordingPlayer player;
    QString rulesWav, contentsWav;
};

TEST_F(RulesTest, TheRulesShowTheGamesOwnValues) {
    // Seven piles, order 5, space 12 and multi card order 1 should read as "(7 Piles )", "Any
    // Card", "King" and "Down Alternate Color". The ampersand in the name checks that it is shown
    // as typed.
    CreateGame("Seven & Up", 7, 5, 12, 1);
    struct Case {
        const char* game;
        QStringList values;
    };
    // The multi card order is listed twice, because the window states it in two places and both
    // labels must agree.
    const Case cases[] = {
        {"Scarab",
         {"Scarab", "(10 Piles )", "Down Regardless of Suit", "Down Regardless of Suit",
          "Down Regardless of Suit", "Any Card"}},
        {"Spider Two Suit",
         {"Spider Two Suit", "(10 Piles )", "Down Regardless of Suit", "Down Same Suit", "Down Same Suit",
          "Any Card"}},
        {"Spider Plus",
         {"Spider Plus", "(10 Piles )", "Down Regardless of Suit", "Down Other Suits", "Down Other Suits",
          "Any Card"}},
        {"Seven & Up",
         {"Seven & Up", "(7 Piles )", "Any Card", "Down Alternate Color", "Down Alternate Color", "King"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // Neither FillRules nor the window is given a game, so both depend on this call having
        // loaded one.
        ASSERT_TRUE(gCustom->Init(c.game));
        EXPECT_EQ(Values(frmRulesLogic::FillRules()), c.values);

        frmRules window;
        const QList<QLabel*> labels = {window.lbGame,   window.lbTab,     window.lbHOrder,
                                       window.lbMOrder, window.lbMOrder1, window.lbSpace};
        QStringList shown;
        for (QLabel* label : labels) {
            shown.append(label->text());
            // Plain text keeps a label from reading a game name as markup.
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
        EXPECT_EQ(shown, c.values);
    }
}

TEST_F(RulesTest, TheWindowIsAFixedToolWindowWithTheFixedTextsAndColouredValues) {
    ASSERT_TRUE(gCustom->Init("Spider"));
    frmRules window;
    EXPECT_EQ(window.windowTitle(), "Rules");
    // The mask strips the hint flags and leaves the window type. It is compared as a whole because
    // Qt::Tool shares bits with Dialog and Popup, so testing single bits would accept those too.
    EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));

    QStringList texts;
    for (QLabel* label : window.findChildren<QLabel*>())
        texts.append(label->text());
    // Compared in full, with the trailing blanks some of these texts have.
    for (const char* fixed :
         {"2 Decks (104 cards)", "Object : ", "To build 8 sets of 13 cards in the tableau in a sequence. ",
          "Layout : ", "Foundation", "(8 Piles)", "No direct building on the foundations.", "Tableau",
          "Build Tableau",
          "A group of cards can be moved to another tableau column only if they are in sequence",
          "Set of cards will be moved to foundation automatically if 13 cards are built in tableau in "
          "sequence ",
          "Spaces in tableau may be filled with ", "Stock ",
          "Click once on the stock to deal a row of cards to the tableau columns. No Redeal. "})
        EXPECT_TRUE(texts.contains(fixed)) << fixed;

    for (QLabel* value : {window.lbHOrder, window.lbMOrder, window.lbMOrder1, window.lbSpace})
        EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(window.lbTab->palette().color(QPalette::WindowText), QColor(64, 0, 0));
    EXPECT_TRUE(window.lbGame->font().bold());

    window.show();
    // Taken after the window is shown, when its layout has settled. Asking for twice the size must
    // then change nothing.
    const QSize size = window.size();
    window.resize(size * 2);
    EXPECT_EQ(window.size(), size) << "a fixed border";
}

TEST_F(RulesTest, AskingAgainReplacesTheOpenWindowWithTheNewGamesRules) {
    ASSERT_TRUE(mRules::ShowRules("Spider", 0));
    // A QPointer turns null when its object is deleted, so it can be checked after the window has
    // gone, where a plain pointer could not.
    QPointer<frmRules> first = mRules::OpenRulesWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->lbGame->text(), "Spider");
    EXPECT_EQ(player.played, QStringList{rulesWav});

    ASSERT_TRUE(mRules::ShowRules("Coral", 0));
    // No event loop runs in this test, so the deletion of the first window has to be delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_TRUE(mRules::OpenRulesWindow());
    EXPECT_EQ(mRules::OpenRulesWindow()->lbGame->text(), "Coral");
    EXPECT_EQ(mRules::OpenRulesWindow()->lbMOrder->text(), "Down Same Color");
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The cast gives null for windows of another class, so this counts visible rules windows and
    // nothing else.
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](QWidget* w) { return qobject_cast<frmRules*>(w) && w->isVisible(); }),
              1);
    // The second request plays the sound again, even though it replaced a window that was already
    // open.
    EXPECT_EQ(player.played.size(), 2);
}

TEST_F(RulesTest, AModalWindowSoundsOnlyOnceItIsClosed) {
    QString shownGame;
    QStringList soundsWhileOpen;
    // Queued before ShowRules, which blocks while the modal window is open. The timer fires inside
    // that wait, notes the sounds played so far and closes the window.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmRules*>(QApplication::activeModalWidget());
        ASSERT_TRUE(window);
        shownGame = window->lbGame->text();
        soundsWhileOpen = player.played;
        window->close();
    });
    ASSERT_TRUE(mRules::ShowRules("Plaza", 1));
    EXPECT_EQ(shownGame, "Plaza");
    EXPECT_TRUE(soundsWhileOpen.isEmpty());
    EXPECT_EQ(player.played, QStringList{rulesWav});
}

TEST_F(RulesTest, AGameWithoutADefinitionShowsNoRules) {
    CreateGame("Gone", 8, 4, 13, 0);
    // The game stays in the game table but its file is gone, so the name is known and the rules
    // still cannot be loaded.
    ASSERT_TRUE(QFile::remove(cCustom::StudioFilePath("Gone")));
    ASSERT_TRUE(mRules::ShowRules("Spider", 0));
    QPointer<frmRules> open = mRules::OpenRulesWindow();
    // Drops the sound of the window just opened, so that the final check covers the failed
    // requests alone.
    player.played.clear();

    // "spider" is refused because names are matched with their case.
    for (const char* name : {"Gone", "spider", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(mRules::ShowRules(name, 0));
        // The window is no longer reported as open even though its deletion is still pending in
        // the event queue.
        EXPECT_EQ(mRules::OpenRulesWindow(), nullptr);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull()) << "the window of the earlier game is closed";
    EXPECT_TRUE(player.played.isEmpty());
}

TEST_F(RulesTest, ContentsShowsTheHelpInItsOwnWindowWithLinksBackAndForward) {
    ASSERT_TRUE(mRules::ShowContents());
    QPointer<frmHelp> help = mRules::OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Loomwell 6.0 Help");
    // The path is cleaned of redundant parts so that it can be compared as text with the file the
    // browser reports.
    const QString index = QDir::cleanPath(gData->ProgramFolder() + "/help/index.html");
    EXPECT_EQ(help->tbPages->source().toLocalFile(), index);
    EXPECT_FALSE(help->tbPages->toPlainText().isEmpty());
    // Escaped markup in the output would mean that the page had been loaded as plain text.
    EXPECT_FALSE(help->tbPages->toHtml().contains("&lt;html")) << "shown as a page, not as its text";
    EXPECT_EQ(player.played, QStringList{contentsWav});
    EXPECT_FALSE(help->cmdBack->isEnabled());

    // A link of the contents page, as a click on it follows it.
    help->tbPages->setSource(QUrl("games.html"));
    // The link is relative, so it is resolved against the page being shown. Only the end is
    // compared.
    EXPECT_TRUE(help->tbPages->source().toString().endsWith("games.html"));
    EXPECT_FALSE(help->tbPages->toPlainText().isEmpty());
    ASSERT_TRUE(help->cmdBack->isEnabled());
    help->cmdBack->click();
    EXPECT_EQ(help->tbPages->source().toLocalFile(), index);
    // Going back is what makes Forward available, so this comes after the step back.
    ASSERT_TRUE(help->cmdForward->isEnabled());
    help->cmdForward->click();
    EXPECT_TRUE(help->tbPages->source().toString().endsWith("games.html"));

    // Asked again: the one window, back at its contents.
    ASSERT_TRUE(mRules::ShowContents());
    // The same window is used again, unlike the rules window, which is replaced by a new one.
    EXPECT_EQ(mRules::OpenHelpWindow(), help.data());
    EXPECT_EQ(help->tbPages->source().toLocalFile(), index);
    help->close();
    // Closing deletes the help window too, once the pending deletion is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull());
}

TEST_F(RulesTest, TheHelpIsFoundBesideTheProgramFirstThenWhereItIsInstalled) {
    const QString root = home->Path() + "/prefix";
    const QString bin = root + "/bin";
    ASSERT_TRUE(QDir().mkpath(bin));
    // With no help in either place the result is an empty path.
    EXPECT_EQ(mRules::HelpIndexFile(bin), "");

    // The installed place is found from the program's folder: up from bin to the prefix, then down
    // into share.
    const QString installed = WriteFile(root + "/share/loomwell/help/index.html", "<html></html>");
    EXPECT_EQ(mRules::HelpIndexFile(bin), installed);
    const QString beside = WriteFile(bin + "/help/index.html", "<html></html>");
    // Both files exist by now, so this shows that the one beside the program wins.
    EXPECT_EQ(mRules::HelpIndexFile(bin), beside);
}

} // namespace
