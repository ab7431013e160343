#pragma once

#include "stats/StatRows.h"

#include <QDialog>
#include <QIcon>

class QBoxLayout;
class QComboBox;
class QPushButton;
class QTreeWidget;

// The frame the statistics dialogs share: fixed and centred, "Close" the default button,
// Esc closes; lists whose rows come from the logic.
namespace StatDialog {

void SetUpFrame(QDialog* dialog, const char* objectName, const QString& caption);
// The row of buttons under the tabs, "Close" last, at the right; the others before it.
QPushButton* AddCloseRow(QDialog* dialog, QBoxLayout* layout, const QList<QPushButton*>& others = {});
// Centred on the screen its parent is on (or the main screen), once its size is known.
void Centre(QDialog* dialog);

// A list whose columns fit their contents, the stretch column taking the rest of the width.
QTreeWidget* MakeList(QWidget* parent, const char* objectName, const QStringList& headers, int stretch = 0);
// An image combo of the items, each with the icon, the given item selected.
QComboBox* MakeCombo(QWidget* parent, const char* objectName, const QStringList& items, const QIcon& icon,
                     int selected, int minimumLength = 20);
// Replaces the list's rows; each row's first cell gets the icon. The list is made wide enough
// for every column.
void ShowRows(QTreeWidget* list, const QVector<StatRow>& rows, const QIcon& icon);
// The list's least width: every column whole, and room for a scroll bar.
void FitColumns(QTreeWidget* list);

// The program's own pictures for the rows and combo items.
QIcon GameIcon();
QIcon RowIcon();
QIcon RunningIcon();

} // namespace StatDialog
