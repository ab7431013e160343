#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

// A command's button on the main toolbar. The buttons stand left to right by Place; a
// separator ("Sep1", "Sep2", ...) follows each Group but the last, shown while a customisable
// button of its group is.
struct ToolbarButton {
    qint16 Place = 0; // 1, 2, ... from the left; 0: the command has no button
    qint16 Group = 0; // 1, 2, ... from the left
    const char* ToolTip = "";
    // What the Customize Toolbar dialog lists it as; nullptr: its tooltip.
    const char* Caption = nullptr;
    bool Shown = true;  // shown while the user has stored no choice for it
    bool Fixed = false; // always shown, not offered by the dialog
};

// Everything the program knows of one command of the menus, the shortcuts and the toolbar.
// The menus, the toolbar, the refresh of their state and the dispatcher all read this row,
// so a new command is one row (and what it runs).
struct CommandRow {
    const char* Key = ""; // the command key; "" for a separator
    // The key the menu-icon control and the lists filled at run time find the item by
    // (MenuKeys); nullptr: its command key. A separator without one is found by nobody.
    const char* Name = nullptr;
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
    ToolbarButton Button = {};
    bool (*Enabled)() = nullptr; // when it may run; nullptr: whenever it is built
    bool (*Checked)() = nullptr; // the tick of a checkable command
    void (*Run)() = nullptr;     // nullptr: nothing beyond what every command does

    bool IsSeparator() const { return *Key == '\0' && !SubMenu; }
    const char* ItemKey() const { return Name ? Name : Key; }
    bool HasButton() const { return Button.Place != 0; }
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
