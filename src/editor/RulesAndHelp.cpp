#include "editor/RulesAndHelp.h"

#include "core/SharedObjects.h"
#include "core/UserMessages.h"
#include "core/cCustom.h"
#include "core/cData.h"
#include "core/cSound.h"
#include "editor/frmRules.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace {

QPointer<frmRules> g_rules;
mRules::UrlOpener g_opener;

} // namespace

namespace mRules {

bool ShowRules(const QString& gName, qint16 iModal, QWidget* owner) {
    if (g_rules) {
        g_rules->close();
        g_rules = nullptr;
    }
    // Showing the definition left from an earlier reader would give another game's rules.
    if (!gCustom->Init(gName)) return false;

    auto* window = new frmRules(owner ? owner : QApplication::activeWindow());
    window->setAttribute(Qt::WA_DeleteOnClose);
    g_rules = window;
    if (iModal == 1) {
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
    const QUrl url = QUrl::fromLocalFile(index);
    const bool opened = g_opener ? g_opener(url) : QDesktopServices::openUrl(url);
    if (!opened) {
        UserMessages::MsgBox(
            QStringLiteral("The help could not be opened. Open this page in a web browser: ") + index,
            UserMessages::Buttons::Ok, UserMessages::Icon::Exclamation);
        return false;
    }
    gSound->Contents();
    return true;
}

void SetUrlOpener(UrlOpener opener) {
    g_opener = std::move(opener);
}

} // namespace mRules
