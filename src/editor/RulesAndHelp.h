#pragma once

#include <QString>
#include <functional>

class QUrl;
class QWidget;
class frmRules;

// The rules window and the help pages, as the rest of the program asks for them.
namespace mRules {

// Shows the rules of the named game: closes a rules window already open, loads the game's
// definition, shows the window (iModal 1: modal, returning once it is closed; 0: at once),
// then sounds the Rules event. A name with no definition shows nothing and gives false.
// owner: the window it is centred on (none: the active window).
bool ShowRules(const QString& gName, qint16 iModal, QWidget* owner = nullptr);

// The rules window that is open, if any.
frmRules* OpenRulesWindow();

// The help's index page: in "help" beside the program, else in ../share/loomwell/help
// relative to it (the installed place); "" when neither holds it.
QString HelpIndexFile();
QString HelpIndexFile(const QString& programFolder);

// Opens the help's index page in the desktop's browser, then sounds the Contents event.
// False, with a message shown, when the pages are missing or nothing could open them.
bool ShowContents();

// What opens a page; tests put a recorder here so no browser starts. An empty one
// restores the desktop's.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

} // namespace mRules
