#pragma once

#include "mainwindow/CommandTable.h"

#include <QString>

#include <span>

class QAction;
class QMainWindow;

// The nine menus of the main window and the enabled and checked state of every command.
namespace mMenu {

// Builds the menus of these rows with their captions, shortcuts and icons, once at start-up.
// Each item is named by its row's item key, which the menu-icon control finds it by.
void SetupMenus(QMainWindow* window, std::span<const CommandRow> rows = CommandTable::Rows());
// The menu item of a command key ("Stop", "Pause", ...) or of a named item
// (MenuKeys::RecentSaved, ...), or null.
QAction* Action(const QString& key);
// True when the command may run now: the one rule the menus, the toolbar and the
// dispatcher share, so a command fired twice before a refresh acts once.
bool CommandEnabled(const QString& key);
// Every 100 ms and after each command.
void UpdateMenus();

} // namespace mMenu
