#pragma once
// Installs the tools' windows behind the Reports menu's openers (by their class names in
// the openers' registry): "Transform Points" on the copy of the current record it is
// handed, "Vicinity Check" on nothing. Removing them leaves their items disabled.

void InstallToolForms();
void RemoveToolForms();
