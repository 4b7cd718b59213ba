#pragma once
// Puts the bell-crank axis analysis, the crank design and the spring on the rod behind
// the Analysis menu's items (by their class names, mainwindow/analysis_menu/analysis_openers.h).
// Called once at start-up.

void InstallBellCrankForms();
