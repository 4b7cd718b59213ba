#pragma once
// The double A-arm test car as the setup tools receive it: a record read from its file,
// a session on one side with scripted messages, and the physics checks of a solved corner.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "analyses/setup/setup_session.h"
#include "core/geometry_math.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "platform/scripted_messages.h"

namespace setup_testing {

inline TSuspensionGeometryRecord TestCar(const std::string& name = "double_aarm_front.gem") {
  TSuspensionGeometryRecord record;
  EXPECT_TRUE(ReadNewGeometryFile(record, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name)) << name;
  return record;
}

inline t3Dpoint RecordPoint(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}

// A point of the side in vehicle axes: a left point's Y negated.
inline t3Dpoint VehiclePoint(const TSuspensionGeometryRecord& g, int n, int side) {
  t3Dpoint p = RecordPoint(g, side == 2 ? n + 100 : n);
  if (side == 2) p.Y = -p.Y;
  return p;
}

inline double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

// A session opened as the form opens it, with its dialogs answered by the given values.
struct tSessionRig {
  explicit tSessionRig(int side = 1, bool build = false, const std::string& car = "double_aarm_front.gem")
      : tSessionRig(TestCar(car), side, build) {}
  tSessionRig(const TSuspensionGeometryRecord& record, int side, bool build) {
    session.Record = record;
    session.Side = side;
    session.BuildMode = build;
    session.Hooks = {};
    session.Hooks.Shim = [this](tShimRequest& r) {
      shimAsked = r;
      r.Accepted = shimAnswer.has_value();
      if (shimAnswer) r.Value = *shimAnswer;
    };
    session.Hooks.RealValue = [this](tRealRequest& r) {
      realAsked = r;
      r.Accepted = realAnswer.has_value();
      if (realAnswer) r.Value = *realAnswer;
    };
    session.Activate();
  }
  tSessionRig(const tSessionRig&) = delete;
  tSessionRig& operator=(const tSessionRig&) = delete;

  platform::ScopedScriptedMessages messages;
  tSetupSession session;
  std::optional<double> shimAnswer, realAnswer;
  tShimRequest shimAsked;
  tRealRequest realAsked;
};

}  // namespace setup_testing
