#pragma once
// Puts the bell-crank axis analysis behind the Analysis menu's bell-crank items (by its
// class name, mainwindow/analysis_menu/analysis_openers.h). Called once at start-up.

void InstallBellCrankForms();
