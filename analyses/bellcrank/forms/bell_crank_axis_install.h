#pragma once
// Puts the bell-crank axis analysis, the crank design, the spring on the rod, the
// older bell-crank and rotation analyses and the pivot-force workbench behind the Analysis menu's items (by their class names,
// mainwindow/analysis_menu/analysis_openers.h).
// Called once at start-up.

void InstallBellCrankForms();
