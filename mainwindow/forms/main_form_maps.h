#pragma once
// The main window's track-map commands: the Data/Maps items, the map panel with its
// replay buttons, and the map box. Items that wait for a window not installed stay
// disabled and say why in their hint.

class TMainForm;

void ConnectMapCommands(TMainForm& form);
