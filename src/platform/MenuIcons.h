#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

// The pictures of the menus and the toolbar (the image list ils_Menu), one per key.
// Icons come from the Adwaita icon theme where it has a fitting one and from our own
// drawings otherwise; all are drawn in one colour, the palette's text colour, so they read
// on light and dark menus alike and look like one set.
namespace mMenu {

// The keys in image-list order: a key's position, counted from 1, is its index.
const QStringList& IconKeys();

// The key's index in the image list, counted from 1; 0 for a key that has no picture.
// Keys are compared exactly.
qint16 GetIconIndex(const QString& key);

// The key's icon; a null icon for a key that has no picture.
QIcon MenuIcon(const QString& key);

// Every icon in image-list order, for the menu-icon control and the toolbar.
QList<QIcon> MenuImageList();

// The SVG file a key's icon is drawn from: a file of the installed icon theme or one of
// the program's own (":/icons/..."); "" for an unknown key.
QString IconSource(const QString& key);

} // namespace mMenu
