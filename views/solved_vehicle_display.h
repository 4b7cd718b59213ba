#pragma once
// The picture of one solved file on a canvas, as the main window draws its files: the
// plot boxes of the screen layout, the wire views of every part of the solved model in
// the file's 3-D view, the base car, the labelled values, the file's name label and,
// for the primary file, the sketch of the solved vehicle. Files drawn one after another
// on one canvas overlay: only a primary drawing that clears the box wipes what is there.
// A file that has not computed a motion yet shows its static assembly, part by part in
// colours 1 to 15 on a white box. The surface sets of the solved model are filled and
// turned into the file's view here and painted by the sketch; apart from them the model
// is only read.

#include <cstdint>

#include "suspension/solver_hooks.h"

struct TSuspensionGeometryRecord;

// What the drawing takes from the main window besides the request.
struct tSolvedVehicleLabels {
  std::int32_t LabelColour = 15;  // colour number of the labels ("Color labels")
  bool ShowFileNames = false;     // the name label without folders and extension
};

// Draws on drawing.Canvas (nothing without one); Width and Height of 0 take the canvas's.
void Show3dGeometry(TSuspensionGeometryRecord& g, const tSolidModelDrawing& drawing,
                    const tSolvedVehicleLabels& labels = {});
