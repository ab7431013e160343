/*
 * Opens the rules window and the help window and tracks each through a QPointer, which becomes
 * null by itself once the window is destroyed. ShowRules replaces an open rules window with a new
 * one built after the named game has been loaded into gCustom, whereas ShowContents reuses a help
 * window that is still open.
 */
#include "editor/RulesAndHelp.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cSound.h"
#include "editor/frmHelp.h"
#include "editor/frmRules.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<frmRules> g_rules;
QPointer<frmHelp> g_help;

} // namespace

namespace mRules {

bool ShowRules(const QString& gName, qint16 iModal, QWidget* owner) {
    if (g_rules) {
        // With WA_DeleteOnClose, close() only schedules the deletion. The pointer is cleared by
        // hand so that OpenRulesWindow does not return the dying window when Init fails below.
        g_rules->close();
        g_rules = nullptr;
    }
    // Showing the definition left from an earlier reader would give another game's rules.
    if (!gCustom->Init(gName)) return false;

    auto* window = new frmRules(owner ? owner : QApplication::activeWindow());
    window->setAttribute(Qt::WA_DeleteOnClose);
    g_rules = window;
    if (iModal == 1) {
        // exec() returns after the dialog has closed and been deleted, so nothing below may use
        // window.
        window->exec();
    } else {
        window->show();
        window->raise();
        window->activateWindow();
    }
    gSound->Rules();
    return true;
}

frmRules* OpenRulesWindow() {
    return g_rules.data();
}

QString HelpIndexFile(const QString& programFolder) {
    const QString candidates[] = {
        programFolder + QStringLiteral("/help/index.html"),
        programFolder + QStringLiteral("/../share/loomwell/help/index.html"),
    };
    // The first existing file wins. From "/opt/app/bin" the second candidate is cleaned to
    // "/opt/app/share/loomwell/help/index.html".
    for (const QString& path : candidates)
        if (QFileInfo(path).isFile()) return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return QString();
}

QString HelpIndexFile() {
    return HelpIndexFile(gData->ProgramFolder());
}

bool ShowContents() {
    const QString index = HelpIndexFile();
    if (index.isEmpty()) {
        UserMessages::MsgBox(QStringLiteral("The help pages could not be found. They belong in the folder "
                                            "\"help\" beside the program."),
                             UserMessages::Buttons::Ok, UserMessages::Icon::Exclamation);
        return false;
    }
    if (!g_help) {
        g_help = new frmHelp(index, QApplication::activeWindow());
        g_help->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        g_help->cmdContents->click();
    }
    g_help->show();
    g_help->raise();
    g_help->activateWindow();
    gSound->Contents();
    return true;
}

frmHelp* OpenHelpWindow() {
    return g_help.data();
}

} // namespace mRules
