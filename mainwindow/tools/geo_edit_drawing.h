#pragma once
// The special editing window's three views of the car (plan, rear and side): the empty
// coloured panels it shows until Plot is pressed, and the view and scale each panel is
// plotted with. The window only looks: nothing here changes a file.

#include <array>

#include "platform/canvas.h"

enum class tEditView { Plan, Rear, Side };

// The panel filled with its colour (plan blue, rear white, side red) and its captions.
void DrawEmptyEditView(tEditView view, platform::Canvas& canvas);

// The scale the window starts with and the height of the centre it plots about, in the
// file's units: a metric car is drawn at the metric scale about the metric centre.
double SpecialEditStartScale(bool metric);
double SpecialEditCentreHeight(bool metric);
// The window's scale after "&Focus size" and "&Enlarge size".
inline double FocusScale(double scale) { return scale * 1.5; }
inline double EnlargeScale(double scale) { return scale * 2.0 / 3.0; }

// The view values (elevation, rotation, spin, centre X, Y, Z, scale) a panel is plotted with.
std::array<double, 7> EditViewValues(tEditView view, double scale, bool metric);
