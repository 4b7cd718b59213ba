#pragma once
// Puts the map-analysis dialog behind the main window's map commands.

void InstallMapAnalysisDialog();
