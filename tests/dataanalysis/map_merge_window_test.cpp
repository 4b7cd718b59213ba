// Data/Maps > "Merge ZEP with Map data" as a user drives it: the merge form, its save
// dialog and the export dialog write one row a map point of the kept names.

#include <QFileDialog>
#include <gtest/gtest.h>

#include <sstream>

#include "core/data_array.h"
#include "dataanalysis/forms/save_matb_install.h"
#include "geometry/geometry_record.h"
#include "mainwindow/maps/data_export_hook.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/fake_map.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ReadWholeFile;
using testing_support::RisingFrontTravels;
using testing_support::ScopedFakeMapOpener;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

class MapMergeWindowTest : public MainWindowTest {
protected:
  // Installing an empty dialog hands back the one in place, which is kept before InstallDataExport
  // puts in the dialog under test. The destructor restores it, so other tests find the hook as it
  // was.
  MapMergeWindowTest() : previous_(InstallDataExportDialog({})) { InstallDataExport(); }
  ~MapMergeWindowTest() override { InstallDataExportDialog(previous_); }

private:
  tDataExportDialog previous_;
};

}  // namespace

TEST_F(MapMergeWindowTest, ATwentyPointMapMergedWithFiftyResultsWritesTwentyRowsWithoutTheLeftOutNames) {
  ScopedFakeMapOpener opener(RisingFrontTravels(20));
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // The text is never parsed as a map: the points come from the opener installed above.
  testing_support::WriteWholeFile(folder.File("Track.MAP"), "read by the fake map opener\r\n");
  RunWithFile(*window, "MapOpenMenu", folder.File("Track.MAP"));
  ASSERT_TRUE(MainWindowState.MapOpen);
  tZepRealDataArray& results = *MainWindowState.GeoFile(1).Geometry().tResults;
  // Fifty rows against twenty map points make the row count tell which of the two decides the
  // length of the file.
  results.ClearData();
  const std::vector<double> row(static_cast<std::size_t>(results.GetVectorLength()) + 1, 2.5);
  for (int p = 0; p < 50; ++p) results.StoreNextVector(row);

  const std::string file = folder.File("merged.csv");
  std::vector<std::string> shown;
  // The script runs once for each dialog that opens and notes its name before clicking anything,
  // so the names stand in opening order even when a click opens the next dialog.
  ScopedFormScript script([&](QDialog& dialog) {
    shown.push_back(dialog.objectName().toStdString());
    if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
      files->selectFile(QString::fromStdString(file));
      dialog.accept();
    } else if (dialog.objectName() == "GeoMapMergeForm") {
      Click(dialog, "SaveButton");
      Click(dialog, "DoneButton");
    } else {
      Click(dialog, "SaveButton");
    }
  });
  // The results were stored directly and not by a menu command, so the menus are prepared again
  // before the command's state is read.
  window->PrepareMenus();
  ASSERT_TRUE(window->Command("MapMergeZEPmenu")->isEnabled());
  Run(*window, "MapMergeZEPmenu");
  EXPECT_EQ(shown, (std::vector<std::string>{"GeoMapMergeForm", "SaveDialog1", "SaveMatb"}));
  std::istringstream text(ReadWholeFile(file));
  // The header is taken off first, so the loop counts data rows only.
  std::string header, line;
  std::getline(text, header);
  int rows = 0;
  while (std::getline(text, line)) ++rows;
  EXPECT_EQ(rows, 20);
  // Searching backwards from position 0 can match only at the very start, so this checks the first
  // four columns and their order.
  EXPECT_EQ(header.rfind("DISTANCE,X,Y,LF_TRAV", 0), 0u) << header;
  // The leading comma ties each pattern to the start of a column name, so the same letters inside
  // another name do not count.
  for (const char* leftOut : {",RIGHT", ",FORCE_", ",THIRD", ",VIEWING"})
    EXPECT_EQ(header.find(leftOut), std::string::npos) << leftOut << " in " << header;
  EXPECT_EQ(messages->Messages().back(), "GeoMapMergeUnit:  " + file + " was successfully saved");
}
