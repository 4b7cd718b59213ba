// The carpet plots as a user reaches them: Reports > "Display (carpet plots)" refuses
// without a file or a grid; on the double A-arm car's ride x roll grid the standard sort
// fills the table, Display opens the contour window on the sorted array, whose carpet and
// contour plots and fit answer their controls, and Save As writes the array as a data file.

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/forms/paint_box.h"
#include "dataanalysis/forms/contour_fit_form.h"
#include "dataanalysis/forms/sort_tables_form.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/results/iteration_displays.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tests/support/form_driver.h"
#include "tests/support/temp_folder.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;

namespace {

// Pictures for review go under the build folder.
void SaveForReview(const QImage& image, const char* name) {
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "fits";
  std::filesystem::create_directories(folder);
  image.save(QString::fromStdString((folder / name).string()));
}

struct tGridLimits : tMainWindowHooks {
  bool GetIterationLimits(int, TSuspensionGeometryRecord& g, int& order) override {
    g.Ride_Start = -1.0;
    g.Ride_Finish = 1.0;
    g.Ride_Delta = 1.0;
    g.Roll_Start = -2.0;
    g.Roll_Finish = 2.0;
    g.Roll_Delta = 2.0;
    order = -1;
    return true;
  }
};

class CarpetPlotsTest : public ::testing::Test {
protected:
  ~CarpetPlotsTest() override { InstallCarpetPlots({}); }
  // The test car open, and computed over the ride x roll grid when `grid`.
  void OpenCar(bool grid) {
    InstallSolver();
    MainWindowState.CurrentFileName = std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem";
    ASSERT_TRUE(LoadGeometryFile(false, limits));
    auto& c = MainWindowState.Compute;
    c.CurrentCompute = c.DefaultCompute = c.CurrentCompCheck = c.PreviousCompute = 1;
    if (!grid) return;
    c.CurrentCompute = 9;
    GEOiterateCompute(true, limits);
    messages->log.clear();
  }
  platform::ScopedScriptedMessages messages;
  tGridLimits limits;
};

TEST_F(CarpetPlotsTest, TheCommandRefusesWithoutAFileOrAGrid) {
  InstallSortTables();
  ASSERT_TRUE(CarpetPlotsInstalled());
  ScopedFormScript script([](QDialog&) { ADD_FAILURE() << "no window may open"; });
  ShowCarpetPlots();
  OpenCar(false);
  const std::int32_t last = MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry().tResults->GetNumberPoints();
  messages->log.clear();
  ShowCarpetPlots();
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"RazOvuva  DoCarpetPlots can not be done because GetLastPoint is " +
                                      std::to_string(last)}));
  MainWindowState.nGeoFiles = 0;
  messages->log.clear();
  ShowCarpetPlots();
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"RazOvuva  You must open a file before doing Carpet Plot Display"}));
}

TEST_F(CarpetPlotsTest, TheStandardSortOfAGridOpensItsCarpetAndContourPlots) {
  OpenCar(true);
  testing_support::TempFolder folder;
  const std::string saved = folder.File("Grid.VMD");
  bool contourShown = false;
  ScopedFormScript script([&](QDialog& dialog) {
    if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) {
      files->selectFile(QString::fromStdString(saved));
      dialog.accept();
      return;
    }
    if (auto* contour = dynamic_cast<TContourFitForm*>(&dialog)) {
      contourShown = true;
      EXPECT_EQ(dialog.windowTitle().toStdString().rfind("Contour plot for ", 0), 0u);
      EXPECT_EQ(Child<QLabel>(dialog, "PointsLabel").text(), "10 points");
      Child<QComboBox>(dialog, "VariableComboBox").setEditText("Camber_R");
      EXPECT_EQ(Child<QLabel>(dialog, "CursorValueLabel").text().left(8), "Camber_R");
      // The carpet: the ride and roll lines of the grid in red, each labelled.
      contour->resize(1000, 640);
      const QImage carpet = contour->PaintBox1->PaintPicture();
      SaveForReview(carpet, "carpet.png");
      int red = 0;
      for (int y = 0; y < carpet.height(); ++y)
        for (int x = 0; x < carpet.width(); ++x) red += carpet.pixelColor(x, y) == QColor(255, 0, 0);
      EXPECT_GT(red, 200);
      Click(dialog, "FitAllButton");
      EXPECT_TRUE(contour->Fit().FitValid);
      for (QCheckBox* box : contour->TermCheckBoxes) EXPECT_TRUE(box->isChecked());
      EXPECT_TRUE(contour->MenuItem("FitCrossProduct")->isChecked());
      Click(dialog, "ContourButton");
      EXPECT_TRUE(contour->MenuItem("FilesOptionContour")->isChecked());
      contour->MenuItem("LinesShow")->trigger();
      SaveForReview(contour->PaintBox1->PaintPicture(), "contour.png");
      SaveForReview(contour->PaintBox2->PaintPicture(), "cube.png");
      // The best angle is taken by its button and turns the cube.
      Click(dialog, "BestButton");
      EXPECT_DOUBLE_EQ(contour->Fit().ViewingAngle, contour->Fit().OtherAngle);
      Click(dialog, "DoneButton");
      return;
    }
    // The sorted tables: Display waits for a table.
    EXPECT_FALSE(Child<QPushButton>(dialog, "DisplayButton").isEnabled());
    Click(dialog, "RSFButton");
    EXPECT_EQ(Child<QLabel>(dialog, "ValidLabel").text(), "10 points.");
    EXPECT_TRUE(Child<QCheckBox>(dialog, "SecondSortCheckBox").isChecked());
    EXPECT_EQ(Child<QComboBox>(dialog, "SecondSortComboBox").currentText(), "Roll");
    Click(dialog, "TableButton");
    auto& grid = Child<QTableView>(dialog, "tsTableGrid");
    EXPECT_EQ(grid.model()->columnCount(), 10);
    EXPECT_EQ(grid.model()->rowCount(), 10);
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Roll");
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), "  -1.000");
    Click(dialog, "SaveAsButton");
    EXPECT_TRUE(Child<QPlainTextEdit>(dialog, "SelectMemo").toPlainText().contains("Save Vemo file"));
    Click(dialog, "DisplayButton");
    Click(dialog, "DoneButton");
  });
  DoCarpetPlots();
  EXPECT_TRUE(contourShown);
  EXPECT_FALSE(MainWindowState.FitFormsToMain);
  EXPECT_TRUE(std::filesystem::exists(saved));
}

}  // namespace
