// The solid model of a solved car: its three surface sets kept with the file across
// preparations, the members' panels riding on the solved points through a ride sweep,
// each family left out when its sketch item is not at the solid-model level, members
// without points adding nothing, a full set and unset wheel offsets said once per
// preparation, and a picture of every test car as a solid model.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/program_options.h"
#include "geometry/display_options.h"
#include "platform/qt/painter_canvas.h"
#include "suspension/solver_hooks.h"
#include "tests/suspension/solver_fixture.h"
#include "platform/messages.h"
#include "platform/scripted_messages.h"
#include "geometry/sketch_parameters.h"
#include "views/member_shapes.h"
#include "views/sketch_settings.h"
#include "views/solid_model_install.h"
#include "views/solid_problems.h"
#include "views/solved_vehicle_display.h"
#include "views/surface_generation.h"
#include "views/surface_sets.h"

using solver_testing::tSolvedCar;

namespace {

constexpr int kWidth = 800, kHeight = 500;

class SolidModelSets : public ::testing::Test {
protected:
  void SetUp() override {
    kept = InstallSolidModelHooks({});
    InstallSolidModel();
    TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
    o.SkPrime = o.SkCandy = 1;
    o.SketchOption_Otires = o.SketchOption_Ground = 3;  // some eye candy
    o.Vehicle = 1;
  }
  void TearDown() override {
    car.reset();
    InstallSolidModelHooks(kept);
  }

  TSuspensionGeometryRecord& Load(const std::string& file) {
    car = std::make_unique<tSolvedCar>(file);
    car->g().View3D_Values[7] = 0.01;
    return car->g();
  }
  TSuspensionGeometryRecord& g() { return car->g(); }
  tSurfaceSets& Sets() { return SurfaceSetsOf(g()); }
  void Reprepare() { g().NeedsPrepare = true; }

  // The panels of the member set named `id`, as the last display left them.
  std::vector<t3DpanelDefinition> Panels(const std::string& id) {
    std::vector<t3DpanelDefinition> panels;
    const t3DsurfaceDraw& set = *Sets().Prime;
    for (std::int32_t i = 0; i <= set.GetNumberElements(); ++i) {
      t3DpanelDefinition panel;
      set.GetElement(i, panel);
      if (panel.IDsurface == id) panels.push_back(panel);
    }
    return panels;
  }

  tSolidModelHooks kept;
  std::unique_ptr<tSolvedCar> car;
};

double Distance(const t3Dpoint& a, const tGeoPoint& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

// A second preparation empties the sets the first made and fills them again; a set
// switched off goes, and comes back as a new one when it is wanted again.
TEST_F(SolidModelSets, SetsAreMadeOnceAndReusedByLaterPreparations) {
  Load("double_aarm_front.gem");
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  const t3DsurfaceDraw* prime = Sets().Prime.get();
  const t3DsurfaceDraw* candy = Sets().Candy.get();
  ASSERT_NE(prime, nullptr);
  ASSERT_NE(candy, nullptr);
  EXPECT_EQ(Sets().Tutor, nullptr);  // not wanted unless asked for
  EXPECT_EQ(prime->Name, "Prime3D");
  EXPECT_EQ(prime->MaxElements, kPrimeElements);
  GenerateSurfaceSets(g());
  const std::int32_t panels = prime->GetNumberElements();
  EXPECT_GT(panels, 100);
  EXPECT_GT(candy->GetNumberElements(), 100);

  Reprepare();
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  EXPECT_EQ(Sets().Prime.get(), prime);
  EXPECT_EQ(Sets().Candy.get(), candy);
  EXPECT_EQ(prime->GetNumberElements(), -1);  // emptied by the preparation
  GenerateSurfaceSets(g());
  EXPECT_EQ(prime->GetNumberElements(), panels);

  g().Prime3D_Wanted = false;
  Reprepare();
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  EXPECT_EQ(Sets().Prime, nullptr);
  EXPECT_FALSE(SurfaceSetIsMade(g(), tSurfaceSet::Prime));
  EXPECT_EQ(g().Model->Solids.SurfaceLowerAarmRight, nullptr);
  g().Prime3D_Wanted = true;
  Reprepare();
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  ASSERT_NE(Sets().Prime, nullptr);
  EXPECT_TRUE(SurfaceSetIsMade(g(), tSurfaceSet::Prime));
  for (const std::string& line : car->ProblemLines()) ADD_FAILURE() << line;
}

// A copy of the record (a dialog's working copy) never shares the file's sets.
TEST_F(SolidModelSets, ARecordCopyStartsWithoutTheSets) {
  Load("double_aarm_front.gem");
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  TSuspensionGeometryRecord copy = g();
  EXPECT_EQ(FindSurfaceSets(copy), nullptr);
  EXPECT_NE(FindSurfaceSets(g()), nullptr);
}

// Through a ride sweep the panels of each member keep their distances to the solved
// points the member hangs on: they move with it as one rigid body.
TEST_F(SolidModelSets, MemberPanelsMoveRigidlyWithTheirSolvedPoints) {
  struct tMember {
    const char* id;
    int a, b, c;  // points the member's shape is fixed to (a wheel turns about its axis H-K)
  };
  const tMember members[] = {{"LowerAarmR", 1, 3, 2}, {"LowerAarmL", 101, 103, 102}, {"UpperAarmR", 4, 6, 5},
                             {"UpperAarmL", 104, 106, 105}, {"UprightRight", 10, 11, 2}, {"TireRight", 10, 11, 10},
                             {"TireLeft", 110, 111, 110}};
  Load("double_aarm_front.gem");
  platform::ScopedScriptedMessages messages;
  std::map<std::string, std::vector<double>> first;
  double lowestA = 1e9, highestA = -1e9;  // the chassis pivot of the right lower arm
  for (const double ride : {-2.0, -1.0, 0.0, 1.0, 2.0}) {
    ASSERT_FALSE(car->Solve(ride, 0.0, 0.0));
    GenerateSurfaceSets(g());
    lowestA = std::min(lowestA, g().CurrentPoints[1].Z), highestA = std::max(highestA, g().CurrentPoints[1].Z);
    for (const tMember& m : members) {
      SCOPED_TRACE(std::string(m.id) + " at ride " + std::to_string(ride));
      const std::vector<t3DpanelDefinition> panels = Panels(m.id);
      ASSERT_FALSE(panels.empty());
      std::vector<double> distances;
      for (const t3DpanelDefinition& panel : panels)
        for (const t3Dpoint& corner : panel.Corners)
          for (int n : {m.a, m.b, m.c})
            // A wheel's rings that reach below the ground are drawn on it.
            distances.push_back(corner.Z < 1e-9 ? std::nan("")
                                                : Distance(corner, g().CurrentPoints[static_cast<std::size_t>(n)]));
      auto [it, added] = first.emplace(m.id, distances);
      if (added) continue;
      ASSERT_EQ(it->second.size(), distances.size());
      for (std::size_t i = 0; i < distances.size(); ++i) {
        if (std::isnan(distances[i]) || std::isnan(it->second[i])) continue;
        ASSERT_NEAR(distances[i], it->second[i], 2e-3) << i;
      }
    }
  }
  EXPECT_GT(highestA - lowestA, 3.0);  // the arms really moved
  for (const std::string& m : messages->Messages()) ADD_FAILURE() << m;
}

// Each kind of car gets the families it has: a strut its strut top but no upper arm or
// upright, a solid axle its rod or linkage and one half shaft, and no rack on a rear.
TEST_F(SolidModelSets, EachKindOfCarGetsItsOwnFamilies) {
  struct tCase {
    const char* file;
    std::vector<std::string> present, absent;
  };
  const tCase cases[] = {
      {"macpherson_front.gem", {"UppBJ", "LowerAarmR", "TireLeft"}, {"UpperAarmR", "UprightRight", "DmnUF"}},
      {"double_aarm_front.gem", {"UpperAarmR", "UprightLeft", "SteRackR"}, {"UppBJ", "Panhard"}},
      {"four_link_panhard_rear.gem", {"Panhard", "TireRight"}, {"LowerAarmR", "SteRackR", "StrWhl", "Half2"}},
      {"watts_link_rear.gem", {"Watts1", "Watts2"}, {"Panhard", "SteRackR"}},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.file);
    Load(c.file);
    ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
    GenerateSurfaceSets(g());
    for (const std::string& id : c.present) EXPECT_FALSE(Panels(id).empty()) << id;
    for (const std::string& id : c.absent) EXPECT_TRUE(Panels(id).empty()) << id;
  }
}

// The theory set, when asked for, takes the indicators at the solid level and nothing
// else; with every item below it the set stays empty.
TEST_F(SolidModelSets, TheTheorySetTakesOnlyItemsAtTheSolidLevel) {
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  o.SkTutor = 1;
  Load("double_aarm_front.gem");
  g().Tutor3D_Wanted = true;
  for (int TGeoDisplayOptionsRecord::* item :
       {&TGeoDisplayOptionsRecord::SketchOption_Camber, &TGeoDisplayOptionsRecord::SketchOption_ToeSteer,
        &TGeoDisplayOptionsRecord::SketchOption_IC, &TGeoDisplayOptionsRecord::SketchOption_RC,
        &TGeoDisplayOptionsRecord::SketchOption_Kingpin, &TGeoDisplayOptionsRecord::SketchOption_Caster,
        &TGeoDisplayOptionsRecord::SketchOption_Ack, &TGeoDisplayOptionsRecord::SketchOption_SVSA})
    o.*item = 2;
  ASSERT_FALSE(car->Solve(0.0, 1.0, 0.0));
  ASSERT_NE(Sets().Tutor, nullptr);
  GenerateSurfaceSets(g());
  EXPECT_EQ(Sets().Tutor->GetNumberLines(), -1);
  EXPECT_EQ(Sets().Tutor->GetNumberElements(), -1);
  o.SketchOption_Camber = 3;
  GenerateSurfaceSets(g());
  EXPECT_EQ(Sets().Tutor->GetNumberLines(), 5);  // three lines up from each contact point
  const t3DsurfaceLine& vertical = Sets().Tutor->Lines[0];
  EXPECT_NEAR(vertical.A.Y, g().CurrentPoints[13].Y, 1e-9);
  EXPECT_EQ(vertical.Color, StoreColor(o.SketchColor_Camber));
}

// The Tutorials level asks for the theory set: off, a file gets none; on, an item switched
// to the solid level adds its lines to the solved car.
TEST_F(SolidModelSets, TheTutorialsLevelAsksForTheTheorySet) {
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  o.SketchOption_Camber = 3;
  Load("double_aarm_front.gem");
  EXPECT_FALSE(g().Tutor3D_Wanted);
  ASSERT_FALSE(car->Solve(0.0, 1.0, 0.0));
  EXPECT_EQ(Sets().Tutor, nullptr);
  o.SkTutor = 3;
  Load("double_aarm_front.gem");
  EXPECT_TRUE(g().Tutor3D_Wanted);
  ASSERT_FALSE(car->Solve(0.0, 1.0, 0.0));
  ASSERT_NE(Sets().Tutor, nullptr);
  GenerateSurfaceSets(g());
  EXPECT_GT(Sets().Tutor->GetNumberLines(), 0);
}

// A family whose sketch item is below the solid-model level adds no panel; the others stay.
TEST_F(SolidModelSets, AFamilyNotAtTheSolidLevelAddsNoPanels) {
  struct tCase {
    int TGeoDisplayOptionsRecord::* option;
    const char* id;
  };
  const tCase cases[] = {{&TGeoDisplayOptionsRecord::SketchOption_LowAarm, "LowerAarmR"},
                         {&TGeoDisplayOptionsRecord::SketchOption_UppAarm, "UpperAarmL"},
                         {&TGeoDisplayOptionsRecord::SketchOption_Tire, "TireRight"},
                         {&TGeoDisplayOptionsRecord::SketchOption_Upright, "UprightLeft"},
                         {&TGeoDisplayOptionsRecord::SketchOption_Spring, "SpringR"},
                         {&TGeoDisplayOptionsRecord::SketchOption_Shock, "ShockL1"},
                         {&TGeoDisplayOptionsRecord::SketchOption_Steering, "SteRackR"}};
  Load("double_aarm_front.gem");
  ASSERT_FALSE(car->Solve(1.0, 0.0, 0.0));
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.id);
    GenerateSurfaceSets(g());
    const std::int32_t all = Sets().Prime->GetNumberElements();
    ASSERT_FALSE(Panels(c.id).empty());
    const int level = std::exchange(o.*c.option, 2);
    GenerateSurfaceSets(g());
    EXPECT_TRUE(Panels(c.id).empty());
    EXPECT_GT(Sets().Prime->GetNumberElements(), 0);
    EXPECT_LT(Sets().Prime->GetNumberElements(), all);
    o.*c.option = level;
  }
}

// A member whose points are not numbers, or whose part is missing, adds nothing: no
// panel of its own and no corner elsewhere that is not a number; the rest is drawn.
TEST_F(SolidModelSets, AMemberWithoutPointsAddsNothing) {
  Load("double_aarm_front.gem");
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  tKinematicModel& m = *g().Model;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (t3Dpoint& p : m.pSpringR->CurrentPoints) p.X = nan;
  m.Solids.SurfaceUprightLeft.reset();
  GenerateSurfaceSets(g());
  EXPECT_TRUE(Panels("SpringR").empty());
  EXPECT_TRUE(Panels("UprightLeft").empty());
  EXPECT_FALSE(Panels("SpringL").empty());
  EXPECT_FALSE(Panels("UprightRight").empty());
  const t3DsurfaceDraw& set = *Sets().Prime;
  for (std::int32_t i = 0; i <= set.GetNumberElements(); ++i)
    for (const t3Dpoint& corner : set.Elements[static_cast<std::size_t>(i)].Points)
      ASSERT_TRUE(std::isfinite(corner.X) && std::isfinite(corner.Y) && std::isfinite(corner.Z)) << i;
  for (const std::string& line : car->ProblemLines()) ADD_FAILURE() << line;
}

// Chassis tubes aligned to the arms fill the first two tubes (points 81 to 84) and leave
// the other two at zero: those tubes have no length and are simply not drawn, without a
// word, at a display inside a paint as outside one; the two placed tubes are drawn.
TEST_F(SolidModelSets, ChassisTubesLeftAtZeroAreNotDrawnAndNothingIsSaid) {
  Load("double_aarm_front.gem");
  g().Want_Chassis_Tubes = true;
  const tGeoPoint placed[4] = {{-10, 12, 8}, {10, 12, 8}, {-10, 12, 14}, {10, 12, 14}};
  for (int k = 0; k < 8; ++k) {
    const tGeoPoint p = k < 4 ? placed[k] : tGeoPoint{};
    g().Points[static_cast<std::size_t>(81 + k)] = g().Points[static_cast<std::size_t>(181 + k)] = p;
  }
  platform::ScopedScriptedMessages messages;
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  for (const bool painting : {true, false}) {
    SCOPED_TRACE(painting ? "in a paint" : "outside a paint");
    {
      std::optional<platform::ScopedPaint> paint;
      if (painting) paint.emplace();
      GenerateSurfaceSets(g());
    }
    EXPECT_TRUE(messages->Texts().empty()) << messages->Texts().front();
    for (const char* id : {"Tube1", "Tube2"}) {
      const std::vector<t3DpanelDefinition> panels = Panels(id);
      ASSERT_FALSE(panels.empty()) << id;
      // Every panel wraps one of the two placed tubes, which run 12 out from the centre line.
      for (const t3DpanelDefinition& panel : panels)
        for (const t3Dpoint& corner : panel.Corners) ASSERT_GT(std::fabs(corner.Y), 6.0) << id;
    }
  }
}

// A sedan's body and frame in a file in inches keep the table's inches while the program
// shows millimetres: the body's tail stands at X 165, not 25.4 times as far.
TEST_F(SolidModelSets, TheBodyAndFrameFollowTheFilesUnitsNotTheProgramsSetting) {
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  o.Vehicle = 2;
  o.SketchOption_Roof = o.SketchOption_Chassis = 3;
  ProgramOptions.MetricSetting = true;
  Load("double_aarm_front.gem");
  ASSERT_FALSE(g().Metric_Units);
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  GenerateSurfaceSets(g());
  std::map<std::string, double> reach;  // the largest X of each shell's panels
  const t3DsurfaceDraw& set = *Sets().Candy;
  for (std::int32_t i = 0; i <= set.GetNumberElements(); ++i) {
    t3DpanelDefinition panel;
    set.GetElement(i, panel);
    for (const t3Dpoint& corner : panel.Corners) reach[panel.IDsurface] = std::max(reach[panel.IDsurface], corner.X);
  }
  EXPECT_NEAR(reach["Stock Car Bo"], 165.0, 1e-9);
  EXPECT_NEAR(reach["StockCarFram"], 155.0, 1e-9);  // the rear cross member at 154, its box 1 past it
}

// A set too small for the car and unset wheel offsets are held for the window once per
// preparation, whether the model is displayed in a paint or after a computation; the model
// itself shows no box (the window shows what is held in one).
TEST_F(SolidModelSets, AFullSetAndUnsetOffsetsAreHeldForTheWindowOncePerPreparation) {
  Load("double_aarm_front.gem");
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  platform::ScopedScriptedMessages messages;
  const auto count = [](const std::vector<std::string>& held, const std::string& start) {
    return std::count_if(held.begin(), held.end(),
                         [&](const std::string& text) { return text.find(start) != std::string::npos; });
  };
  for (const bool inAPaint : {false, true}) {
    const char* when = inAPaint ? "in a paint" : "after a computation";
    Reprepare();
    ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
    Sets().Prime->Init("Prime3D", 50, kSurfaceSetLines);
    g().Wheel_Offset_Loaded = -99.0;
    const auto display = [&] {
      std::optional<platform::ScopedPaint> painting;
      if (inAPaint) painting.emplace();
      GenerateSurfaceSets(g());
    };
    display();
    display();
    const std::vector<std::string> held = platform::TakeHeldNotices();
    EXPECT_EQ(held.size(), 2u) << when;
    EXPECT_EQ(count(held, "Exceed limit of 50 in surface Prime3D"), 1) << when;
    EXPECT_EQ(count(held, "Some of the fixture values"), 1) << when;
    display();
    EXPECT_FALSE(platform::NoticesHeld()) << when << ": once per preparation";
    EXPECT_TRUE(messages->Messages().empty()) << when << ": no box from the model";
  }
}

// A corner whose solution did not close stands on the solvers' last trials: none of its
// members is drawn, while the corner that closed keeps all of its own.
TEST_F(SolidModelSets, ACornerThatDidNotCloseDrawsNoMember) {
  Load("double_aarm_front.gem");
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  GenerateSurfaceSets(g());
  const std::int32_t whole = Sets().Prime->GetNumberElements();
  for (const char* id : {"LowerAarmR", "UpperAarmR", "UprightRight", "TireRight", "LowerAarmL", "TireLeft"})
    EXPECT_FALSE(Panels(id).empty()) << id;
  // Steered this far, the left corner's tie rod cannot reach: only the right corner closes.
  ASSERT_TRUE(car->Solve(0.0, 0.0, 6.0));
  ASSERT_EQ(g().ErrorCodeRight, 0);
  ASSERT_NE(g().ErrorCodeLeft, 0);
  ASSERT_FALSE(g().Model->CornerOpen[0]);
  ASSERT_TRUE(g().Model->CornerOpen[1]);
  GenerateSurfaceSets(g());
  for (const char* id : {"LowerAarmL", "UpperAarmL", "UprightLeft", "TireLeft", "SpringL", "ShockL1"})
    EXPECT_TRUE(Panels(id).empty()) << id;
  for (const char* id : {"LowerAarmR", "UpperAarmR", "UprightRight", "TireRight"})
    EXPECT_FALSE(Panels(id).empty()) << id;
  EXPECT_LT(Sets().Prime->GetNumberElements(), whole);
  // Nothing of the picture lies far off the car.
  for (std::int32_t i = 0; i <= Sets().Prime->GetNumberElements(); ++i) {
    t3DpanelDefinition panel;
    Sets().Prime->GetElement(i, panel);
    for (const t3Dpoint& c : panel.Corners) ASSERT_LT(std::fabs(c.X) + std::fabs(c.Y) + std::fabs(c.Z), 500.0) << panel.IDsurface;
  }
  // Closed again, the corner's members come back where they belong.
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  GenerateSurfaceSets(g());
  EXPECT_EQ(Sets().Prime->GetNumberElements(), whole);
}

// Tires look like tires: tread and sidewall dark gray, the rim silver; the tire, rim and
// hub items colour the wheel's face, brake disc and hub.
TEST_F(SolidModelSets, TiresAreDarkGrayWithSilverRims) {
  TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  o.SketchColor_Tire = 14, o.SketchColor_Rim = 4;  // yellow and red
  Load("double_aarm_front.gem");
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  GenerateSurfaceSets(g());
  std::map<std::int32_t, int> colours;
  for (const t3DpanelDefinition& panel : Panels("TireRight")) ++colours[panel.Color1];
  ASSERT_FALSE(colours.empty());
  const auto most = std::max_element(colours.begin(), colours.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  EXPECT_EQ(most->first, 0x606060);
  EXPECT_GT(colours[0xC0C0C0], 0);
  EXPECT_LT(colours[StoreColor(o.SketchColor_Tire)], colours[0x606060] / 2);
}

// A file whose sketch sizes are all zero (written without them) draws every member with
// the standard sizes of its car type and says nothing about sizes.
TEST_F(SolidModelSets, AFileWithoutSketchSizesDrawsWithTheStandardSizes) {
  Load("double_aarm_front.gem");
  for (int p = 0; p < kSolidModelSizes; ++p) SolidModelSize(g().SKP, p) = 0.0;
  platform::ScopedScriptedMessages messages;
  ASSERT_FALSE(car->Solve(0.0, 0.0, 0.0));
  GenerateSurfaceSets(g());
  for (const std::string& text : messages->Texts()) EXPECT_EQ(text.find("section sizes"), std::string::npos) << text;
  for (const char* id : {"SpringR", "ShockR1", "LowerAarmR"}) EXPECT_FALSE(Panels(id).empty()) << id;
  // The file keeps its own sizes.
  EXPECT_EQ(SolidModelSize(g().SKP, member_shapes::kSpring), 0.0);
}

// Every test car as a solid model at ride -2 and +2, seen from behind and above, saved
// under the build folder for review: something is painted, and the two differ.
TEST_F(SolidModelSets, PicturesOfEveryTestCar) {
  SketchSettings.Mode = 1;
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "solid_model";
  std::filesystem::create_directories(folder);
  for (const char* file : {"double_aarm_front", "macpherson_front", "pushrod_front", "four_link_panhard_rear",
                           "watts_link_rear"}) {
    SCOPED_TRACE(file);
    Load(std::string(file) + ".gem");
    auto& v = g().View3D_Values;
    v[1] = 15.0, v[2] = 20.0, v[3] = 0.0;
    v[4] = 0.0, v[5] = 0.0, v[6] = 10.0;
    std::vector<QImage> images;
    for (const double ride : {-2.0, 2.0}) {
      ASSERT_FALSE(car->Solve(ride, 0.0, 0.0));
      g().Prepared_Compute_Case = 1;
      QImage image(kWidth, kHeight, QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        QPainter painter(&image);
        platform::PainterCanvas canvas(painter, kWidth, kHeight, &image);
        Show3dGeometry(g(), {false, true, 1, true, kWidth, kHeight, &canvas});
      }
      ASSERT_GT(Sets().Prime->GetPanelsDrawn(), 50);
      const std::string name = std::string(file) + (ride < 0 ? "_ride_minus2.png" : "_ride_plus2.png");
      EXPECT_TRUE(image.save(QString::fromStdString((folder / name).string())));
      images.push_back(image);
    }
    const QRgb background = images[0].pixel(1, 1);
    int painted = 0, changed = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        painted += images[0].pixel(x, y) != background;
        changed += images[0].pixel(x, y) != images[1].pixel(x, y);
      }
    EXPECT_GT(painted, kWidth * kHeight / 50);
    EXPECT_GT(changed, 500);
  }
}

}  // namespace
