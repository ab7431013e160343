#include "MainWindowTest.h"
#include "ReplayToolsTest.h"

#include "customise/frmPlayers.h"
#include "editor/frmAddGame.h"
#include "editor/frmRules.h"
#include "mainwindow/frmFinish.h"
#include "mainwindow/m_Main.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Which buttons of a shown dialog Enter can press: only the named one is the default, and no
// other may take that place by itself (an auto-default button becomes the default while it has
// the focus, and Qt makes the first one the default of a dialog that has none).
void ExpectOnlyTheDefault(QWidget* dlg, const QString& expected) {
    QStringList defaults;
    for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
        if (b->isDefault()) {
            defaults << b->objectName();
            continue;
        }
        EXPECT_FALSE(b->autoDefault())
            << dlg->metaObject()->className() << ": " << b->objectName().toStdString() << " \""
            << b->text().toStdString() << "\" is auto-default";
    }
    EXPECT_EQ(defaults, expected.isEmpty() ? QStringList() : QStringList{expected})
        << dlg->objectName().toStdString();
}

class DialogButtonsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        PlaySmallGame(game); // the commands that need a game and moves are enabled
    }
    // Runs the command, looks at its modal window and closes it; false when none opened.
    bool Inspect(const char* command, const QString& expectedDefault) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            QWidget* dlg = QApplication::activeModalWidget();
            if (!dlg) return;
            opened = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
            ExpectOnlyTheDefault(dlg, expectedDefault);
            dlg->close();
        });
        m_Main::DoCommand(command);
        return opened;
    }
    SmallGame game;
};

TEST_F(DialogButtonsTest, NoButtonOfAnyDialogIsTheDefaultByAccident) {
    const std::pair<const char*, const char*> commands[] = {
        {"Select", ""}, // no entry chosen: Play is hidden and Enter presses nothing
        {"SelNum", "cmdSelect"},  {"MovesMan", ""},         {"AddFav", "cmdOK"},
        {"OrgFav", "cmdClose"},   {"OrgPend", "cmdClose"},  {"HighScore", "cmdClose"},
        {"LogStat", "cmdClose"},  {"GameStat", "cmdClose"}, {"SessionStat", "cmdClose"},
        {"Toolbar", "Command1"},  {"Sounds", "cmdClose"},   {"Animation", "cmdOK"},
        {"Background", "cmdOK"},  {"Deck", "cmdOK"},        {"Players", "cmdSelect"},
        {"AutoSave", "cmdClose"}, {"Hot", "cmdClose"},      {"History", "cmdClose"},
        {"Options", "cmdClose"},  {"Editor", ""},           {"Wizard", "lbNext"},
        {"About", "cmdOK"},
    };
    for (const auto& [command, expected] : commands) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(Inspect(command, QLatin1String(expected))) << "no window opened";
    }

    // The windows that other windows open.
    const std::pair<std::function<std::unique_ptr<QWidget>()>, const char*> nested[] = {
        {[] { return std::make_unique<dlGInput>("Add Player", ""); }, "OKButton"},
        {[] { return std::make_unique<frmAddGame>(); }, "cmdAdd"},
        {[] { return std::make_unique<frmRules>(); }, ""},
        {[] { return std::make_unique<frmFinish>(); }, ""},
    };
    for (const auto& [make, expected] : nested) {
        std::unique_ptr<QWidget> dlg = make();
        SCOPED_TRACE(dlg->metaObject()->className());
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        ExpectOnlyTheDefault(dlg.get(), QLatin1String(expected));
        dlg->close();
    }
}

} // namespace
