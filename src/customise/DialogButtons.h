#pragma once

class QBoxLayout;
class QPushButton;
class QWidget;

// The OK and Cancel buttons on the last row of a settings dialog, at the right, OK the default.
void AddOkCancel(QWidget* dialog, QBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel);
