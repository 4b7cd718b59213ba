// The design panel as a user runs it. Design > "Instant center/&Roll center": the panel
// shows the roll centre of the car, a height typed into its box and Implement move the
// car's pivots until the solved roll centre stands there, and Cancel puts the file back.
// The tie-rod designs: the panel shows the file they run on, whatever came before, and
// the slider takes the rod's length.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "geometry/geometry_record.h"
#include "geometry/result_variables.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

double SolvedRollCentreHeight() {
  for (int k = 0; k < kResultVariableCount; ++k)
    if (GetResultDataName(k) == "RC_Hght")
      return MainWindowState.GeoFile(1).Geometry().Results_Vector[static_cast<std::size_t>(k)];
  return -99.0;
}

}  // namespace

TEST_F(MainWindowTest, TheRollCentreDesignIsTypedImplementedAndCancelledFromTheDesignPanel) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const tPointTable opened = g.Points;
  Run(*window, "DesignRollCenterMenu");
  ASSERT_EQ(MainWindowState.CurrentForm, 7);
  ASSERT_EQ(MainWindowState.Display.DesignNumber, 5);
  auto* panel = window->ControlWidget("DesignPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisibleTo(window.get()));
  auto* height = panel->findChild<QLineEdit*>("Design2Edit");
  ASSERT_NE(height, nullptr);
  EXPECT_TRUE(height->isVisibleTo(window.get()));
  EXPECT_EQ(panel->findChild<QLabel*>("Design2Label")->text().toStdString(), "R.C. height");

  const double target = DesignPanelState.DesignValue[2] + 1.0;
  height->setText(QString::number(target, 'f', 3));
  emit height->textEdited(height->text());
  panel->findChild<QPushButton*>("ImplementButton")->click();
  EXPECT_NEAR(SolvedRollCentreHeight(), target, 1e-3);
  EXPECT_NE(g.Points, opened);

  // Cancel gives back the copy taken when editing of the file began, bit for bit: the
  // points as opened (the solve had only placed the hub points from the wheel values).
  panel->findChild<QPushButton*>("CancelDesignButton")->click();
  EXPECT_EQ(g.Points, EditPanelState.UndoPointsFile.Record.Points);
  for (int n = 0; n <= MaxPointNumber; ++n)
    if (n % kLeftTwinOffset != 10 && n % kLeftTwinOffset != 11) {
      EXPECT_EQ(g.Points[n], opened[n]) << n;
    }
  EXPECT_TRUE(messages->Messages().empty()) << ::testing::PrintToString(messages->Messages());
}

namespace {

std::string Sample(const char* name) { return std::string(ZARIRIZ_PROGRAM_FOLDER) + "/" + name; }

// Every caption, box and start value the design panel shows, by control.
std::map<std::string, std::string> PanelShows(TMainForm& window) {
  std::map<std::string, std::string> shown;
  QWidget* panel = window.ControlWidget("DesignPanel");
  for (QWidget* w : panel->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) shown[w->objectName().toStdString()] = label->text().toStdString();
    else if (auto* edit = qobject_cast<QLineEdit*>(w)) shown[w->objectName().toStdString()] = edit->text().toStdString();
  }
  return shown;
}

double ShownNumber(const std::map<std::string, std::string>& shown, const std::string& control) {
  const auto found = shown.find(control);
  return found == shown.end() ? -99.0 : std::stod(found->second);
}

double TieRodLength(const TSuspensionGeometryRecord& g) {
  const tGeoPoint &s = g.Points[8], &t = g.Points[9];
  return std::hypot(s.X - t.X, s.Y - t.Y, s.Z - t.Z);
}

const char* const kTieRodDesigns[] = {"DesignSteeringTierodOutMenu", "DesignSteeringTierodInMenu"};

}  // namespace

// The panel of a design on a file shows what that file gives, whatever was designed on
// another before: the same texts as in a window that opened only this file. The tie-rod
// sliders stand at the rod's length, in the file's units on its metric twin; a part the
// file lacks shows no figure.
TEST_F(MainWindowTest, TheDesignPanelShowsTheFileTheDesignRunsOn) {
  // The tie-rod designs first ask whether to set the end at the height they give: No.
  const auto design = [&](TMainForm& window, const char* item) {
    messages->answers = {platform::Answer::No};
    Run(window, item);
    return PanelShows(window);
  };
  std::map<std::string, std::map<std::string, std::string>> alone;
  double inchLength = 0.0, inchHeight = 0.0;
  {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", Sample("CoilDemo.gem"));
    inchLength = TieRodLength(MainWindowState.GeoFile(1).Geometry());
    for (const char* item : kTieRodDesigns) alone[item] = design(*window, item);
    inchHeight = ShownNumber(alone[kTieRodDesigns[0]], "Design1origLabel");
    EXPECT_NEAR(ShownNumber(alone[kTieRodDesigns[0]], "DesignSliderEdit"), inchLength, 5e-4);
    EXPECT_EQ(alone[kTieRodDesigns[0]].at("DesignSliderLabel"), "3: Tierod length");
  }
  messages->log.clear();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", Sample("MacDemos.gem"));
  for (const char* item : {"FilesEditOneMenu", "DesignAckermannMenu", kTieRodDesigns[0], kTieRodDesigns[1]}) {
    const auto shown = design(*window, item);
    // The strut has no upper arm: no line shows it, nor the mark of a length not found.
    for (const auto& [control, text] : shown) {
      EXPECT_EQ(text.find("-99"), std::string::npos) << item << " " << control << ": " << text;
      EXPECT_EQ(text.find("Upper A-arm"), std::string::npos) << item << " " << control << ": " << text;
    }
  }
  RunWithFile(*window, "FilesOpenMenu", Sample("CoilDemo.gem"));
  for (const char* item : kTieRodDesigns) EXPECT_EQ(design(*window, item), alone[item]) << item;
  const auto questions = messages->Questions();
  EXPECT_EQ(std::ranges::count_if(questions, [](const std::string& q) {
              return q.starts_with("Do you want to implement the DESIGN change?");
            }),
            4);

  // The metric twin, kept metric: millimetres throughout.
  messages->answers = {platform::Answer::No};
  RunWithFile(*window, "FilesOpenMenu", Sample("CoilDemoMetric.gem"));
  ASSERT_TRUE(MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry().Metric_Units);
  const auto metric = design(*window, kTieRodDesigns[0]);
  EXPECT_NEAR(ShownNumber(metric, "DesignSliderEdit"), inchLength * 25.4000508, 0.01);
  EXPECT_NEAR(ShownNumber(metric, "Design1origLabel"), inchHeight * 25.4000508, 0.05);
}

// The tie-rod slider takes a length: the rod is then that long, its inboard end moved
// across the car at the height the design gives; a length it cannot reach moves nothing.
TEST_F(MainWindowTest, TheTieRodSliderMakesTheRodTheLengthTyped) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", Sample("CoilDemo.gem"));
  messages->answers = {platform::Answer::No};
  Run(*window, kTieRodDesigns[0]);
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const double length = TieRodLength(g);
  const tGeoPoint s = g.Points[8];
  auto* panel = window->ControlWidget("DesignPanel");
  auto* box = panel->findChild<QLineEdit*>("DesignSliderEdit");
  ASSERT_NE(box, nullptr);
  const QString typed = QString::number(length - 0.5, 'f', 3);
  testing_support::Type(*panel, "DesignSliderEdit", typed);
  // Within the thousandth the file keeps of each coordinate.
  EXPECT_NEAR(TieRodLength(g), typed.toDouble(), 1e-3);
  EXPECT_EQ(g.Points[8], s) << "the outboard end stays";
  EXPECT_LT(g.Points[9].Y, s.Y) << "the inboard end stays inboard";
  const tPointTable before = g.Points;
  testing_support::Type(*panel, "DesignSliderEdit", "0.010");
  EXPECT_EQ(g.Points, before);
}
