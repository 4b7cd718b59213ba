// Build > "Create Symmetry " as a user runs it: a symmetric file is confirmed (and its
// stray asymmetric mark cleared, which asks for a save), the edit panel goes back to both
// sides, and a file whose sides differ is said to be asymmetric and left as it was.

#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

class SymmetryCommandTest : public MainWindowTest {
protected:
  TSuspensionGeometryRecord& g() { return MainWindowState.GeoFile(1).Geometry(); }
  std::string LastMessage() {
    const std::vector<std::string> said = messages->Messages();
    return said.empty() ? std::string() : said.back();
  }
};

}  // namespace

TEST_F(SymmetryCommandTest, ASymmetricFileIsConfirmedAndAStrayAsymmetricMarkAsksForASave) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const std::string name = g().Suspension_File_Name;
  g().GeometryChanged = false;
  Run(*window, "BuildSymmetry");
  EXPECT_EQ(LastMessage(), "The file is symmetric\r\nFilename " + name);
  EXPECT_FALSE(g().GeometryChanged);

  // A file saved with a stray asymmetric mark.
  g().Want_Asymmetric = true;
  RunWithFile(*window, "FilesSaveAsMenu", folder.File("marked.gem"));
  ASSERT_FALSE(g().GeometryChanged);
  Run(*window, "BuildSymmetry");
  EXPECT_EQ(LastMessage(),
            "The file is symmetric\r\nbut it was marked Asymmetric\r\nSAVING the file will correct this minor "
            "problem.\r\nFilename " + g().Suspension_File_Name);
  EXPECT_FALSE(g().Want_Asymmetric);
  EXPECT_TRUE(g().GeometryChanged);
}

TEST_F(SymmetryCommandTest, EditingOneSideOfASymmetricFileGoesBackToBothSides) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "FilesEditOneMenu");
  ASSERT_EQ(MainWindowState.CurrentForm, 7);
  MainWindowState.Display.EditSides = 1;
  const int computed = MainWindowState.ComputeCount;
  Run(*window, "BuildSymmetry");
  EXPECT_EQ(MainWindowState.Display.EditSides, 0);
  EXPECT_EQ(MainWindowState.CurrentForm, 7);
  EXPECT_GT(MainWindowState.ComputeCount, computed);
}

TEST_F(SymmetryCommandTest, AFileWhoseSidesDifferIsSaidAsymmetricAndLeftAsItWas) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  g().Points[1].Z += 0.5;
  g().GeometryChanged = false;
  const int computed = MainWindowState.ComputeCount;
  Run(*window, "BuildSymmetry");
  EXPECT_EQ(LastMessage(), "The file is asymmetric\r\nFilename " + g().Suspension_File_Name);
  EXPECT_FALSE(g().GeometryChanged);
  EXPECT_EQ(MainWindowState.ComputeCount, computed);
}

TEST_F(SymmetryCommandTest, WithoutAFileTheGuardSaysWhy) {
  auto window = StartWindow();
  Run(*window, "BuildSymmetry");
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{"You must OPEN a Geometry file before editing.",
                                                            "RazOvuva  invalid nGeoFeature=0"}));
}
