#pragma once

#include <QIcon>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QToolBar;

// One customisable button: its key (also its command key and the name of its setting), the
// text the Customize Toolbar dialog shows for it, and whether it is shown while nothing is stored.
struct ToolbarButtonRec {
    QString Key;
    QString Caption;
    qint16 Default = 0;
};

// The main window's toolbar: its buttons, the user's choice of them and their visibility.
// It knows nothing of the main window: the caller hands in the toolbar, what a press does
// and where the pictures come from.
namespace mToolbar {

// One place on the toolbar, left to right: a command's button or a separator.
struct ToolbarItem {
    QString Key;
    QString ToolTip; // empty for a separator
    qint16 Index;    // index in the customisable table; 0 for a separator or a button always shown
    bool IsSeparator() const { return ToolTip.isEmpty(); }
};

// The places as the command rows' buttons give them.
const std::vector<ToolbarItem>& Items();
// The number of customisable buttons, index 1 to ButtonCount().
int ButtonCount();

// The table row of index 1 to ButtonCount(); an empty entry (empty texts, Default 0) outside it.
ToolbarButtonRec GetButtonInfo(int index);
ToolbarButtonRec MakeButtonInfo(const QString& key, const QString& caption, qint16 def);

// The stored choice for the button of that index, its Default while nothing (or nothing
// readable) is stored. Any non-zero value shows the button.
qint16 GetButtonSetting(int index);
// False, with the settings store's error set, when it could not be written.
bool SaveButtonSetting(const QString& key, qint16 value);

// Fills an empty toolbar with its places: icon-only buttons with their tooltips and the
// separators. These actions are the toolbar's own, not the menu's, so hiding a button never
// hides a menu item. A press hands the button's key to onCommand; "AutoPlay" and "Pause" are
// checkable so they can be shown pressed. iconFor may be empty (no pictures).
void BuildToolbar(QToolBar* bar, std::function<void(const QString& key)> onCommand,
                  std::function<QIcon(const QString& key)> iconFor);

// Shows the customisable buttons the settings choose and hides the others, then the separators.
void ApplyToolbar(QToolBar* bar);
// Shows each separator while a customisable button of the group before it is shown.
void UpdateSeparators(QToolBar* bar);

// The toolbar's action of that key (buttons and separators alike); nullptr when it has none.
QAction* Button(QToolBar* bar, const QString& key);

} // namespace mToolbar
