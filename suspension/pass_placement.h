#pragma once
// Where one pass of a position puts what the corners hang on: the chassis at the pass's
// ride, rolled and pitched, the steering input on it (the rack moved along its line or
// the pitman arm turned), and the parts that ride with the chassis where it puts them.
// The corner solvers then place the uprights between them.

#include "suspension/corner_poses.h"
#include "suspension/solver_model.h"

struct TSuspensionGeometryRecord;

// The chassis and the steering at the pass's ride and the record's roll, pitch and
// steering; false when the steering input could not be applied (a pitman arm without
// its jig).
bool PlaceChassisAndSteering(TSuspensionGeometryRecord& Geo, tKinematicModel& model, double ride);

// The record's position set to an input while it lives (the solvers read roll, pitch and
// steering there), and put back when it ends.
class tScopedPassInput {
public:
  tScopedPassInput(TSuspensionGeometryRecord& Geo, const tPassInput& input);
  ~tScopedPassInput();
  tScopedPassInput(const tScopedPassInput&) = delete;
  tScopedPassInput& operator=(const tScopedPassInput&) = delete;

private:
  TSuspensionGeometryRecord& g_;
  double ride_, roll_, pitch_, steer_;
};

// The input of a pass at the record's present position.
tPassInput PassInput(const TSuspensionGeometryRecord& Geo, double ride);

// Places the chassis and the steering at the input and the drag link on them, without a
// word to the position's problem list: a step on the way to a position. False when the
// drag link did not close there. The record's position is the input's afterwards only
// inside a tScopedPassInput.
bool PlacePassQuietly(TSuspensionGeometryRecord& Geo, tKinematicModel& model, const tPassInput& input);
