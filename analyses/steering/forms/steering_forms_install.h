#pragma once
// Puts the steering analyses' forms behind the Analysis menu's rows (the registry of
// mainwindow/analysis_menu/analysis_openers.h) by their class names. Called once at
// start-up; until then their items stay disabled.

void InstallSteeringAnalysisForms();
// Takes them out again (tests that need the items waiting).
void RemoveSteeringAnalysisForms();
