#pragma once

#include <QString>

class QAction;
class QMainWindow;

// The nine menus of the main window and the enabled and checked state of every command.
namespace mMenu {

// Builds the menus with their captions, shortcuts and icons, once at start-up.
void SetupMenus(QMainWindow* window);
// The menu item of a command key ("Stop", "Pause", ...), or null.
QAction* Action(const QString& key);
// True when the command may run now: the one rule the menus, the toolbar and the
// dispatcher share, so a command fired twice before a refresh acts once.
bool CommandEnabled(const QString& key);
// Every 100 ms and after each command.
void UpdateMenus();

} // namespace mMenu
