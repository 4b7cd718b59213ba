// Figures that stand side by side in the analysis dialogs, opened from the menu on the
// sample cars: two ways to one centre agree, a figure built another way says so beside
// the other, a value not found shows N/A, and a box says what it holds and acts on it.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

std::string Sample(const char* name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }

double LabelValue(QDialog& dialog, const std::string& name) {
  return std::stod(testing_support::Child<QLabel>(dialog, name.c_str()).text().toStdString());
}

std::vector<std::string> MemoLines(QDialog& dialog) {
  std::vector<std::string> lines;
  for (const QString& line : testing_support::Child<QPlainTextEdit>(dialog, "Memo1").toPlainText().split('\n'))
    lines.push_back(line.toStdString());
  return lines;
}

class NeighbouringFigures : public MainWindowTest {
protected:
  NeighbouringFigures() { installed_dialogs::InstallProgramForms(); }
  // Runs a menu command on the open car with the script for the dialog it opens.
  void OpenDialog(TMainForm& window, const char* command, const std::function<void(QDialog&)>& script) {
    ScopedFormScript forms([&](QDialog& dialog) {
      script(dialog);
      dialog.close();
    });
    Run(window, command);
    ASSERT_EQ(forms.Shown().size(), 1u) << command;
  }
};

// A roll centre from the solver's derivatives stands beside the instant centres' own,
// which the window shows, named as such.
TEST_F(NeighbouringFigures, ARollCentreFromTheDerivativesIsNamedBesideTheInstantCentresOwn) {
  auto first = StartWindow();
  RunWithFile(*first, "FilesOpenMenu", Sample("TestCaseFront.gem"));
  const double shown = MainWindowState.GeoFile(1).Geometry().Results_Vector[14];
  OpenDialog(*first, "AnalysisFundamental", [&](QDialog& d) {
    const std::vector<std::string> lines = MemoLines(d);
    const auto calculated = std::ranges::find_if(
        lines, [](const std::string& line) { return line.starts_with("Calculated Roll Center is at"); });
    ASSERT_NE(calculated, lines.end());
    ASSERT_NE(calculated + 1, lines.end());
    EXPECT_THAT(*(calculated + 1), testing::HasSubstr("from the solver's derivatives"));
    EXPECT_THAT(*(calculated + 1), testing::EndsWith(RealToText10(shown)));
  });
}

TEST_F(NeighbouringFigures, TwoWaysToOneCentreAgreeAndAFigureNotFoundIsNA) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", Sample("CoilDemo.gem"));
  // The centre found from how the wheel moved is the kinematic one, on each side and in
  // each view, and so is the roll or pitch centre it gives.
  OpenDialog(*window, "AnalysisRCreconcile", [](QDialog& d) {
    for (const char* panel : {"FrontRight", "FrontLeft", "SideRight", "SideLeft"}) {
      SCOPED_TRACE(panel);
      const std::string p = std::string(panel) + "Value";
      EXPECT_NEAR(LabelValue(d, p + "4aLabel"), LabelValue(d, p + "3aLabel"), 0.5);
      EXPECT_NEAR(LabelValue(d, p + "4bLabel"), LabelValue(d, p + "3bLabel"), 0.05);
      EXPECT_NEAR(LabelValue(d, p + "5Label"), LabelValue(d, p + "2bLabel"), 0.05);
    }
  });
  // The steering arms of this car run fore and aft: their line meets the centreline
  // nowhere, as straight ahead has no Ackermann.
  OpenDialog(*window, "AnalysisSteeringAxis", [](QDialog& d) {
    int lines = 0;
    for (const std::string& line : MemoLines(d))
      if (line.find("Ackerman Centerline") != std::string::npos) {
        ++lines;
        EXPECT_THAT(line, testing::EndsWith("N/A       N/A       N/A"));
      }
    EXPECT_EQ(lines, 2);
  });
  // The ride graph's slopes are not known before an altered range: N/A, not a mark.
  OpenDialog(*window, "AnalysisRCstableNumericMenu", [](QDialog& d) {
    auto& box = testing_support::Child<TPaintBox>(d, "ResultsPaintBox");
    platform::RecordingCanvas canvas(std::max(box.width(), 400), std::max(box.height(), 300));
    box.OnPaint(canvas);
    for (const std::string& text : canvas.Texts()) EXPECT_EQ(text.find("999"), std::string::npos) << text;
  });
  // The box under Multiple is the turn centre Design aims at, and a design on show
  // follows what is typed into it (the wheels steered, for there to be a turn centre).
  Type(*window, "SteerEdit", "1");
  Click(*window, "ComputeButton");
  OpenDialog(*window, "AnalysisAckermann", [](QDialog& d) {
    EXPECT_EQ(testing_support::Child<QLabel>(d, "DesignLabel").text().toStdString(), "Turn centre X");
    Click(d, "DesignButton");
    auto& toe = testing_support::Child<QLabel>(d, "LeftToeLabel");
    ASSERT_TRUE(toe.isVisible());
    const QString before = toe.text();
    Type(d, "DesignEdit", "-150");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&testing_support::Child<QLineEdit>(d, "DesignEdit"), &enter);
    EXPECT_NE(toe.text(), before);
  });

}

}  // namespace
