/*
 * Moves global state in several core modules away from its start values, calls
 * platform::ResetProgramState once, and checks that options, plots, colours, constants, trace,
 * allocation account and dialog hooks are back where a fresh run has them. The order matters: a
 * value left at its start before the call would pass the checks even if the reset had passed over
 * it.
 */
#include <gtest/gtest.h>

#include "core/allocation_account.h"
#include "core/constants_list.h"
#include "core/program_options.h"
#include "core/small_dialogs.h"
#include "core/solver_analysis.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "core/vivid_colors.h"
#include "platform/program_state.h"

TEST(ProgramState, ResetGivesEveryFoundationStateItsStartValues) {
  ProgramOptions.MaxIterations = 200;
  ProgramOptions.MotionRatioSwitch = false;
  ProgramOptions.clCustom2 = {1, 2, 3};
  ProgramOptions.TravelLimitMarks = {1.0, 2.0};
  ProgramOptions.Velocity = ProgramOptions.ValueArrowGlyphs = true;
  ProgramOptions.FAP2pct = 1;
  *ViewPlots.Box(12) = {1, 2, 3, 4, true};
  ViewPlots.BackgroundColor = 15;
  VividColors.VividColorFlags[4] = true;
  Constants.ConstantList = {"Mass  |  1.00000"};
  Constants.ConstantsFileName = "other.con";
  StartTrace();
  Trace("a message");
  SetLastIOprocess("Rewrite");
  StartMasterAllocation(10);
  // Both hooks hold a reference to this local, so a hook that outlived the test would write to a
  // dead variable.
  bool dialogShown = false;
  tSmallDialogHooks hooks;
  // The assignment both records the call and answers true, the opposite of what the check after
  // the reset expects.
  hooks.InputReal = [&](const std::string&, const std::string&, double&) { return dialogShown = true; };
  InstallSmallDialogHooks(hooks);
  InstallSolverAnalysisHook([&](const tSolverAnalysisData&) { dialogShown = true; });

  platform::ResetProgramState();

  EXPECT_EQ(ProgramOptions.MaxIterations, 50);
  EXPECT_TRUE(ProgramOptions.MotionRatioSwitch);
  EXPECT_EQ(ProgramOptions.clCustom2, (platform::Color{128, 255, 255}));
  EXPECT_EQ(ProgramOptions.TravelLimitMarks, (std::array<double, 2>{}));
  EXPECT_FALSE(ProgramOptions.Velocity);
  EXPECT_FALSE(ProgramOptions.ValueArrowGlyphs);
  EXPECT_EQ(ProgramOptions.FAP2pct, 0);
  EXPECT_FALSE(ViewPlots.Box(12)->InUse);
  EXPECT_EQ(ViewPlots.Box(12)->RightX, 0);
  EXPECT_EQ(ViewPlots.BackgroundColor, 0);
  EXPECT_EQ(VividColors.VividColorFlags, (std::array<bool, 16>{}));
  EXPECT_TRUE(Constants.ConstantList.empty());
  EXPECT_EQ(Constants.ConstantsFileName, "CONSTANTS.CON");
  EXPECT_EQ(TraceState.TraceCount, 0);
  // A count of 0 alone would not show that the old message is gone from the ring.
  EXPECT_EQ(TraceRingEntry(0), "");
  EXPECT_EQ(LastIOprocess(), "none");
  EXPECT_FALSE(MasterAllocation.Started());
  EXPECT_TRUE(MasterAllocation.MasterAllocTable.empty());
  double value = 0;
  EXPECT_FALSE(InputRealDialog("caption", "prompt", value));
  ShowSolverAnalysisDialog(tSolverAnalysisData{});
  EXPECT_FALSE(dialogShown);
}
