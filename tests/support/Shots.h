#pragma once

#include <QString>

class QTabWidget;
class QWidget;

// Saves a picture of the window, one per tab when tabs is given, as name_<tab>.png in the
// folder LOOMWELL_SHOTS names; nothing when it is unset.
void SaveShots(QWidget* window, QTabWidget* tabs, const QString& name);
