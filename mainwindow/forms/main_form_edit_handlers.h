#pragma once
// The edit panel's computations joined to their menu items and buttons: Edit > Pick
// File, Edit > "Update-on-Change option" and "E&xit editing form", Compute > "&Iterations",
// the path commands "&Computations only" and "&Process Path", and the fixture panel's
// Compute button.

class TMainForm;

void ConnectEditHandlerCommands(TMainForm& form);
