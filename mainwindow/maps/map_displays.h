#pragma once
// The map display the main window shows beside the map (DampPaintBox): 1 the driver
// flying carpet, 2 the driver activity map, 3 the view from the cockpit, 4 the special
// display of geometry file 1, 5 the driver controls, as Data/Maps chose it.

namespace platform {
class Canvas;
}

// Draws the chosen display of the current map point on a box of width x height. Without
// an open map nothing is drawn; an unknown pick is said once for each choice.
void DrawMapDisplay(platform::Canvas& canvas, int width, int height);
// The sub-map box: the track magnified around the cursor, while the cursor is shown.
void DrawSubMapBox(platform::Canvas& canvas, int width, int height);
