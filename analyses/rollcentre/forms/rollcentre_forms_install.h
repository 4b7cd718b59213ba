#pragma once
// Puts the roll-centre dialogs behind their rows of the Analysis menu (Roll Centers ...).

void InstallRollCentreForms();
void RemoveRollCentreForms();
