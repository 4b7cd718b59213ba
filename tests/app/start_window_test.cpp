/*
 * Opens geometries in a start window while scripted messages collect what would be shown, then
 * reads the outcome from the window title and the points grid: filled for an empty file name,
 * emptied for an unreadable one.
 */
#include <QDir>
#include <QPixmap>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/start_window.h"
#include "platform/scripted_messages.h"

TEST(StartWindow, OpensTheDemonstrationGeometryAndListsItsPoints) {
  platform::ScopedScriptedMessages script;
  TStartWindow window;
  ASSERT_TRUE(window.OpenGeometry(""));
  // The streamed text is evaluated only when the expectation fails, so front() is never called on
  // an empty list.
  EXPECT_TRUE(script->Texts().empty()) << script->Texts().front();
  EXPECT_TRUE(window.windowTitle().startsWith("Tarvix3: "));
  const auto* grid = window.findChild<QTableWidget*>("PointsGrid");
  ASSERT_NE(grid, nullptr);
  EXPECT_GT(grid->rowCount(), 10);
  // Point 1, the lower control arm on the chassis, at its design position.
  EXPECT_EQ(grid->item(1, 0)->text().left(3), "1  ");
  EXPECT_EQ(grid->item(1, 1)->text(), "28.000");
  EXPECT_EQ(grid->item(1, 2)->text(), "20.000");
  EXPECT_EQ(grid->item(1, 3)->text(), "6.000");
  // A picture of the window for review.
  QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
  window.resize(900, 600);
  EXPECT_TRUE(window.grab().save(QString(ZARIRIZ_TEST_OUTPUT) + "/start_window.png"));
}

TEST(StartWindow, AFileThatCannotBeReadLeavesNoGeometryOpen) {
  platform::ScopedScriptedMessages script;
  TStartWindow window;
  ASSERT_TRUE(window.OpenGeometry(""));
  EXPECT_FALSE(window.OpenGeometry("/nonexistent/folder/front.gem"));
  EXPECT_FALSE(script->Messages().empty());
  // The first geometry had filled the grid, so zero rows show that the failed opening cleared it.
  EXPECT_EQ(window.findChild<QTableWidget*>("PointsGrid")->rowCount(), 0);
  EXPECT_EQ(window.windowTitle(), "Tarvix3");
}
