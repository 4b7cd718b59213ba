#pragma once
// A stand-in for the fixture computation that records each call and, like the real one,
// writes the computed side into the record: it moves that side's upper ball joint E up
// by a quarter inch and, when asked to draw, writes the caller's name on the canvas.
// The fixture routines' tests check what the routines ask of the computation, not its
// numbers.

#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/fixture_panel_state.h"
#include "platform/canvas.h"

namespace testing_support {

struct tFixtureCallSeen {
  int Sides = 0;
  bool Store = false, Implement = false, Draw = false;
  std::string Caller;
  int Rotate = 0;
  double HalfTrack = 0.0;
  int AreaHeight = 0, AreaWidth = 0;
};

inline std::vector<tFixtureCallSeen>& FixtureCalls() {
  static std::vector<tFixtureCallSeen> calls;
  return calls;
}

inline constexpr int kUpperBallJoint = 5;
inline constexpr double kFixtureLift = 0.25;

inline void RecordFixtureCall(TSuspensionGeometryRecord& record, int sides, bool store, const tFixtureSettings& settings,
                              double& /*caster*/, bool implement, bool draw, int height, int width,
                              platform::Canvas& canvas, const std::string& caller) {
  FixtureCalls().push_back({sides, store, implement, draw, caller, settings.RotationPoint, settings.FixtureHalfTrack,
                           height, width});
  record.Points[static_cast<std::size_t>(sides >= 2 ? kUpperBallJoint + 100 : kUpperBallJoint)].Z += kFixtureLift;
  if (draw) canvas.TextOut(10, 10, "fixture by " + caller);
}

// Puts the recorder in the computation's place until the test's state is reset.
inline void RecordFixtureCalls() {
  FixtureCalls().clear();
  FixturePanelState.Computation = &RecordFixtureCall;
}

}  // namespace testing_support
