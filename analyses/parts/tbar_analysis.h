#pragma once
// The T-bar of each open file at its solved position: the bar turned about its base on
// the chassis until the middle of its arm ends and both arm ends have their static
// distances to the chassis pivot and to the two links' suspension ends again (the
// constraints of the model's own T-bar), found by a goal solve of
// the three turn angles with its evaluation log, then placed a second time by the
// model's own T-bar attachment so that the two can be compared. The solves work on bars
// of their own: nothing is written back and the file's model is not moved.
//
// A file without a swaybar or a third spring gets its header line only. A link carrier
// code other than the upper A-arms (2), the lower A-arms (3) or the bell-crank pivots (4)
// is said once, and the file gets no solve and no placement.

#include <span>
#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"

// A T-bar solution of one file, for the checks of the tests and the drawing.
struct tTbarSolution {
  bool Solved = false;
  double Angles[3]{};  // about the vertical, lateral and fore-aft axes, degrees
  double Goals[3]{};   // the arm ends' middle from the right pivot, the right and left link
  double Results[3]{};
  // Local points 0 to 3 (base, the arm ends' middle, right and left arm end) of the own
  // solution and of the AttachTbar copy.
  t3Dpoint Own[4], Attached[4];
};

// The report of files[0 .. size - 1], file n numbered n + 1; each T-bar file's
// solution is appended to `solutions` when it is given.
std::vector<std::string> TbarAnalysis(std::span<const TSuspensionGeometryRecord> files,
                                      std::vector<tTbarSolution>* solutions = nullptr);
