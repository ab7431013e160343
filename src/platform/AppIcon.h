#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The program's own icon, the card fan that the desktop entry also installs. It is compiled
// into the program, so windows show it even when nothing was installed.
QIcon AppIcon();

// The same picture at any size, rendered from the drawing itself (crisp at dpr > 1); a
// null pixmap only if the compiled-in drawing were missing.
QPixmap AppPicture(QSize size, qreal dpr = 1.0);
