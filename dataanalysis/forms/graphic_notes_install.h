#pragma once
// Puts the graphic notes editor and the clipboard note maker behind the main window's
// and the analysis window's notes items.

void InstallGraphicNotesWindows();
