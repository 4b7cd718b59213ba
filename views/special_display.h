#pragma once
// The special-display boxes of the main window: one panel chosen by number, drawn by
// every open file in turn into the same box. File 1 clears the box and writes the
// captions; each file writes its values on its own row in its own colour. A number
// that names no panel gives a yellow box saying so; a box that is not visible is left
// alone.

#include "platform/canvas.h"

struct TSuspensionGeometryRecord;
struct tSolvedPositionValues;

// One open file: its record, the solved values of its current position, its number
// (1 to 5) and how many files are open.
struct tPanelFile {
  const TSuspensionGeometryRecord& Record;
  const tSolvedPositionValues& Solved;
  int Number = 1;
  int OpenFiles = 1;
};

inline constexpr int kFirstSpecialDisplay = 1, kLastSpecialDisplay = 14;

void SpecialDisplay(const tPanelFile& file, int display, bool visible, platform::Canvas& box);
