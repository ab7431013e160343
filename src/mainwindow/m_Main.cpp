#include "mainwindow/m_Main.h"

#include "core/DateText.h"
#include "core/RegKeys.h"
#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/cGamePlay.h"
#include "core/mRegistry.h"
#include "core/mStudio.h"
#include "customise/mPlayers.h"
#include "mainwindow/GuiMessages.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/frmSplash.h"
#include "platform/QuitSignals.h"

#include <QApplication>
#include <QLocale>

namespace m_Main {

void InitApplication() {
    // Each step on its own: a failure in one must not keep the others from running.
    mRegistry::SetRegBase();
    gData->SetSesStartTime(DateText::ShortDateTime(Clock::Now()));
    mCustomize::InitPlayers();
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

    // The whole rest of the command line is the path of one saved game.
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const QString commandLine = args.join(' ');

    int rc = 0;
    {
        frmMain window;
        // A session logout or kill closes the window, so shut-down runs as for the close box.
        QuitSignals quit([&window] { window.close(); });
        frmSplash::ShowSplash([&window, commandLine] { window.Form_Load(commandLine); });
        rc = app.exec();
    }
    ReleaseSharedObjects();
    return rc;
}

} // namespace m_Main
