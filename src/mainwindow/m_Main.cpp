#include "mainwindow/m_Main.h"

#include "core/SharedObjects.h"
#include "core/cData.h"
#include "core/mStudio.h"
#include "mainwindow/GuiMessages.h"
#include "platform/QuitSignals.h"

#include <QApplication>
#include <QMainWindow>

namespace m_Main {

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    CreateSharedObjects();
    mStudio::InitEdition();
    InstallGuiMessages();

    int rc = 0;
    {
        QMainWindow window;
        window.setWindowTitle(gData->ProdName());
        window.resize(1024, 720);
        // A session logout or kill asks the window to close, so shut-down runs as for the close box.
        QuitSignals quit([&window] { window.close(); });
        window.show();
        rc = app.exec();
    }
    ReleaseSharedObjects();
    return rc;
}

} // namespace m_Main
