/*
 * Changes the program-wide geometry state, calls ResetProgramState and checks that display
 * options, table layouts, point wording and the asymmetry question are back at their start values.
 */
#include <gtest/gtest.h>

#include "geometry/asymmetry_question.h"
#include "geometry/display_options.h"
#include "geometry/point_names.h"
#include "geometry/table_layouts.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"

TEST(ProgramState, ResetGivesEveryGeometryStateItsStartValues) {
  // Everything is moved off its start value first; otherwise the checks would pass even if the
  // reset did nothing.
  SetDefaultOptionsByType(7, false);
  InitCornerLoadTheory();
  DisplayOptions.GeoDisplayOptions.Highlight = "Upright";
  DisplayOptions.DerivativeStep = 0.5;
  SaveShowForcesOptions();
  DecodeGeoTable("99:Quick|#2\\Camber R\\3,-1,-1,2,1");
  PointNameOptions = {true, true, true, true};
  InstallAsymmetryQuestion([](const tAsymmetryQuestion&) { return platform::Answer::Yes; });

  platform::ResetProgramState();

  // A newly constructed object supplies the expected start values.
  const tDisplayOptions start;
  EXPECT_EQ(DisplayOptions.GeoDisplayOptions, start.GeoDisplayOptions);
  EXPECT_EQ(DisplayOptions.ShowForces_Member, start.ShowForces_Member);
  EXPECT_EQ(DisplayOptions.SavedShowForces.Member, start.SavedShowForces.Member);
  EXPECT_EQ(DisplayOptions.DerivativeStep, 0.01);
  EXPECT_EQ(DisplayOptions.CornerLoadTheory, start.CornerLoadTheory);
  EXPECT_EQ(TableLayouts.StandardTable, TableLayout{});
  EXPECT_EQ(TableLayouts.QuickTable, TableLayout{});
  EXPECT_EQ(TableLayouts.QuickTableTitle, "");
  EXPECT_FALSE(PointNameOptions.PointNamesRearaxle || PointNameOptions.PointNamesTruckarm ||
               PointNameOptions.PointNamesMacPherson || PointNameOptions.PointNamesFiveLink);
  // The installed handler would answer Yes. Getting the scripted Cancel shows that the reset
  // removed it and the question reaches the message service again.
  platform::ScopedScriptedMessages script({platform::Answer::Cancel});  // the plain question again
  EXPECT_EQ(AskAsymmetryQuestion({}), platform::Answer::Cancel);
}
