#pragma once
// Puts the table dialog and the table design forms behind the main window's View-menu
// table commands, and the verification forms behind Reports > "Verify computations" and
// "Verify points"; the formatted table, the curve fit of the graphs' text and the sweep
// display (Reports > "D&isplay" and the question after a menu sweep).

void InstallTableForms();
// Takes every one of them away again.
void UninstallTableForms();
