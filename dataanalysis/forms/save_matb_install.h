#pragma once
// Puts the data export dialog behind the main window's export hook
// (mainwindow/maps/data_export_hook.h).

void InstallDataExport();
