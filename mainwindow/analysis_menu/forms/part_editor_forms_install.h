#pragma once
// Puts the part editors that exist behind the Parts menus' openers: the two-point part
// editor; the fixture computations form behind Build > Fixture; the new fixture design
// behind Build > New Fixture; and the drag-link steering on the arms' jigs behind
// Analysis > Jig Draglink steering analysis. RemovePartEditorForms takes them away again (the items then wait for them).

void InstallPartEditorForms();
void RemovePartEditorForms();
