#pragma once
// Puts the part analysis displays behind the Analysis menu: each form installed on the
// opener registry by its class name, and taken away again (tests).
void InstallPartsForms();
void RemovePartsForms();
