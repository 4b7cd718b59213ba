#pragma once
// The pictures of the bump-rubber editor: the loaded points in the index view (displacement,
// slope and force over the point index, with the chosen range's first point in green and
// its last in red) or in the force view (force and slope over the displacement, the
// chosen steps red and wide), and the point a pick at a column of either view names.

#include "analyses/forces/bump_rubber_data.h"
#include "core/drawing_unit.h"

inline constexpr const char* kNoBumpData = "Open a CSV file, select range, and then Process";

struct tBumpViews {
  bool ForceView = false;
  // The force range of the spring's samples, which the index view's force panel names.
  double SampleForceLow = -100.0, SampleForceHigh = 100.0;
  tDrawingUnit Drawing;
  bool Scaled = false;  // the drawing has scales a pick can read

  void Draw(const tBumpRubberData& data, platform::Canvas& canvas);
  // The point index a pick at the column names, held within the loaded points; false
  // when the view has no scale yet (nothing drawn there).
  bool PickedPoint(const tBumpRubberData& data, int column, double& value, int& index) const;
};
