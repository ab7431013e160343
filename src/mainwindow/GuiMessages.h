#pragma once

// Makes the game core's messages real message boxes over the active window.
void InstallGuiMessages();
