#pragma once
// Puts the spring and force editor behind the main window's Edit-menu and rear-menu
// force commands.

void InstallForcesForms();
