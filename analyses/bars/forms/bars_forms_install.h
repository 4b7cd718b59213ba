#pragma once
// Puts the anti-roll bar analyses' dialogs behind their Analysis menu items.

void InstallBarForms();
