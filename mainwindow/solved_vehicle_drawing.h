#pragma once
// How a loaded file draws its solved vehicle in the main window's paint boxes: the
// sketch of the views layer in a view-plot box the size of the canvas, seen with the
// file's 3-D view values. Until the user chooses sketch items in the geometry control
// dialog, a line sketch of the main part groups stands in, in the file's own colour.
// The first drawing of a picture clears the canvas; later files are drawn over it.

// Puts the drawing behind tGeometryUnit::Show3dsuspension and DisplaySuspension.
void InstallSolvedVehicleDrawing();
