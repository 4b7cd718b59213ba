// The edit compute and the commands beside it: leaving the editing gives back the
// compute mode and every file's display, staying keeps the edit; a solve mode in force
// asks first; a file pick or a path command without what it needs says so and changes
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_array.h"
#include "geometry/display_options.h"
#include "mainwindow/compute/animation.h"
#include "mainwindow/compute/edited_point.h"
#include "mainwindow/editing/edit_computations.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/editing/edit_panel_fixture.h"

namespace {

using platform::Answer;
using testing_support::EditPanelTest;

// Every test begins with one front geometry file already open, and hands itself to the commands as
// their hooks object. Outcomes are read from the shared MainWindowState and the scripted message
// log, because the commands' effects show there.
class EditComputeTest : public EditPanelTest {
protected:
  void SetUp() override { Open("double_aarm_front.gem"); }
  // File numbers count from 1 and the display array from 0, so Shown(2) reads Data[1]. A k of 0
  // would wrap to a huge index.
  bool Shown(int k) { return DisplayOptions.GeoDisplayOptions.Data[static_cast<std::size_t>(k - 1)].On; }
};

TEST_F(EditComputeTest, ComputeKeepsTheEditAndKeyboardEndsItWithEveryFileShownAgain) {
  MainWindowSettings.ShowEditPoint = true;
  Open("double_aarm_front.gem");  // a second file; the first stays current and is edited alone
  ASSERT_EQ(MainWindowState.nGeoFiles, 2);
  Select(1);
  ASSERT_TRUE(MainWindowState.SingleFileDisplay);
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(2));

  // Taken after Select, so computes caused by opening the panel cannot satisfy the check on the
  // button.
  const int computed = MainWindowState.ComputeCount;
  EditComputeButtonClick(*this);
  EXPECT_EQ(MainWindowState.EditNumber, 1);
  EXPECT_TRUE(MainWindowState.SingleFileDisplay);
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  EXPECT_GT(MainWindowState.ComputeCount, computed);

  EditKeyboardButtonClick(*this);
  EXPECT_EQ(MainWindowState.EditNumber, 0);
  EXPECT_EQ(MainWindowState.CurrentForm, 4);
  EXPECT_FALSE(MainWindowState.SingleFileDisplay);
  EXPECT_TRUE(Shown(1));
  EXPECT_TRUE(Shown(2));
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(EditComputeTest, ASolveModeInForceAsksWhetherToGoOn) {
  auto& c = MainWindowState.Compute;
  // Yes and Cancel both leave mode 11, so the mode alone cannot tell them apart; the computed flag
  // does. No drops to mode 1 and still computes.
  const struct {
    Answer answer;
    int mode;
    bool computed;
  } cases[] = {{Answer::Yes, 11, true}, {Answer::No, 1, true}, {Answer::Cancel, 11, false}};
  for (const auto& k : cases) {
    // Set anew for each answer: the No case leaves DefaultCompute at 1, and the Cancel case after
    // it needs 11 again.
    c.DefaultCompute = c.SavedComputeState.Mode = 11;
    c.CurrentCompute = 0;
    messages->answers = {k.answer};
    messages->log.clear();
    const int computed = MainWindowState.ComputeCount;
    EditComputeButtonClick(*this);
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_EQ(messages->Questions()[0], "Previously you computing Solve for spring length\r\nDo you want to continue to do this?");
    EXPECT_EQ(c.DefaultCompute, k.mode);
    EXPECT_EQ(MainWindowState.ComputeCount > computed, k.computed);
  }
}

TEST_F(EditComputeTest, WhatACommandNeedsIsSaidOnceWhenMissing) {
  // Plain function pointers, so the lambda that supplies file number 3 must capture nothing.
  const struct {
    void (*command)(tMainWindowHooks&);
    const char* message;
  } cases[] = {
      {[](tMainWindowHooks& h) { EditPickFileClick(3, h); }, "File 3 is not Open"},
      {ComputePathMenuProcessClick, "There is no Path Data Open"},
      {ProcessPathItems, "There is no Path Data Open"},
  };
  for (const auto& c : cases) {
    messages->log.clear();
    const int computed = MainWindowState.ComputeCount;
    c.command(*this);
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(MainWindowState.ComputeCount, computed);
  }
  // The refused pick of file 3 has left the first file current.
  EXPECT_EQ(MainWindowState.nGeoFeature, 1);
}

TEST_F(EditComputeTest, APathPassStartsOnEmptyResultsAndACancelWithoutOneSaysSo) {
  auto& results = *G().tResults;
  // One stored vector moves the last index to 0. Without it the later check for -1 would pass even
  // if the start of the pass cleared nothing.
  results.StoreNextVector(G().Results_Vector);
  ASSERT_EQ(results.GetNumberPoints(), 0);  // the index of the last point stored
  MainWindowState.Path.PrepareRidePath(-1.0, 1.0, 1.0);
  MainWindowState.PathOpen = true;
  messages->log.clear();
  StartPathPass(*this);
  EXPECT_EQ(results.GetNumberPoints(), -1);
  EXPECT_EQ(MainWindowState.DelayExec, kPathPass);
  // The first cancel ends the pass just started; the second finds none and gives the other
  // message. The log is not cleared between them, so their order is checked too.
  CancelPathPass();
  CancelPathPass();
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{"The Path Analysis has been cancelled.",
                                                            "There was no Map Analysis to cancel."}));
}

}  // namespace
