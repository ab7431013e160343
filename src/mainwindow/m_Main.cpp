#include "mainwindow/m_Main.h"

#include "core/DateText.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/mCustomize.h"
#include "core/mOptions.h"
#include "core/mRegistry.h"
#include "core/mStudio.h"
#include "customise/frmOptions.h"
#include "customise/frmPlayers.h"
#include "customise/mReg.h"
#include "library/mFavorites.h"
#include "library/mPending.h"
#include "library/mRecent.h"
#include "mainwindow/GuiMessages.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmSplash.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/mToolbar.h"
#include "platform/AppIcon.h"
#include "platform/MenuIcons.h"
#include "platform/QuitSignals.h"
#include "platform/qMenu.h"

#include <QApplication>
#include <QLocale>
#include <QToolBar>

namespace m_Main {

void InitApplication() {
    // Each step on its own: none of them reports a failure that would stop the next.
    mRegistry::SetRegBase();
    mCustomize::ApplyBackground();
    gData->SetSesStart(Clock::Now());
    mCustomize::InitPlayers();
    if (!gMainWindow) return;
    mMenu::SetupMenus(gMainWindow);
    gMainWindow->Menu1()->SetImageList(mMenu::MenuImageList());
    gMainWindow->Menu1()->AttachForm(gMainWindow);
    mRecent::SetMenu(gMainWindow->Menu1());
    mRecent::FillRecentMenus();
    mPending::SetMenu(gMainWindow->Menu1());
    mPending::RefreshPendMenu();
    mFavorites::SetMenu(gMainWindow->Menu1());
    mFavorites::RefreshFavMenu();
    mToolbar::BuildToolbar(
        gMainWindow->Toolbar1(), [](const QString& key) { DoCommand(key); },
        [](const QString& key) { return mMenu::MenuIcon(key); });
    mToolbar::ApplyToolbar(gMainWindow->Toolbar1());
    gMainWindow->Toolbar1()->setVisible(mOptions::GetShowToolbar() == 1);
    mCustomize::SetWallpaperTimer();
    if (mCustomize::GetWPTimerValue() == mCustomize::wpSession) mCustomize::RandomBackground();
    gMainWindow->UpdateMenus = [] { mMenu::UpdateMenus(); };
    mMenu::UpdateMenus();
    mReg::AssociateWhenMissing();
}

void UnloadAllForms() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != gMainWindow && w->isVisible()) w->close();
    }
}

void ExitApplication() {
    gGamePlay->Unload();
    UnloadAllForms();
}

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    CreateSharedObjects();
    mStudio::InitEdition();
    InstallGuiMessages();
    QApplication::setWindowIcon(AppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("loomwell"));

    // The whole rest of the command line is the path of one saved game.
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const QString commandLine = args.join(' ');

    int rc = 0;
    {
        frmMain window;
        // A session logout or kill closes the window, so shut-down runs as for the close box.
        QuitSignals quit([&window] {
            if (window.isVisible())
                window.close();
            else
                QCoreApplication::quit(); // still on the splash: nothing is in play yet
        });
        frmSplash::ShowSplash([&window, commandLine] { window.Form_Load(commandLine); });
        rc = app.exec();
    }
    ReleaseSharedObjects();
    return rc;
}

} // namespace m_Main
