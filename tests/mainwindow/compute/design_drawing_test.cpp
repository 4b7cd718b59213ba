/*
 * Draws the open files at their design position on canvases that record their calls, then reads
 * those calls back as text to check the label, the bounds of the lines and the clearing of an
 * empty box.
 */
#include <cstdio>
#include <gtest/gtest.h>

#include "mainwindow/compute/design_drawing.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"

TEST(DesignDrawing, DrawsEachOpenFileInsideTheBoxAndNamesIt) {
  platform::ScopedScriptedMessages messages;
  tMainWindowHooks hooks;
  MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
  ASSERT_TRUE(LoadGeometryFile(false, hooks));
  // The file's path where it fits the box, else its own name.
  platform::RecordingCanvas narrow(200, 300);
  DrawOpenFilesAtDesignPosition(narrow);
  EXPECT_EQ(narrow.Texts(), std::vector<std::string>{"1  double_aarm_front.gem"});
  platform::RecordingCanvas canvas(400, 300);
  DrawOpenFilesAtDesignPosition(canvas);
  ASSERT_EQ(canvas.Texts().size(), 1u);
  const std::string named = canvas.Texts()[0];
  // The path's length depends on where the test data lies, so the expected label is worked out
  // here. With the margin of 8, a text 392 wide still fits in 400 and one of 393 does not.
  const bool whole = canvas.TextWidth("1  " + MainWindowState.CurrentFileName) + 8 <= 400;
  EXPECT_EQ(named, whole ? "1  " + MainWindowState.CurrentFileName : "1  double_aarm_front.gem");
  const auto lines = canvas.CallsOf("LineTo");
  // Without this the bounds loop would pass on an empty list.
  ASSERT_GT(lines.size(), 20u);
  // The crosses of the points stay inside the box.
  for (const std::string& call : lines) {
    int x1, y1, x2, y2;
    // The result 4 proves that all the coordinates were read, as in "LineTo 10,20-30,40".
    ASSERT_EQ(std::sscanf(call.c_str(), "LineTo %d,%d-%d,%d", &x1, &y1, &x2, &y2), 4) << call;
    for (int x : {x1, x2}) EXPECT_TRUE(x >= 0 && x <= 400) << call;
    for (int y : {y1, y2}) EXPECT_TRUE(y >= 0 && y <= 300) << call;
  }
}

TEST(DesignDrawing, WithNoFileOnlyClearsTheBox) {
  platform::RecordingCanvas canvas(200, 100);
  DrawOpenFilesAtDesignPosition(canvas);
  EXPECT_TRUE(canvas.CallsOf("LineTo").empty());
  EXPECT_EQ(canvas.CallsOf("FillRect").size(), 1u);
}
