#pragma once

class frmMain;

// Puts the background behind the main window's cards: one picture at the board view's size
// and pixel ratio, painted again when the view changes size, and the change timer's ticks.
// Lives as long as the window.
void InstallBoardBackground(frmMain* window);
