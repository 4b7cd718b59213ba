// The instant-centre window as a user drives it: opened from the Analysis menu on the test
// car, a station and a scale typed, the side changed, the listings asked for, and the open
// file as it was.

#include <gmock/gmock.h>

#include "analyses/front/forms/front_forms_install.h"
#include "analyses/front/forms/instant_centre_form.h"
#include "geometry/geometry_file.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace testing_support;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

namespace {

TSuspensionGeometryRecord& Current() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

std::string Saved(const TSuspensionGeometryRecord& g, const std::string& path) {
  TSuspensionGeometryRecord copy = g;
  std::filesystem::remove(path);
  EXPECT_TRUE(SaveNewGeometryFile(copy, path, false, true, false, false));
  return ReadWholeFile(path);
}

bool Red(TNumberEdit& edit) { return edit.Background() == QColor(Qt::red); }

class InstantCentreWindowTest : public MainWindowTest {
protected:
  InstantCentreWindowTest() { InstallFrontAnalysisForms(); }
  ~InstantCentreWindowTest() override { InstallAnalysisDialog("TInsCenAnalysisForm", {}); }
};

}  // namespace

TEST_F(InstantCentreWindowTest, AStationAndAScaleAreTypedTheSideChangesAndTheFileStaysAsItWas) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const std::string before = Saved(Current(), folder.File("before.gem"));
  messages->log.clear();
  int shown = 0;
  {
    ScopedFormScript driver([&](QDialog& d) {
      ++shown;
      auto& form = dynamic_cast<TInsCenAnalysisForm&>(d);
      const tInstantCentre& ic = form.Analysis();
      ASSERT_TRUE(ic.Available);
      EXPECT_EQ(form.windowTitle().toStdString(), "Instant Center Analysis of " + Current().Suspension_File_Name);
      EXPECT_NEAR(ic.IC.Y, ic.S8.Y, 0.001);
      EXPECT_FALSE(ic.StationEntered);
      form.PaintBox1->PaintPicture();
      // Not a number: red, no station; "0" enters the station at X = 0.
      Type(d, "PlaneEdit", "x");
      EXPECT_TRUE(Red(*form.PlaneEdit));
      EXPECT_FALSE(ic.StationEntered);
      Type(d, "PlaneEdit", "0");
      EXPECT_FALSE(Red(*form.PlaneEdit));
      EXPECT_TRUE(ic.StationEntered);
      EXPECT_EQ(ic.Station, 0.0);
      // A multiple below 1 keeps the scale.
      Type(d, "MultipleEdit", "0.5");
      EXPECT_TRUE(Red(*form.MultipleEdit));
      EXPECT_EQ(form.Scale(), 100.0);
      Type(d, "MultipleEdit", "1");
      EXPECT_FALSE(Red(*form.MultipleEdit));
      EXPECT_EQ(form.Scale(), 1.0);
      // The left side keeps the station as typed and cuts the arms at minus it.
      Type(d, "PlaneEdit", "12");
      form.SideRadioGroup->SetItemIndex(1);
      EXPECT_TRUE(ic.Left);
      EXPECT_EQ(ic.As.X, -12.0);
      EXPECT_THAT(ic.StationLines(), Contains(StartsWith("Incline in the X=    12.000")));
      EXPECT_THAT(ic.ReportLines(), Contains("Left side IC"));
      form.PaintBox1->PaintPicture();
      // Each listing is one box.
      messages->log.clear();
      Click(d, "DebugButton");
      EXPECT_THAT(messages->Messages(), SizeIs(1));
      Click(d, "DaxButton");
      EXPECT_THAT(messages->Messages(), SizeIs(2));
      EXPECT_THAT(messages->Messages()[1], ::testing::HasSubstr("3-D plane of Lower A-arm"));
      messages->log.clear();
      Click(d, "DoneButton");
    });
    Run(*window, "AnalysisInstantCenter");
  }
  EXPECT_EQ(shown, 1);
  EXPECT_THAT(messages->Messages(), IsEmpty());
  EXPECT_EQ(Saved(Current(), folder.File("after.gem")), before);
  EXPECT_FALSE(Current().GeometryChanged);
}
