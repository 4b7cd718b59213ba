#pragma once
// The View menu's table dialog and table design items and the Reports menu's verification
// items join their commands once a layer above has installed the windows; until then they
// have no command and stay disabled.

class TMainForm;

void ConnectTableFormCommands(TMainForm& form);
