#pragma once

#include "library/mRecent.h"
#include "mainwindow/mMenu.h"
#include "platform/MenuIcons.h"
#include "platform/qMenu.h"

#include <QMainWindow>

#include <memory>

// A main window's menus on a menu-icon control, with the recent sub-menus built through it;
// the sub-menus are left without a control when it goes.
struct MenuHost {
    MenuHost() : window(std::make_unique<QMainWindow>()), menu(std::make_unique<qMenu>()) {
        mMenu::SetupMenus(window.get());
        menu->SetImageList(mMenu::MenuImageList());
        menu->AttachForm(window.get());
        mRecent::SetMenu(menu.get());
        mRecent::FillRecentMenus();
    }
    ~MenuHost() { mRecent::SetMenu(nullptr); }

    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<qMenu> menu;
};
