// The solid model over the fixture drawings: built and placed on the solved corner (the
// tire and upright on the solve's wheel, the arms on their pivots and ball joints), moved
// with the wheel by a camber change, rebuilt in the one surface store it keeps, and not
// drawn while the fixture's points are entered.

#include <gtest/gtest.h>

#include <cmath>

#include "core/formatting.h"
#include "geometry/point_access.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/jigs/fixture_test_car.h"
#include "views/fixture_solid_model.h"

namespace {

double Dist(const t3Dpoint& a, const t3Dpoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}
t3Dpoint Placed(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}
t3Dpoint Solid(const tFixtureTool& tool, tFixtureSolidPart part, int n) {
  t3Dpoint p;
  EXPECT_TRUE(tool.SolidModel->PlacedPoint(part, n, p));
  return p;
}

class FixtureSolidModelTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::ResetProgramState();
    previous = InstallFixtureSolidModel({});
    InstallFixtureSolid();
    car = jig_tests::FixtureCar();
    SetHubPoints(car);
    tool.Geometry = car;
    tool.SideRequest = 1;
    tool.Activate();
    tool.PickOperation(3);  // Complete
  }
  void TearDown() override {
    InstallFixtureSolidModel(previous);
    platform::ResetProgramState();
  }
  platform::RecordingCanvas Draw() {
    tool.Drawing.ViewWidth = 1000;
    tool.Drawing.ViewHeight = 700;
    tool.ArrangeViews(13);
    platform::RecordingCanvas canvas(1000, 700);
    tool.DrawFixture(canvas);
    return canvas;
  }
  tFixtureSolidFactory previous;
  platform::ScopedScriptedMessages said;
  TSuspensionGeometryRecord car;
  tFixtureTool tool;
};

TEST_F(FixtureSolidModelTest, TheModelHoldsItsPartsAtTheCornersPoints) {
  tool.UtilitySolidModel();
  ASSERT_TRUE(tool.SolidModelShown);
  ASSERT_TRUE(tool.SolidModelBuilt);
  // Tire and upright on the solve's wheel: the hub centre on its point 0, the axis toward
  // its point 1.
  const t3Dpoint H = Placed(tool.Tire, 0), K = Placed(tool.Tire, 1);
  for (const tFixtureSolidPart part : {tFixtureSolidPart::Tire, tFixtureSolidPart::Upright}) {
    const t3Dpoint h = Solid(tool, part, 0), k = Solid(tool, part, 1);
    EXPECT_LT(Dist(h, H), 1e-6);
    const double along = ((k.X - h.X) * (K.X - H.X) + (k.Y - h.Y) * (K.Y - H.Y) + (k.Z - h.Z) * (K.Z - H.Z)) /
                         (Dist(k, h) * Dist(K, H));
    EXPECT_NEAR(along, 1.0, 1e-9);
  }
  // The arms on their pivots and ball joints.
  const tFixtureSuspensionPoints& p = tool.SuspensionPoints;
  const t3Dpoint lower[] = {p.A, p.C, p.B}, upper[] = {p.D, p.F, p.E};
  for (int n = 0; n < 3; ++n) {
    EXPECT_LT(Dist(Solid(tool, tFixtureSolidPart::LowerArm, n), lower[n]), 1e-6) << n;
    EXPECT_LT(Dist(Solid(tool, tFixtureSolidPart::UpperArm, n), upper[n]), 1e-6) << n;
  }
  EXPECT_TRUE(said->Texts().empty());

  // The left corner stands on the car's left: every place mirrored.
  tFixtureTool left;
  left.Geometry = car;
  left.SideRequest = 2;
  left.Activate();
  left.PickOperation(3);
  left.UtilitySolidModel();
  const auto mirrored = [](t3Dpoint q) {
    q.Y = -q.Y;
    return q;
  };
  EXPECT_LT(Dist(Solid(left, tFixtureSolidPart::Upright, 0), mirrored(Placed(left.Tire, 0))), 1e-6);
  EXPECT_LT(Dist(Solid(left, tFixtureSolidPart::LowerArm, 2), mirrored(left.SuspensionPoints.B)), 1e-6);
  EXPECT_LT(Dist(Solid(left, tFixtureSolidPart::UpperArm, 0), mirrored(left.SuspensionPoints.D)), 1e-6);
  // The symmetric car's left hub is the right hub's mirror image.
  EXPECT_LT(Dist(Solid(left, tFixtureSolidPart::Upright, 0), mirrored(Solid(tool, tFixtureSolidPart::Upright, 0))),
            1e-6);
  EXPECT_TRUE(said->Texts().empty());
}

TEST_F(FixtureSolidModelTest, ACamberChangeMovesTheSolidUprightWithTheSolvedHub) {
  tool.UtilitySolidModel();
  const t3Dpoint before = Solid(tool, tFixtureSolidPart::Upright, 2);
  tool.EnterEdit(tFixtureEdit::Camber, TrimValueText(RealToText10(tool.Parameters.Camber + 1.0)), true);
  const t3Dpoint after = Solid(tool, tFixtureSolidPart::Upright, 2);
  EXPECT_GT(Dist(before, after), 1e-3);
  EXPECT_LT(Dist(Solid(tool, tFixtureSolidPart::Upright, 0), Placed(tool.Tire, 0)), 1e-6);
}

TEST_F(FixtureSolidModelTest, TogglingRebuildsInOneStoreAndEnteringPointsDrawsNoModel) {
  const auto without = Draw();
  tool.UtilitySolidModel();
  const auto with = Draw();
  EXPECT_GT(with.calls.size(), without.calls.size());
  const tFixtureSolidModel* model = tool.SolidModel.get();
  tool.UtilitySolidModel();
  EXPECT_FALSE(tool.SolidModelShown);
  EXPECT_EQ(Draw().calls, without.calls);
  tool.UtilitySolidModel();
  EXPECT_EQ(tool.SolidModel.get(), model);
  EXPECT_EQ(tool.SolidModel->StoresMade(), 1);

  tool.Mode = 1;
  const auto entering = Draw();
  tool.UtilitySolidModel();
  EXPECT_EQ(Draw().calls, entering.calls);
  // Released once; a second release releases nothing.
  tool.ReleaseSolidModel();
  tool.ReleaseSolidModel();
  EXPECT_FALSE(tool.SolidModelBuilt);
}

TEST_F(FixtureSolidModelTest, WithoutTheHookNothingIsBuilt) {
  InstallFixtureSolidModel({});
  tFixtureTool other;
  other.Geometry = car;
  other.SideRequest = 1;
  other.Activate();
  other.UtilitySolidModel();
  EXPECT_FALSE(other.SolidModelBuilt);
  EXPECT_EQ(other.SolidModel, nullptr);
}

}  // namespace
