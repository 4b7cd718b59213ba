#pragma once
// Puts the axle analyses' dialogs behind their Analysis menu items.

void InstallAxleForms();
