// The shaded 3-D window's own parts, part editor and picking, without the window: the
// demonstration scene and test shapes its switches build, the part editor's settings and
// preview, and the nearest point and the point dialog's analysis.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/formatting.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "geometry/sketch_parameters.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/suspension/solver_fixture.h"
#include "tests/views/solid_fixtures.h"
#include "views/point_picking.h"
#include "views/render_parts.h"
#include "views/render_scene.h"
#include "views/sketch_part_editor.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

std::int32_t Elements(const t3DsurfaceDraw& store) { return store.GetNumberElements() + 1; }

std::size_t PolygonsPainted(tRenderScene& scene) {
  platform::RecordingCanvas canvas(400, 300);
  scene.Transform();
  scene.PaintViewBox(tRenderBox::Rear, canvas, 400, 300);
  return canvas.CallsOf("Polygon").size();
}

// The double A-arm car solved a little up in ride, so that its current points are not its static ones.
class RenderPartsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(car.Solve(1.0, 0.0, 0.0));
    scene.Geometry = &car.g();
    scene.DrawingEnabled = true;
    scene.View.Scale = 0.8;
    scene.Create();
  }
  void TearDown() override { scene.Release(); }

  solver_testing::tSolvedCar car{"double_aarm_front.gem"};
  tRenderScene scene;
  platform::ScopedScriptedMessages messages;
};

}  // namespace

TEST_F(RenderPartsTest, SwitchedOnPartsReachTheDemonstrationStoreAndThePicture) {
  const std::size_t empty = PolygonsPainted(scene);
  EXPECT_EQ(Elements(*scene.Demonstration()), 0);
  // The logo's staircase: six cells, each one panel at the basic level, 2 x 2 at level 1.
  scene.Parts.Logo = true;
  scene.RebuildDemonstration();
  EXPECT_EQ(Elements(*scene.Demonstration()), 6);
  EXPECT_GT(PolygonsPainted(scene), empty);
  scene.Options.DetailLevel = 1;
  scene.RebuildDemonstration();
  EXPECT_EQ(Elements(*scene.Demonstration()), 24);

  // Tires of both sides stand on the solved hubs: every tire panel keeps to its side.
  scene.Parts = {};
  scene.Parts.Tire = true;
  scene.RebuildDemonstration();
  std::size_t right = 0, left = 0;
  for (const t3DpanelDefinition& panel : solid_testing::Panels(*scene.Demonstration())) {
    ASSERT_TRUE(panel.IDsurface.starts_with("Tire*")) << panel.IDsurface;
    (panel.IDsurface == "Tire*Right" ? right : left) += 1;
    for (const t3Dpoint& c : panel.Corners) EXPECT_EQ(c.Y > 0, panel.IDsurface == "Tire*Right");
  }
  EXPECT_GT(right, 0u);
  EXPECT_EQ(right, left);

  // Switching off and rebuilding leaves nothing; bodies follow the record's sizes.
  scene.Parts = {};
  scene.Parts.FormulaBody = true;
  scene.RebuildDemonstration();
  EXPECT_GT(Elements(*scene.Demonstration()), 0);
  scene.Parts = {};
  scene.RebuildDemonstration();
  EXPECT_EQ(Elements(*scene.Demonstration()), 0);
  EXPECT_TRUE(messages->log.empty());
}

// The stock-car body and the frame are tables in inches: drawn for a file in millimetres
// they are 25.4 times as large, for a file in inches as the table gives them, whatever
// unit the program shows its figures in.
TEST_F(RenderPartsTest, TheBodyAndFrameTakeTheFilesUnitWhateverTheProgramsSetting) {
  DisplayOptions.GeoDisplayOptions.SketchOption_Chassis = 3;
  car.g().Sketch_Vehicle = 2;
  // The largest coordinate of the shell's panels, and of the frame's alone.
  const auto extents = [&](bool fileInMillimetres, bool programInMillimetres) {
    car.g().Metric_Units = fileInMillimetres;
    ProgramOptions.MetricSetting = programInMillimetres;
    std::pair<double, double> largest{0.0, 0.0};
    for (const bool body : {true, false}) {
      scene.Parts = {};
      (body ? scene.Parts.StockCarBody : scene.Parts.Frame) = true;
      scene.RebuildDemonstration();
      for (const t3DpanelDefinition& panel : solid_testing::Panels(*scene.Demonstration()))
        for (const t3Dpoint& c : panel.Corners)
          (body ? largest.first : largest.second) =
              std::max({body ? largest.first : largest.second, std::fabs(c.X), std::fabs(c.Y), std::fabs(c.Z)});
    }
    return largest;
  };
  const auto inches = extents(false, true), millimetres = extents(true, false);
  EXPECT_EQ(extents(false, false), inches);
  EXPECT_EQ(extents(true, true), millimetres);
  // The body's tail at X 165, the frame's rear cross member at X 154 and its box 1.5 past it.
  EXPECT_DOUBLE_EQ(inches.first, 165.0);
  EXPECT_NEAR(millimetres.first, 25.4 * inches.first, 1e-9);
  EXPECT_NEAR(millimetres.second, 25.4 * inches.second, 1e-9);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(RenderPartsTest, TestShapesGoToTheEditStore) {
  scene.Parts.Pickup = true;
  scene.RebuildEdit();
  // Seven panels of 4 by 2 and five of 4 by 4.
  EXPECT_EQ(Elements(*scene.Edit()), 7 * 8 + 5 * 16);
  scene.Parts = {};
  scene.Parts.TestPanels = true;
  scene.RebuildEdit();
  EXPECT_EQ(Elements(*scene.Edit()), 7);
  EXPECT_TRUE(scene.Edit()->ShowPerpendicular);
  // The box and its "from Path" twin draw the same.
  scene.Parts = {};
  scene.Parts.TestBox = true;
  scene.RebuildEdit();
  const std::int32_t boxes = Elements(*scene.Edit());
  scene.Parts = {};
  scene.Parts.TestBoxPath = true;
  scene.RebuildEdit();
  EXPECT_EQ(Elements(*scene.Edit()), boxes);
  EXPECT_GT(boxes, 0);
}

TEST(RenderShapes, TheSphereHasTheDivisionsOfItsLevelAndEveryCornerOnIt) {
  EXPECT_EQ(SphereDivisions(0), std::make_pair(3, 12));
  EXPECT_EQ(SphereDivisions(3), std::make_pair(12, 96));
  t3DsurfaceDraw store;
  store.Init("Edit", 30000, 10);
  AddSphere({0, 0, 0, 0}, 30.0, 3, 0, 12, 96, 255, 0, store);
  EXPECT_EQ(Elements(store), 2 * 12 * 96);
  for (const t3Dpoint& c : solid_testing::Corners(store)) EXPECT_NEAR(std::hypot(c.X, c.Y, c.Z), 30.0, 1e-9);
  store.Done();
}

TEST_F(RenderPartsTest, TheEditorShowsAndWritesBackTheItemsSettings) {
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  TSuspensionGeometryRecord& g = car.g();
  SolidModelSize(g.SKP, 3) = 1.25;
  tSketchPartEditor& e = scene.Editor;
  e.Reset();
  EXPECT_EQ(e.MasterEditPick, -1);
  EXPECT_TRUE(e.BuildRight);
  EXPECT_FALSE(e.BuildLeft);

  e.Pick(EditPickUpright, g, o);
  EXPECT_EQ(e.ParmLabel[0], "Diameter");
  EXPECT_DOUBLE_EQ(e.Parm[0], 1.25);
  EXPECT_THAT(e.ParmShown, ElementsAre(true, false, false));
  EXPECT_THAT(e.ColourShown, ElementsAre(true, false, false));
  e.Parm[0] = 2.0;
  e.SketchOption = 2;
  e.UpdateSketchVariables(g, o);
  EXPECT_DOUBLE_EQ(SolidModelSize(g.SKP, 3), 2.0);
  EXPECT_EQ(o.SketchOption_Upright, 2);

  // The tire shows three colours of which only the third is a setting.
  const int surface = o.SketchColor_Tire;
  e.Pick(EditPickTire, g, o);
  EXPECT_THAT(e.ColourCode, ElementsAre(22, 11, o.SketchColor_Rim));
  e.SetColourCode(0, 5);
  e.SetColourCode(2, 7);
  e.UpdateSketchVariables(g, o);
  EXPECT_EQ(o.SketchColor_Rim, 7);
  EXPECT_EQ(o.SketchColor_Tire, surface);

  // Both sides build the right side, then the left, in one store.
  e.Pick(EditPickUpright, g, o);
  e.SetSides(0);
  scene.RebuildEdit();
  std::vector<std::string> ids;
  for (const t3DpanelDefinition& panel : solid_testing::Panels(*scene.Edit()))
    if (ids.empty() || ids.back() != panel.IDsurface) ids.push_back(panel.IDsurface);
  EXPECT_THAT(ids, ElementsAre("UprightRight", "UprightLeft"));
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(RenderPartsTest, ThePreviewFollowsTheEditedSize) {
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  tSketchPartEditor& e = scene.Editor;
  e.Reset();
  e.Pick(EditPickSpring, car.g(), o);
  ASSERT_TRUE(car.g().Want_Spring);
  const auto widest = [&] {
    scene.RebuildEdit();
    const t3Dpart* spring = car.g().Model->pSpringR.get();
    t3Dpoint a, b;
    spring->GetPointLocation3(spring->Lines[0].Point1, a);
    spring->GetPointLocation3(spring->Lines[0].Point2, b);
    double most = 0.0;
    for (const t3Dpoint& c : solid_testing::Corners(*scene.Edit()))
      most = std::max(most, solid_testing::DistanceFromAxis(c, a, b));
    return most;
  };
  e.Parm[0] = 2.0;
  const double narrow = widest();
  e.Parm[0] = 4.0;
  EXPECT_NEAR(widest(), 2 * narrow, 1e-6);
}

TEST_F(RenderPartsTest, InitializeNeedsACarTypeAndSetsTheStandardSizes) {
  TSuspensionGeometryRecord& g = car.g();
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  g.Sketch_Vehicle = 0;
  const auto sizes = g.SKP;
  EXPECT_FALSE(InitializeSketchParms(g, o));
  EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("you must declare a Vehicle Type")));
  EXPECT_EQ(g.SKP, sizes);
  g.Sketch_Vehicle = 1;
  g.Metric_Units = true;
  EXPECT_TRUE(InitializeSketchParms(g, o));
  EXPECT_DOUBLE_EQ(SolidModelSize(g.SKP, 12), 75.0);  // the spring diameter
  EXPECT_DOUBLE_EQ(g.Tire_Aspect_Ratio, 30.0);
  EXPECT_EQ(o.SketchColor_Chassis, 11);
  EXPECT_EQ(o.SketchColor_Rollcage, 8);
}

TEST_F(RenderPartsTest, TheNearestPointIsTheFirstOfEquals) {
  TSuspensionGeometryRecord& g = car.g();
  const tGeoPoint hub = g.CurrentPoints[10];
  EXPECT_EQ(FindClosestPoint(g, kPickRear, hub.Y, hub.Z), 10);
  EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("Closest point is 10 ")));
  // Halfway between two points in the plan view: the lower number.
  for (tGeoPoint& p : g.CurrentPoints) p = {500, 500, 500};
  g.CurrentPoints[7] = {10, 0, 0};
  g.CurrentPoints[3] = {0, 10, 0};
  EXPECT_EQ(FindClosestPoint(g, kPickPlan, 5, 5, false), 3);
  EXPECT_EQ(FindClosestPoint(g, 4, 5, 5, false), -1);
}

TEST_F(RenderPartsTest, ThePointDialogsAnalysisSaysWhatItKnows) {
  const TSuspensionGeometryRecord& g = car.g();
  tPickedPair pair;
  pair.Fill(kPickSide, {1.0, 2.0, 4.0, 6.0});  // X1, Z1, X2, Z2
  EXPECT_EQ(pair.DifferenceText(0), "X=    -3.000");
  EXPECT_EQ(pair.DifferenceText(1), "Y unknown");
  EXPECT_EQ(pair.CoordinateText(1), "unknown");
  EXPECT_FALSE(pair.DistanceText());
  // A left twin's static Y is stored mirrored.
  ASSERT_TRUE(pair.Snap(g, 1, 102, false));
  EXPECT_DOUBLE_EQ(pair.Value[4], -g.Points[102].Y);
  ASSERT_TRUE(pair.Snap(g, 0, 2, true));
  const tGeoPoint a = g.CurrentPoints[2], b = g.Points[102];
  EXPECT_EQ(*pair.DistanceText(), "Dist=" + RealToText10(std::hypot(a.X - b.X, a.Y + b.Y, a.Z - b.Z)));
  EXPECT_FALSE(pair.Snap(g, 0, -1, true));

  EXPECT_EQ(ValueHelpTopic("NetScrub R"), 6005);
  EXPECT_EQ(ValueHelpTopic("Camber"), 6001);
  EXPECT_FALSE(ValueHelpTopic("Ride"));
}
