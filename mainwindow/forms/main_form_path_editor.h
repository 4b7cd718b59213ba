#pragma once
// Reports > Load Path file > Edit joins the path editor, once a layer above has
// installed it; until then the item has no command and stays disabled.

class TMainForm;

void ConnectPathEditorCommand(TMainForm& form);
