#pragma once

#include "mainwindow/mMenu.h"
#include "platform/MenuIcons.h"
#include "platform/qMenu.h"

#include <QMainWindow>

#include <memory>

// The main window's menus and the menu-icon control over them, built as start-up builds them.
inline void BuildTestMenus(std::unique_ptr<QMainWindow>& window, std::unique_ptr<qMenu>& menu) {
    window = std::make_unique<QMainWindow>();
    mMenu::SetupMenus(window.get());
    menu = std::make_unique<qMenu>();
    menu->SetImageList(mMenu::MenuImageList());
    menu->AttachForm(window.get());
}
