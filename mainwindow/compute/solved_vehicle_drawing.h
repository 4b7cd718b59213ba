#pragma once
// How a loaded file draws its solved vehicle in the main window's paint boxes: the
// picture of the views layer (wire views of the solved parts, base car, values, name
// label and sketch), seen with the file's 3-D view values. Until the user chooses sketch
// items in the geometry control dialog, a line sketch of the main part groups stands in,
// in the file's own colour. The first drawing of a picture clears the canvas; later
// files are drawn over it.

#include <cstdint>

// The colour number of file n (1 to 5) in the stand-in sketch.
std::int32_t StandInSketchColour(int fileNumber);

// Puts the drawing behind tGeometryUnit::Show3dsuspension and DisplaySuspension.
void InstallSolvedVehicleDrawing();
