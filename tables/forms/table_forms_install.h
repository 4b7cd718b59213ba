#pragma once
// Puts the table dialog and the table design forms behind the main window's View-menu
// table commands.

void InstallTableForms();
