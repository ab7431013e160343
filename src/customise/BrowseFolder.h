#pragma once

#include <QString>

#include <functional>

class QWidget;

// The folder chooser: the user picks a real folder, starting at a given one.
namespace BrowseFolder {

using Picker = std::function<QString(QWidget* owner, const QString& title, const QString& start)>;

// Tests answer the chooser through this; an empty picker restores the real dialog.
void SetPicker(Picker picker);

// The full path of the chosen folder, or "" when the user cancels. The path has no length limit.
QString BrowseForFolder(QWidget* owner, const QString& title, const QString& start);

} // namespace BrowseFolder
