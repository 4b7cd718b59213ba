#pragma once
// Puts the bell-crank axis analysis and the crank design behind the Analysis menu's
// bell-crank items (by their class names, mainwindow/analysis_menu/analysis_openers.h).
// Called once at start-up.

void InstallBellCrankForms();
