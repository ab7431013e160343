#pragma once

#include <QString>

#include <span>

// Everything the program knows of one command of the menus, the shortcuts and the toolbar.
// The menus, the toolbar, the refresh of their state and the dispatcher all read this row,
// so a new command is one row (and what it runs).
struct CommandRow {
    const char* Key = "";      // the command key; "" for a separator
    const char* Menu = "";     // the menu it is an item of ("mFile", "mGame", ...)
    const char* Caption = "-"; // "-" for a separator
    const char* Shortcut = ""; // "" for none
    bool Icon = false;         // its menu icon beside the caption
    bool Checkable = false;
    // False: shown but never enabled, since this version has no window for it.
    bool Built = true;
    // Starts, ends or changes the game: held while a deal or a move is under way.
    bool ChangesGame = true;
    // Its state is switched by what it controls, not by the refresh ("Stop").
    bool SelfSwitched = false;
    // A sub-menu filled at run time (the recent lists); it runs nothing itself.
    bool SubMenu = false;
    bool (*Enabled)() = nullptr; // when it may run; nullptr: whenever it is built
    bool (*Checked)() = nullptr; // the tick of a checkable command
    void (*Run)() = nullptr;     // nullptr: nothing beyond what every command does

    bool IsSeparator() const { return *Key == '\0' && !SubMenu; }
};

namespace CommandTable {

// The nine menus, in menu-bar order: the menu array's name and its caption.
struct MenuRow {
    const char* Name;
    const char* Caption;
};
std::span<const MenuRow> Menus();

// Every item of every menu, in menu order (separators and sub-menus included).
std::span<const CommandRow> Rows();
// The row of a command key; nullptr for an unknown key or a separator.
const CommandRow* Find(const QString& key);
// True when the command may run now.
bool Enabled(const CommandRow& row);

} // namespace CommandTable
