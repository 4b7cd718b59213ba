#pragma once
// The edit numbers: what each number edits, the title and highlight it gives, the part
// button it writes in capitals, its coordinate system, and the rows it shows on the
// right and the left side. Numbers missing here are not defined for the panel.

#include <vector>

struct tEditRowEntry {
  int row, code, position;
};

enum class tEditRowSet { Plain, WithRearAxle, UnlessTruckarm, Pitman };

struct tEditNumberInfo {
  int number;
  const char* title;        // EditPartName
  const char* button;       // the part button written in capitals, or ""
  const char* capitals;     // its caption meanwhile
  const char* highlight;    // HighlightPartPrefix, or ""
  int filenamePosition;     // position of the file-name line, 0 none
};

// The entry of edit number n, or null when n is not defined.
const tEditNumberInfo* FindEditNumber(int n);

// 0 chassis, 1 jig, 2 set-up coordinates.
int CoordinateSystemOf(int n);

// The rows of edit number n for the side edited (left = EditSides 2); `rearAxle`,
// `truckarm` and `pitman` are the record's options that add or drop rows.
struct tRowOptions {
  bool left = false, rearAxle = false, truckarm = false, pitman = false;
};
std::vector<tEditRowEntry> EditRowsOf(int n, const tRowOptions& options);
