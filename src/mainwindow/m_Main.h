#pragma once

#include <QString>

// Start-up and shut-down of the program.
namespace m_Main {

// Creates the application and the shared objects, shows the splash, runs the event loop and
// releases everything.
int Main(int argc, char** argv);

// The start-up settings, each step carried out even when one before it failed.
void InitApplication();

// The shut-down, whatever closes the main window; never refuses.
void ExitApplication();

// Closes every window still open but the main window.
void UnloadAllForms();

// Carries out one command of the menus, the shortcuts and the toolbar. A command that would
// start, end or change the game while a deal or a move is under way is held and run once
// it has ended (one at most).
void DoCommand(const QString& key);
void TogglePause();
void ToggleAutoPlay();
void ToggleToolbar();
void ShowRulesOrHelp();

} // namespace m_Main
