#pragma once
// The Edit menu's track and wheel calculators on the current file. Both do nothing when
// no file is open. The track calculator works on a copy and writes nothing back; a wheel
// calculator needs its side's upright fixture, offers to build it, writes its values
// back on Accept, and leaves the fixture flag as it found it (the points it built stay).

#include "platform/canvas.h"

void EditTrackCalculatorClick();
// Side code 0 both sides, 1 right, 2 left; the fixture is drawn in the given font.
void EditWheelCalculatorClick(int sideCode, const platform::Font& drawFont);
