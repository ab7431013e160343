#pragma once

class QWidget;

// Puts a window in the middle of the screen it is on (the primary screen before it has one).
void CentreOnScreen(QWidget* window);
// Centres a window the first time it is shown; later shows keep it where the player moved it.
void CentreOnFirstShow(QWidget* window);
