#pragma once
// Puts the spring and force editor behind the main window's Edit-menu and rear-menu
// force commands, and the bar-rate calculator in the analysis registry by its class name.

void InstallForcesForms();
