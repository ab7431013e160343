#pragma once

#include "core/UserMessages.h"
#include "core/UserPrompts.h"

#include <QString>

#include <functional>

// Everything the game core asks of the windows above it, in one set: only what needs a
// window (what the core can do itself, such as logging a game, it does itself). The main window fills
// it when it is made (frmMain::InstallCoreHooks) and empties it when it goes; the message
// boxes are put in at program start, before any window. Tests fill what they watch. An
// empty member is passed over.
struct CoreHooks {
    // ---- the game session ----
    std::function<void(int list, const QString& value)> NewRecent;  // recent sub-menus
    std::function<bool(const QString& path)> SavePending;           // pending list
    std::function<void(const QString& path)> MarkPendingNowPlaying; // pending menu
    std::function<void(bool run)> GameClock;                        // tmrGame
    std::function<void()> StartForwardReplay;                       // tmrForward
    std::function<void(bool paused)> ShowPaused;                    // Pause button and menu check
    std::function<void(const QString& title)> SetTitle;             // main window caption
    std::function<void()> ChooseGame;                               // the game choice, for New without a game

    // ---- replay and the end of a game ----
    std::function<void()> StopReplay; // both replay timers stopped, Stop disabled
    std::function<void()> Win;        // every card on a foundation: the end-of-game dialog

    // ---- help ----
    std::function<void(const QString& gameName, qint16 modal)> ShowRules;
    std::function<void()> ShowContents;

    // ---- message boxes; without one a message goes to stderr and a question is answered No ----
    UserMessages::Handler Message;
    // ---- input boxes; without one every prompt is cancelled ----
    UserPrompts::Handler Prompt;
};

// The one set of the program.
CoreHooks& Hooks();
