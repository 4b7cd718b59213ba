#pragma once
// Puts the real small dialogs behind the model's dialog functions (core/small_dialogs.h).
// The program calls it at start-up; tests call it to reach the forms through the model.

void InstallSmallDialogs();
