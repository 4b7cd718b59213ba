// What the picture of a solved file draws over its parts: the traces of the marked roll
// centre, instant centre and point, growing by one place per moved position and never
// beyond their 21 places; the marked roll centre as one "Dudi RC" value; the letters of
// the points asked for; and the traced point's line in the theory set.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "body/values_store.h"
#include "core/color_of_number.h"
#include "geometry/display_options.h"
#include "geometry/point_access.h"
#include "platform/recording_canvas.h"
#include "suspension/solver_hooks.h"
#include "tests/suspension/solver_fixture.h"
#include "views/sketch_settings.h"
#include "views/solid_model_install.h"
#include "views/solved_vehicle_display.h"
#include "views/surface_generation.h"
#include "views/surface_sets.h"

using platform::RecordingCanvas;
using solver_testing::tSolvedCar;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

constexpr int kWidth = 800, kHeight = 500;
constexpr double kViewScale = 0.01;
constexpr double kCentreZ = 10.0;
constexpr std::size_t kRollCentre = 0, kPoint = 2;

class SolvedVehicleMarks : public ::testing::Test {
protected:
  void SetUp() override {
    Solve(0.0);
    auto& v = g().View3D_Values;  // the rear view, box 1 the whole canvas
    v[1] = v[2] = v[3] = v[4] = v[5] = 0.0;
    v[6] = kCentreZ, v[7] = kViewScale;
    DisplayOptions.GeoDisplayOptions.Data[0].Color = 1;
  }

  TSuspensionGeometryRecord& g() { return car.g(); }
  void Solve(double ride) {
    ASSERT_FALSE(car.Solve(ride, 0.0, 0.0));
    g().Prepared_Compute_Case = 1;
  }
  void Draw(RecordingCanvas& canvas, bool primary = true) {
    Show3dGeometry(g(), {true, true, 1, primary, kWidth, kHeight, &canvas});
  }
  static std::string Pixel(const t3Dpoint& p) {
    const double f = kWidth * kViewScale;
    return std::to_string(kWidth / 2 + static_cast<int>(std::nearbyint(f * p.Y))) + "," +
           std::to_string(kHeight / 2 - static_cast<int>(std::nearbyint(f * (p.Z - kCentreZ))));
  }
  // A trace segment: from the later place to the earlier, in the traces' width.
  static bool HasTraceLine(const RecordingCanvas& canvas, const t3Dpoint& earlier, const t3Dpoint& later) {
    const std::string line = "LineTo " + Pixel(later) + "-" + Pixel(earlier) + " ";
    return std::any_of(canvas.calls.begin(), canvas.calls.end(), [&](const std::string& call) {
      return call.rfind(line, 0) == 0 && call.find("/3/Solid") != std::string::npos;
    });
  }
  tModelPointList& Trace(std::size_t k) { return g().ModelPointLists[k]; }

  tSolvedCar car{"double_aarm_front.gem"};
};

// Each position that moves the roll centre adds its place to the marked roll centre's
// trace and the trace is drawn through its places; a repaint adds nothing. With the
// vehicle as frame of reference the places drawn ride with the body.
TEST_F(SolvedVehicleMarks, TheRollCentreTraceGrowsWithEachMovedPosition) {
  car.unit.DudiPoint400();
  std::vector<t3Dpoint> centres{GetGeometryPoint(g(), 400)};
  RecordingCanvas canvas(kWidth, kHeight);
  for (const double ride : {0.5, 1.0}) {
    Solve(ride);
    centres.push_back(GetGeometryPoint(g(), 400));
    Draw(canvas);
  }
  Draw(canvas);
  ASSERT_EQ(Trace(kRollCentre).Count, 2);
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const t3Dpoint& solved = Trace(kRollCentre).Lists[0][i];
    EXPECT_NEAR(solved.Y, centres[i].Y, 1e-12);
    EXPECT_NEAR(solved.Z, centres[i].Z, 1e-12);
    EXPECT_NEAR(Trace(kRollCentre).Lists[2][i].Z, i * 0.5, 1e-12);  // the ride it was taken at
  }
  EXPECT_GT(std::fabs(centres[2].Z - centres[0].Z), 0.01);  // the centre really moved
  EXPECT_TRUE(HasTraceLine(canvas, centres[1], centres[2]));

  DisplayOptions.GeoDisplayOptions.Frame = true;
  RecordingCanvas riding(kWidth, kHeight);
  Draw(riding);
  // The first place, taken at ride 0, is drawn raised by the present ride of 1.
  t3Dpoint raised = centres[0], raisedNext = centres[1];
  raised.Z += 1.0, raisedNext.Z += 0.5;
  EXPECT_TRUE(HasTraceLine(riding, raised, raisedNext));
  EXPECT_FALSE(HasTraceLine(riding, centres[0], centres[1]));
}

// A full trace keeps its last 21 places: the oldest goes when a new one comes; a count
// beyond the lists is said once and clamped.
TEST_F(SolvedVehicleMarks, AFullTraceDropsItsOldestPlace) {
  car.unit.DudiPoint(5);
  tModelPointList& trace = Trace(kPoint);
  for (int i = 0; i <= MaxModelPoints; ++i) trace.Lists[0][static_cast<std::size_t>(i)] = {0.0, 0.0, 100.0 + i, 5};
  trace.Count = MaxModelPoints;
  RecordingCanvas canvas(kWidth, kHeight);
  Draw(canvas);
  EXPECT_EQ(trace.Count, MaxModelPoints);
  EXPECT_EQ(trace.Lists[0][0].Z, 101.0);
  EXPECT_EQ(trace.Lists[0][MaxModelPoints - 1].Z, 100.0 + MaxModelPoints);
  const tGeoPoint& e = g().CurrentPoints[5];
  EXPECT_EQ(trace.Lists[0][MaxModelPoints].X, e.X);
  EXPECT_EQ(trace.Lists[0][MaxModelPoints].Z, e.Z);

  trace.Count = MaxModelPoints + 5;
  Draw(canvas);
  EXPECT_EQ(trace.Count, MaxModelPoints);
  EXPECT_THAT(car.script->Messages(), Contains("O_RivUze  BUG with TracePoint  NumberTracePoint=25  MaxTraceRC=20"));
}

// The marked roll centre is one "Dudi RC" value however often the position is drawn, and
// none while the roll-centre values are off.
TEST_F(SolvedVehicleMarks, TheMarkedRollCentreIsOneValue) {
  car.unit.DudiPoint400();
  const t3Dpoint marked = GetGeometryPoint(g(), 400);
  const auto count = [&] {
    const t3Dvalues& values = *g().Model->pValues;
    int n = 0;
    for (int i = 0; i <= values.NumberValues; ++i) n += values.Values[static_cast<std::size_t>(i)].Label == "Dudi RC";
    return n;
  };
  DisplayOptions.GeoDisplayOptions.vRC = 1;
  Solve(1.0);
  RecordingCanvas canvas(kWidth, kHeight);
  Draw(canvas);
  Draw(canvas);
  EXPECT_EQ(count(), 1);
  double y = 0.0, z = 0.0;
  g().Model->pValues->FindValue("Dudi R", 1, y, z);
  EXPECT_EQ(y, marked.Y);
  EXPECT_EQ(z, marked.Z);
  DisplayOptions.GeoDisplayOptions.vRC = 0;
  Solve(0.5);
  Draw(canvas);
  EXPECT_EQ(count(), 0);
}

// The sketch squares the marked roll centre where it was marked; with the vehicle as
// frame of reference the square rides with the body.
TEST_F(SolvedVehicleMarks, TheSketchSquaresTheMarkedRollCentre) {
  SketchSettings.Mode = 1;
  car.unit.DudiPoint400();
  const t3Dpoint marked = GetGeometryPoint(g(), 400);
  Solve(1.0);
  const auto squared = [&](const RecordingCanvas& canvas, double z) {
    // The square's top edge, half a unit above the centre on either side.
    const std::string a = Pixel({0, marked.Y + 1.0, z + 1.0, 0}), b = Pixel({0, marked.Y - 1.0, z + 1.0, 0});
    const std::string pen = "pen=" + platform::ToString(ColorOfNumber(4));
    return std::any_of(canvas.calls.begin(), canvas.calls.end(), [&](const std::string& call) {
      return (call.rfind("LineTo " + a + "-" + b + " ", 0) == 0 || call.rfind("LineTo " + b + "-" + a + " ", 0) == 0) &&
             call.find(pen) != std::string::npos;
    });
  };
  RecordingCanvas still(kWidth, kHeight);
  Draw(still);
  EXPECT_TRUE(squared(still, marked.Z));
  SketchSettings.Frame = true;
  RecordingCanvas riding(kWidth, kHeight);
  Draw(riding);
  EXPECT_TRUE(squared(riding, marked.Z + 1.0));
  EXPECT_FALSE(squared(riding, marked.Z));
}

// The letters asked for are written beside the solved points that have them, by the
// primary file only.
TEST_F(SolvedVehicleMarks, TheLettersAskedForLabelTheirPoints) {
  DisplayOptions.GeoDisplayOptions.IDpoint = "BE";
  // Without the parts' own point names ("ID points"), which would name B and E too.
  DisplayOptions.GeoDisplayOptions.pShowID = false;
  RecordingCanvas canvas(kWidth, kHeight);
  Draw(canvas);
  const std::vector<std::string> texts = canvas.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "B"), 2);  // the lower ball joints
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "E"), 2);  // the upper ball joints
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "A"), 0);
  RecordingCanvas second(kWidth, kHeight);
  Draw(second, false);
  const std::vector<std::string> secondTexts = second.Texts();
  EXPECT_EQ(std::count(secondTexts.begin(), secondTexts.end(), "B"), 0);
}

// The traced point is tied to the origin by one line of the theory set, in the traces'
// width; without a traced point the set stays empty.
TEST_F(SolvedVehicleMarks, TheTracedPointHasItsLineInTheTheorySet) {
  const tSolidModelHooks kept = InstallSolidModelHooks({});
  InstallSolidModel();
  DisplayOptions.GeoDisplayOptions.SkTutor = 1;
  g().Tutor3D_Wanted = true;
  g().NeedsPrepare = true;
  Solve(1.0);
  const t3DsurfaceDraw& tutor = *SurfaceSetsOf(g()).Tutor;
  GenerateSurfaceSets(g());
  EXPECT_EQ(tutor.GetNumberLines(), -1);
  car.unit.DudiPoint(5);
  GenerateSurfaceSets(g());
  ASSERT_EQ(tutor.GetNumberLines(), 0);
  const t3DsurfaceLine& line = tutor.Lines[0];
  EXPECT_EQ(line.A.X, 0.0);
  EXPECT_EQ(line.A.Z, 0.0);
  EXPECT_EQ(line.B.Y, g().CurrentPoints[5].Y);
  EXPECT_EQ(line.B.Z, g().CurrentPoints[5].Z);
  EXPECT_EQ(line.PenWidth, DisplayOptions.GeoDisplayOptions.RCwide);
  EXPECT_EQ(line.Color, StoreColor(0));
  InstallSolidModelHooks(kept);
}


// The roll-centre construction: each contact point's line runs on to the roll centre,
// and the roll centre's moment arm rises to the centre of gravity; a sketch level of 0
// draws none of it.
TEST_F(SolvedVehicleMarks, TheRollCentreConstructionJoinsContactsRollCentreAndGravity) {
  const t3Dpoint rightContact = g().Model->pICright->CurrentPoints[9];
  const t3Dpoint leftContact = g().Model->pICleft->CurrentPoints[9];
  const t3Dpoint centre = GetGeometryPoint(g(), kRollCentrePoint);
  const t3Dpoint gravity = GetGeometryPoint(g(), 199);
  ASSERT_NE(centre.Z, -99.0);
  const auto hasLine = [](const RecordingCanvas& canvas, const t3Dpoint& from, const t3Dpoint& to) {
    const std::string line = "LineTo " + Pixel(to) + "-" + Pixel(from) + " ";
    return std::any_of(canvas.calls.begin(), canvas.calls.end(),
                       [&](const std::string& call) { return call.rfind(line, 0) == 0; });
  };

  RecordingCanvas drawn(kWidth, kHeight);
  Draw(drawn);
  EXPECT_TRUE(hasLine(drawn, rightContact, centre));
  EXPECT_TRUE(hasLine(drawn, leftContact, centre));
  EXPECT_TRUE(hasLine(drawn, centre, gravity));

  DisplayOptions.GeoDisplayOptions.SketchOption_RC = 0;
  RecordingCanvas plain(kWidth, kHeight);
  Draw(plain);
  EXPECT_FALSE(hasLine(plain, rightContact, centre));
  EXPECT_FALSE(hasLine(plain, centre, gravity));
}

}  // namespace
