#pragma once

#include <QString>
#include <functional>

class QWidget;
class frmHelp;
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

// Shows the help's index page in the program's help window (one window: an open one is
// brought up at its contents), then sounds the Contents event. False, with a message shown,
// when the pages are missing.
bool ShowContents();

// The help window that is open, if any.
frmHelp* OpenHelpWindow();

} // namespace mRules
