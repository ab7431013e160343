#include "mainwindow/m_Main.h"

#include "core/DateText.h"
#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/cPlay.h"
#include "core/mCustomize.h"
#include "core/mOptions.h"
#include "core/mRegistry.h"
#include "core/mStudio.h"
#include "customise/frmOptions.h"
#include "customise/frmPlayers.h"
#include "customise/mReg.h"
#include "library/mFavorites.h"
#include "library/mGameFiles.h"
#include "library/mPending.h"
#include "library/mRecent.h"
#include "mainwindow/GuiMessages.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmSplash.h"
#include "mainwindow/mMenu.h"
#include "mainwindow/mToolbar.h"
#include "platform/AppIcon.h"
#include "platform/MenuIcons.h"
#include "platform/OneCopy.h"
#include "platform/QuitSignals.h"
#include "platform/qMenu.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QToolBar>

#include <cstdio>

namespace m_Main {
namespace {
// How long a later start tries to reach the running copy.
constexpr int kHandOverMs = 5000;

OneCopy* g_oneCopy = nullptr;
bool g_loaded = false; // the main window has loaded and opened its first game
QStringList g_handedOver;
bool g_openScheduled = false;

void RaiseMainWindow() {
    if (!gMainWindow) return;
    if (gMainWindow->isMinimized()) gMainWindow->setWindowState(gMainWindow->windowState() & ~Qt::WindowMinimized);
    gMainWindow->raise();
    gMainWindow->activateWindow();
    // A dialog of the program's waiting for an answer comes up with it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

// The files later starts were given, each opened as Open Game would, once the player could
// have chosen Open Game: the window loaded, no dialog of the program's open, no deal or move
// under way.
void OpenHandedOver() {
    g_openScheduled = false;
    if (g_handedOver.isEmpty()) return;
    if (!gMainWindow || !g_loaded || QApplication::activeModalWidget() || gPlay->Busy()) {
        g_openScheduled = true;
        QTimer::singleShot(200, &OpenHandedOver);
        return;
    }
    mGameFiles::OpenGameFile(g_handedOver.takeFirst());
    mMenu::UpdateMenus();
    if (!g_handedOver.isEmpty()) {
        g_openScheduled = true;
        QTimer::singleShot(0, &OpenHandedOver);
    }
}

void TakeHandedOver(const QString& commandLine) {
    RaiseMainWindow();
    const QString path = commandLine.trimmed();
    if (path.isEmpty()) return;
    g_handedOver.append(path);
    if (!g_openScheduled) {
        g_openScheduled = true;
        QTimer::singleShot(0, &OpenHandedOver);
    }
}
} // namespace

void InitApplication() {
    // Each step on its own: none of them reports a failure that would stop the next.
    mRegistry::SetRegBase();
    mCustomize::ApplyBackground();
    gData->SetSesStart(Clock::Now());
    mCustomize::InitPlayers();
    // Without a main window just the settings steps above are carried out.
    if (!gMainWindow) return;
    // The menu items must exist before the steps below, which work on them.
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
    // Needs the menus and the toolbar built, as it copies the state of each menu item to its
    // button.
    mMenu::UpdateMenus();
    mReg::AssociateWhenMissing();
}

void UnloadAllForms() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hidden windows are left alone, and the result of close() is not looked at.
        if (w != gMainWindow && w->isVisible()) w->close();
    }
}

void ExitApplication() {
    // From here on a later start waits for this copy to end, then runs by itself.
    if (g_oneCopy) g_oneCopy->StopListening();
    gGamePlay->Unload();
    UnloadAllForms();
}

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    CreateSharedObjects();
    mStudio::InitProduct();
    InstallGuiMessages();
    QApplication::setWindowIcon(AppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("loomwell"));

    // The whole rest of the command line is the path of one saved game.
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const QString commandLine = args.join(' ');

    // One copy per home: a second start gives its file to the first, touching nothing itself.
    // The path goes over as this start's working folder makes it.
    OneCopy oneCopy(gData->AppDirPath() + QStringLiteral("/Running.lock"));
    const QString trimmed = commandLine.trimmed();
    const QString handed = trimmed.isEmpty() ? QString() : QFileInfo(trimmed).absoluteFilePath();
    QString why;
    switch (oneCopy.Begin(handed, kHandOverMs, &why)) {
    case OneCopy::Start::HandedOver:
        ReleaseSharedObjects();
        return 0;
    case OneCopy::Start::Failed: {
        const QString text = trimmed.isEmpty()
                                 ? QStringLiteral("%1 is already running, but %2.").arg(gData->ProdName(), why)
                                 : QStringLiteral("%1 is already running, but %2, so \"%3\" was not opened.")
                                       .arg(gData->ProdName(), why, trimmed);
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::fflush(stderr);
        UserMessages::MsgBox(text, UserMessages::Buttons::Ok, UserMessages::Icon::Critical);
        ReleaseSharedObjects();
        return 1;
    }
    case OneCopy::Start::Unguarded:
        std::fprintf(stderr, "%s: runs, but %s.\n", qPrintable(gData->ProdName()), qPrintable(why));
        break;
    case OneCopy::Start::First:
        break;
    }
    oneCopy.Received = &TakeHandedOver;
    g_oneCopy = &oneCopy;
    mStudio::InitEdition();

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
        frmSplash::ShowSplash([&window, commandLine] {
            window.Form_Load(commandLine);
            g_loaded = true;
        });
        rc = app.exec();
    }
    g_oneCopy = nullptr;
    g_loaded = false;
    ReleaseSharedObjects();
    return rc;
}

} // namespace m_Main
