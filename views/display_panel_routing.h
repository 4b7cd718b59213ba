#pragma once
// The special-display boxes of the main window: one panel chosen by number, drawn by
// every open file in turn into the same box. File 1 clears the box and writes the
// captions; each file writes its values on its own row in its own colour. A number
// that names no panel gives a yellow box saying so; a box that is not visible is left
// alone.

#include "geometry/geometry_unit_hooks.h"
#include "platform/canvas.h"
#include "views/solved_position_values.h"

struct TSuspensionGeometryRecord;

// One open file: its record, the solved values of its current position, its number
// (1 to 5) and how many files are open.
struct tPanelFile {
  const TSuspensionGeometryRecord& Record;
  const tSolvedPositionValues& Solved;
  int Number = 1;
  int OpenFiles = 1;
};

// The frame (SpecialDisplayFrame, with the file's number as its pass) and the panel.
void SpecialDisplay(const tPanelFile& file, int display, bool visible, platform::Canvas& box);
// The panel alone, for a box whose frame is drawn.
void SpecialDisplayPanel(const tPanelFile& file, int display, platform::Canvas& box);

// What the solver stored in the record for its current position, as the panels read it.
// Values the solver does not store stay at their missing marks (zero, not valid).
tSolvedPositionValues SolvedValuesOfRecord(const TSuspensionGeometryRecord& record);

// Makes every loaded file draw its special displays with these panels.
void InstallSpecialDisplayPanels();
