// The Rear menu's preview and graphic printout with a front and a rear car open: the
// preview compares files with the current rear file, and the printed page holds the
// rear cars as the rear paint box draws them. Without a rear file nothing is printed. The
// fancy print's setup options of both menus say they are not available.

#include <QAction>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <filesystem>
#include <gmock/gmock.h>

#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::ReadWholeFile;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using ::testing::ElementsAre;

namespace {

class RearPreviewPrintTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenWholeCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    RunWithFile(*window, "GeoRearVehDynOpenMenu", TestCar("four_link_panhard_rear.gem"));
    messages->log.clear();
    return window;
  }
  // Prints the rear graphic to a PDF file; the number of print dialogs shown.
  int PrintRearTo(TMainForm& window, const std::string& pdf) {
    int dialogs = 0;
    ScopedFormScript script([&](QDialog& dialog) {
      auto& print = dynamic_cast<QPrintDialog&>(dialog);
      ++dialogs;
      print.printer()->setOutputFormat(QPrinter::PdfFormat);
      print.printer()->setOutputFileName(QString::fromStdString(pdf));
      dialog.setResult(QDialog::Accepted);
    });
    Run(window, "GeoRearPrintGraphicMenu");
    return dialogs;
  }
  static int PdfPages(const std::string& file) {
    return static_cast<int>(QString::fromLatin1(ReadWholeFile(file)).count(QRegularExpression("/Type\\s*/Page[^s]")));
  }
};

}  // namespace

TEST_F(RearPreviewPrintTest, ThePreviewComparesFilesWithTheCurrentRearFile) {
  auto window = OpenWholeCar();
  bool compared = false;
  std::string kind, compareName;
  {
    ScopedFormScript script([&](QDialog& dialog) {
      auto& preview = dynamic_cast<TGeoPreviewForm&>(dialog);
      kind = preview.PreviewKind;
      compared = preview.CompareEnabled;
      if (preview.CompareRecord) compareName = preview.CompareRecord->Suspension_File_Name;
      dialog.setResult(QDialog::Rejected);
    });
    Run(*window, "GeoRearPreviewFilesMenu");
    EXPECT_EQ(script.Shown().size(), 1u);
  }
  EXPECT_EQ(kind, "GEM");
  EXPECT_TRUE(compared);
  EXPECT_EQ(compareName, MainWindowState.RearFile(1).Geometry().Suspension_File_Name);
  EXPECT_NE(compareName, MainWindowState.GeoFile(1).Geometry().Suspension_File_Name);
}

TEST_F(RearPreviewPrintTest, TheRearGraphicIsPrintedOnOnePageAndNothingWithoutARearFile) {
  auto window = OpenWholeCar();
  const std::string withRear = folder.File("rear.pdf");
  EXPECT_EQ(PrintRearTo(*window, withRear), 1);
  EXPECT_TRUE(messages->log.empty());
  EXPECT_EQ(PdfPages(withRear), 1);
  // The same page with the rear file not shown is blank: the rear car makes the difference.
  DisplayOptions.GeoDisplayOptions.Data[0].On = false;
  const std::string blank = folder.File("blank.pdf");
  EXPECT_EQ(PrintRearTo(*window, blank), 1);
  EXPECT_GT(std::filesystem::file_size(withRear), std::filesystem::file_size(blank) + 2000);
  DisplayOptions.GeoDisplayOptions.Data[0].On = true;

  Run(*window, "GeoRearCloseMenu");
  EXPECT_FALSE(window->Command("GeoRearPrintGraphicMenu")->isEnabled());
  messages->log.clear();
  {
    ScopedFormScript noDialog([](QDialog& dialog) { dialog.setResult(QDialog::Rejected); });
    window->PrintRearGraphic();  // reached past the menu's rule
    EXPECT_TRUE(noDialog.Shown().empty());
  }
  EXPECT_THAT(messages->Messages(), ElementsAre("You must OPEN a geometry file before printing Rear Display."));
}

TEST_F(RearPreviewPrintTest, TheForcesEditorSaysItIsNotBuilt) {
  auto window = OpenWholeCar();
  QAction* action = window->Command("GeoRearEditForcesMenu");
  ASSERT_NE(action, nullptr);
  EXPECT_FALSE(action->isEnabled());
  EXPECT_EQ(action->toolTip().toStdString(), "Needs the forces editor, not built yet.");
}

TEST_F(RearPreviewPrintTest, TheFancyPrintSetupOptionsOfBothMenusSayTheyAreNotAvailable) {
  auto window = OpenWholeCar();
  Run(*window, "FilesFancyPrintSetup");
  Run(*window, "GeoRearFancyPrintSetupMenu");
  EXPECT_THAT(messages->Messages(), ElementsAre("The setup options of the fancy print are not available yet.",
                                                "The setup options of the fancy print are not available yet."));
}
