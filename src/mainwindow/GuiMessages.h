#pragma once

// Makes the game core's messages and prompts real message and input boxes over the active window.
void InstallGuiMessages();
