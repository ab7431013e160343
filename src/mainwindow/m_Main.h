#pragma once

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

} // namespace m_Main
