// The committed sample files are the writer's own output for the designs built in code,
// and they load as what was built: symmetric, quietly, with a description and notes.

#include <gtest/gtest.h>

#include <cstdlib>

#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/path_data.h"
#include "platform/scripted_messages.h"
#include "tests/samples/sample_designs.h"
#include "tests/support/temp_folder.h"

using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

// ZARIRIZ_WRITE_SAMPLES=1 writes the files anew.
TEST(SampleFiles, FilesAreWhatTheWriterMakesOfTheDesigns) {
  TempFolder folder;
  for (const tSampleDesign& design : SampleDesigns()) {
    TSuspensionGeometryRecord record = BuildSampleDesign(design);
    ScopedScriptedMessages script;
    const std::string written = folder.File(design.fileName);
    ASSERT_TRUE(SaveNewGeometryFile(record, written, false, true, false, false)) << design.fileName;
    EXPECT_TRUE(script->log.empty()) << script->Texts().front();
    const std::string bytes = ReadWholeFile(written);
    if (std::getenv("ZARIRIZ_WRITE_SAMPLES")) WriteWholeFile(SampleSourcePath(design.fileName), bytes);
    EXPECT_TRUE(ReadWholeFile(SampleSourcePath(design.fileName)) == bytes)
        << design.fileName << " is not what the writer makes of it";
  }
}

TEST(SampleFiles, PathFilesAreWhatTheWriterMakesOfThePaths) {
  TempFolder folder;
  for (const tSamplePath& sample : SamplePaths()) {
    tPathData path;
    sample.build(path);
    ScopedScriptedMessages script;
    const std::string written = folder.File(sample.fileName);
    ASSERT_TRUE(path.SavePathData(written, true)) << sample.fileName;
    EXPECT_TRUE(script->log.empty()) << script->Texts().front();
    const std::string bytes = ReadWholeFile(written);
    if (std::getenv("ZARIRIZ_WRITE_SAMPLES")) WriteWholeFile(SampleSourcePath(sample.fileName), bytes);
    EXPECT_TRUE(ReadWholeFile(SampleSourcePath(sample.fileName)) == bytes)
        << sample.fileName << " is not what the writer makes of it";
    // It reads back quietly as the path built.
    tPathData read;
    EXPECT_TRUE(read.ReadPathData(SampleSourcePath(sample.fileName))) << sample.fileName;
    EXPECT_TRUE(script->log.empty()) << sample.fileName;
    EXPECT_EQ(read.GetNumberPath(), path.GetNumberPath()) << sample.fileName;
  }
}

TEST(SampleFiles, FilesLoadQuietlyAsSymmetricDesignsWithTheirNotes) {
  for (const tSampleDesign& design : SampleDesigns()) {
    tGeometryUnit unit;
    unit.Init(false);
    ScopedScriptedMessages script;
    ASSERT_TRUE(unit.ReadGeometryFile(SampleSourcePath(design.fileName), false)) << design.fileName;
    EXPECT_TRUE(script->log.empty()) << design.fileName << ": " << script->Texts().front();
    const TSuspensionGeometryRecord& g = unit.Geometry();
    EXPECT_FALSE(g.Want_Asymmetric) << design.fileName;
    EXPECT_TRUE(unit.VerifySymmetric(false, false)) << design.fileName;
    EXPECT_FALSE(g.Metric_Units) << design.fileName;
    EXPECT_GT(g.Description.size(), 30u) << design.fileName;
    // The header line of the metric twin, "VEMO_GEM_FILE_06 " and the description with
    // " - Metric units", stays within the 100 characters the reader takes quietly.
    EXPECT_LE(g.Description.size(), 68u) << design.fileName;
    // At least one line that says what the design is, then the two standard lines.
    EXPECT_FALSE(g.Data_Description[1].empty()) << design.fileName;
    EXPECT_FALSE(g.Data_Description[3].empty()) << design.fileName;
    unit.Done();
  }
}
