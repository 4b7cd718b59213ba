#pragma once
// The edit panel's jig pictures joined to their controls: the assemble panel's paint box
// and the "Draw body" check box of the upright's jig mode.

class TMainForm;

void ConnectJigDrawing(TMainForm& form);
