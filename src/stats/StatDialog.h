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
// Centred over the parent (or the screen), once its size is known.
void Centre(QDialog* dialog);

QTreeWidget* MakeList(QWidget* parent, const char* objectName, const QStringList& headers);
// An image combo of the items, each with the icon, the given item selected.
QComboBox* MakeCombo(QWidget* parent, const char* objectName, const QStringList& items, const QIcon& icon,
                     int selected, int minimumLength = 20);
// Replaces the list's rows; each row's first cell gets the icon.
void ShowRows(QTreeWidget* list, const QVector<StatRow>& rows, const QIcon& icon);

// The program's own pictures for the rows and combo items.
QIcon GameIcon();
QIcon RowIcon();
QIcon RunningIcon();

} // namespace StatDialog
