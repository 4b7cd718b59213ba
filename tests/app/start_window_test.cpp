#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/start_window.h"
#include "platform/scripted_messages.h"

TEST(StartWindow, OpensTheDemonstrationGeometryAndListsItsPoints) {
  platform::ScopedScriptedMessages script;
  TStartWindow window;
  ASSERT_TRUE(window.OpenGeometry(""));
  EXPECT_TRUE(script->Texts().empty()) << script->Texts().front();
  EXPECT_TRUE(window.windowTitle().startsWith("Tarvix3: "));
  const auto* grid = window.findChild<QTableWidget*>("PointsGrid");
  ASSERT_NE(grid, nullptr);
  EXPECT_GT(grid->rowCount(), 10);
}

TEST(StartWindow, AFileThatCannotBeReadLeavesNoGeometryOpen) {
  platform::ScopedScriptedMessages script;
  TStartWindow window;
  ASSERT_TRUE(window.OpenGeometry(""));
  EXPECT_FALSE(window.OpenGeometry("/nonexistent/folder/front.gem"));
  EXPECT_FALSE(script->Messages().empty());
  EXPECT_EQ(window.findChild<QTableWidget*>("PointsGrid")->rowCount(), 0);
  EXPECT_EQ(window.windowTitle(), "Tarvix3");
}
