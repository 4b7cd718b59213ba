/*
 * Runs whole exchanges through tGeometryUnit: loading demonstrations, reading an old-format file
 * and setup points, and writing the car and the steering program file. The tests share no unit,
 * but the blocks of the last one build on each other: the setup points change the car that the old
 * file brought in, and the save then writes that changed car. Scripted messages take the place of
 * dialogs, so a test can read what was said.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "tests/geometry/old_geo_file_writer.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

TEST(GeometryUnitExchange, DemonstrationsInInchesAndMillimetres) {
  ScopedScriptedMessages script;
  tGeometryUnit standard, metric;
  standard.Init(false);
  metric.Init(false);
  ASSERT_TRUE(standard.LoadGeometryDemoFile(88, false));
  ASSERT_TRUE(metric.LoadGeometryDemoFile(88, true));
  const auto& inches = standard.Geometry();
  const auto& millimetres = metric.Geometry();
  // The suffix with its leading blank is 17 characters long; the metric one below is 15.
  EXPECT_EQ(inches.Description.substr(inches.Description.size() - 17), " - Standard units");
  EXPECT_EQ(millimetres.Description.substr(millimetres.Description.size() - 15), " - Metric units");
  EXPECT_TRUE(millimetres.Metric_Units);
  // Points with a zero X would agree under any factor, so they are passed over; the count proves
  // that more than five real comparisons took place.
  int compared = 0;
  for (int n = 0; n <= MaxPointNumber; ++n)
    if (inches.Points[n].X != 0.0) {
      EXPECT_NEAR(millimetres.Points[n].X, inches.Points[n].X * 25.4000508, 1e-9) << n;
      ++compared;
    }
  EXPECT_GT(compared, 5);
  EXPECT_EQ(inches.BackupRoutine, "LoadGeometryDemoFile");
  EXPECT_EQ(inches.BackupPointArray, inches.Points);
  EXPECT_FALSE(inches.GeometryChanged);

  tGeometryUnit pitman;
  pitman.Init(false);
  EXPECT_TRUE(pitman.LoadGeometryDemoFile(89, false));
  for (const auto& text : script->Texts()) EXPECT_EQ(text.find("ERROR"), std::string::npos) << text;
}

TEST(GeometryUnitExchange, UnknownDemonstrationFails) {
  ScopedScriptedMessages script;
  tGeometryUnit unit;
  unit.Init(false);
  EXPECT_FALSE(unit.LoadGeometryDemoFile(87, false));
  EXPECT_EQ(script->Messages().at(0), "ERROR in Demo file number 87\nO_Geomty  LoadGeometryDemoFile");
  // An empty name shows that a failed load takes no backup.
  EXPECT_EQ(unit.Geometry().BackupRoutine, "");
}

TEST(GeometryUnitExchange, OldFileSetupPointsAndExports) {
  TempFolder folder;
  tGeometryUnit unit;
  unit.Init(false);
  {
    ScopedScriptedMessages script;
    const std::string name = folder.File("car.geo");
    WriteWholeFile(name, old_geo::Write(old_geo::SymmetricCar(2)));
    EXPECT_TRUE(unit.ReadOldGeoFile(name));
    EXPECT_FALSE(unit.Geometry().GeometryChanged);
    EXPECT_TRUE(unit.Geometry().OldFormatFile);
    EXPECT_EQ(unit.GetFileName(), folder.File("car.GEM"));
  }
  {
    ScopedScriptedMessages script;
    const std::string name = folder.File("setup.gep");
    // After the heading, the line holds a point number and its X, Y and Z, so this moves point 4
    // to (1, 2, 3).
    WriteWholeFile(name, "VEMO_GEP_FILE_01 shimmed\r\n4 1 2 3\r\n");
    std::vector<std::string> memo;
    EXPECT_TRUE(unit.ReadSetupPointsFile(name, memo));
    EXPECT_EQ(unit.Geometry().Points[4].Z, 3.0);
    EXPECT_EQ(memo.back(), "Description shimmed");
  }
  {
    // A new script starts with no messages, so index 0 below is the save's own message.
    ScopedScriptedMessages script;
    unit.SaveGeometryCar(folder.File("current"));
    EXPECT_EQ(script->Messages().at(0), "O_Geomty  tGeometryUnit.SaveGeometryCar( " + folder.File("current") + " )");
    // Marked symmetric, but the setup points moved point 4 alone: the asymmetry flag is 0.
    EXPECT_NE(ReadWholeFile(folder.File("current.gem")).find("\r\n         0    1    0    0    1    0    0    0    0"),
              std::string::npos);
    // Symmetric data: the flag is 1, since the solved car need not be symmetric.
    unit.Geometry().Points[104] = unit.Geometry().Points[4];
    // The left twin now equals point 4 again, which turns only the last number of the expected
    // line from 0 to 1.
    unit.SaveGeometryCar(folder.File("current2"));
    EXPECT_NE(ReadWholeFile(folder.File("current2.gem")).find("\r\n         0    1    0    0    1    0    0    0    1"),
              std::string::npos);
    EXPECT_TRUE(unit.SaveSteeringProgramFile(folder.File("current")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("current.kng")));
  }
  {
    ScopedScriptedMessages script;
    tGeometryUnit missing;
    missing.Init(false);
    EXPECT_FALSE(missing.ReadOldGeoFile(folder.File("missing.geo")));
  }
}
