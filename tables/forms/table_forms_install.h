#pragma once
// Puts the table dialog and the table design forms behind the main window's View-menu
// table commands, and the verification forms behind Reports > "Verify computations" and
// "Verify points".

void InstallTableForms();
