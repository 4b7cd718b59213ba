/*
 * Checks the default display settings for each kind of vehicle, the save and restore of the force
 * display, two small helpers and the sketch sizes of a tire. The display tests work on
 * DisplayOptions and ProgramOptions, which are shared and outlive a test, so what one call sets is
 * still there for the next. The tests that change vehicle kinds therefore end by setting kind 0
 * again. The sketch test uses its own records and a scripted message box instead.
 */
#include "geometry/display_options.h"

#include <gtest/gtest.h>

#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "geometry/sketch_parameters.h"
#include "geometry/table_layouts.h"
#include "platform/scripted_messages.h"

using platform::ScopedScriptedMessages;

TEST(DisplayOptions, DefaultsFollowTheKindOfVehicle) {
  struct Case {
    int kind;
    bool alt;
    int camber, acker, loads, data, piSim, kingpin, sdisp1;
    bool sdispB, frame;
    int sides;
  };
  const Case cases[] = {
      {0, false, 1, 0, 0, 1, 0, 0, 0, false, false, 0},
      {1, false, 1, 0, 0, 0, 0, 1, 0, false, false, 0},
      {2, true, 1, 0, 0, 0, 1, 0, 0, false, false, 0},
      {4, false, 1, 0, 0, 1, 0, 0, 4, true, false, 0},
      {5, false, 1, 1, 1, 0, 0, 0, 6, true, false, 0},
      {7, false, 1, 1, 0, 1, 0, 0, 6, true, false, 3},  // kind 7 keeps the special displays of kind 5
      {8, false, 0, 1, 0, 1, 0, 0, 6, true, true, 0},
      {9, true, 0, 0, 0, 0, 0, 0, 0, false, false, 0},
  };
  // The cases run on the same shared options, so a call must also take back what the kind before
  // it set: kind 8 follows kind 7 and has to bring ShowForces_Sides from 3 down to 0.
  for (const auto& c : cases) {
    SetDefaultOptionsByType(c.kind, c.alt);
    const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
    EXPECT_EQ(o.vCamber, c.camber) << c.kind;
    EXPECT_EQ(o.vAcker, c.acker) << c.kind;
    EXPECT_EQ(o.vLoads, c.loads) << c.kind;
    EXPECT_EQ(o.vData, c.data) << c.kind;
    EXPECT_EQ(o.vPiSim, c.piSim) << c.kind;
    EXPECT_EQ(o.vKingpin, c.kingpin) << c.kind;
    EXPECT_EQ(o.Sdisp1, c.sdisp1) << c.kind;
    EXPECT_EQ(o.SdispB, c.sdispB) << c.kind;
    EXPECT_EQ(o.Frame, c.frame) << c.kind;
    EXPECT_EQ(ProgramOptions.ShowForces_Sides, c.sides) << c.kind;
    EXPECT_EQ(DisplayOptions.ShowForces_Member[kForceUpper], c.kind == 7) << c.kind;
    EXPECT_EQ(o.Layout, 13);
    EXPECT_EQ(o.Data[4], (tFlagColor{true, 2}));
  }
  EXPECT_EQ(TableLayouts.StandardTable[16].Name, "Clear1 R");

  // Set by hand so that the two outcomes differ: kind 0 leaves the true standing, kind 6 turns it
  // to false.
  ProgramOptions.SecondShockNames = true;
  SetDefaultOptionsByType(0, true);
  EXPECT_TRUE(ProgramOptions.SecondShockNames);  // kind 0 keeps the settings keys
  SetDefaultOptionsByType(6, true);
  EXPECT_FALSE(ProgramOptions.SecondShockNames);
  SetDefaultOptionsByType(0, true);
}

TEST(DisplayOptions, ForceOptionsAreSavedAndRestored) {
  SetDefaultOptionsByType(7, false);
  SaveShowForcesOptions();
  ProgramOptions.ShowForces_Sides = 1;
  DisplayOptions.ShowForces_Member = {};
  // Goes from 1000 to 5 after the save, so a restore that forgot the inputs would show.
  DisplayOptions.ShowForces_Input[2] = 5;
  RestoreShowForcesOptions();
  EXPECT_EQ(ProgramOptions.ShowForces_Sides, 3);
  EXPECT_TRUE(DisplayOptions.ShowForces_Member[kForceUpright]);
  EXPECT_TRUE(DisplayOptions.ShowForces_Member[kForceUpper]);
  EXPECT_DOUBLE_EQ(DisplayOptions.ShowForces_Input[2], 1000);
  SetDefaultOptionsByType(0, true);
}

TEST(DisplayOptions, CornerLoadTheoryAndValueLocations) {
  InitCornerLoadTheory();
  EXPECT_EQ(DisplayOptions.CornerLoadTheory,
            (std::array<double, 16>{0, 1, 1, 0, 0, 1, -1, 0, 0, -1, 1, 0, 0, -1, -1, 0}));
  EXPECT_EQ(EncodeValueLocation(2, 7), 252);
  int column = 0, row = 0;
  DecodeValueLocation(252, column, row);
  EXPECT_EQ(column, 2);
  EXPECT_EQ(row, 7);
}

TEST(SketchParameters, StandardSetsAndTireDimensions) {
  ScopedScriptedMessages script;
  TSuspensionGeometryRecord record;
  record.SKP[2][6] = 7;  // p11 is kept
  SetStandardSketchParms(record.SKP, record.Tire_Aspect_Ratio, true, 4);
  EXPECT_DOUBLE_EQ(record.Tire_Aspect_Ratio, 55);
  EXPECT_DOUBLE_EQ(record.SKP[1][1], 14 * 25);
  EXPECT_DOUBLE_EQ(record.SKP[6][6], 0.75 * 25);
  EXPECT_DOUBLE_EQ(record.SKP[2][6], 7);
  SetStandardSketchParms(record.SKP, record.Tire_Aspect_Ratio, false, 1);
  EXPECT_DOUBLE_EQ(record.Tire_Aspect_Ratio, 30);
  EXPECT_DOUBLE_EQ(record.SKP[5][1], 10);
  // Option 5 is refused with one message, and the aspect ratio keeps the 30 of the call before.
  SetStandardSketchParms(record.SKP, record.Tire_Aspect_Ratio, false, 5);
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"SetStandardSketchParms has unknown option 5\nO_GeoTyp"});
  EXPECT_DOUBLE_EQ(record.Tire_Aspect_Ratio, 30);

  for (int side : {1, 2}) {
    TSuspensionGeometryRecord tire;
    // Loaded and unloaded get the same value, so the expected sizes do not depend on which of the
    // two is used.
    tire.Tire_Diameter_Loaded = tire.Tire_Diameter_Unload = 24;
    tire.Rim_Width_Loaded = tire.Rim_Width_Unload = 10;
    const auto dims = GetTireSolidDimensions(tire, side);
    const double hubLength = side == 1 ? 1.0 : 2.5;
    const std::array<double, 11> expected{3.0, 4.8, 2.4, hubLength, 0.24, 0.24, 0.24, 0.24, 0.24, 0.48, 0.48};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(dims[i], expected[i], 1e-12) << side << " " << i;
    // The call changes the record it is given: the hub length, 1.0 for side 1 and 2.5 for side 2,
    // lands in its sketch parameters.
    EXPECT_NEAR(tire.SKP[1][3], hubLength, 1e-12);  // stored back
    EXPECT_DOUBLE_EQ(tire.SKP[2][3], 0);
  }
}
