// The stiffness dialog as a user drives it offscreen, opened by Analysis > "Ride and Roll
// Stiffness" on a measured car: the panels of its kind of suspension, a spring rate that
// is no number, Side and Move, Detail with the memo shown and hidden, Help, Font with the
// Terminal question, Print; and nothing reaches the open file.

#include <gmock/gmock.h>
#include <QFontDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <fstream>
#include <utility>

#include "analyses/forces/forms/forces_forms_install.h"
#include "analyses/forces/forms/stiffness_form.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/ride_roll_stiffness.h"
#include "mainwindow/utility/unit_commands.h"
#include "tests/mainwindow/analysis_menu/analysis_menu_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/layout_faults.h"

namespace {

// A picture of the dialog for review, under the build folder.
void Screenshot(QWidget& window, const std::string& name) {
  const QString folder = QString(ZARIRIZ_TEST_OUTPUT) + "/screenshots";
  QDir().mkpath(folder);
  window.grab().save(folder + "/" + QString::fromStdString(name) + ".png");
}

using namespace analysis_testing;
using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;
using ::testing::HasSubstr;
using ::testing::StartsWith;

std::string Text(QObject& form, const char* label) { return Child<QLabel>(form, label).text().toStdString(); }

class StiffnessWindow : public AnalysisMenuTest {
protected:
  StiffnessWindow() { InstallForcesForms(); }

  // Opens the car and runs the menu command with the script on its dialog (nested dialogs
  // go to `other`).
  void Run(const std::string& file, const std::function<void(TGeoStiffnessForm&)>& drive,
           const std::function<void(QDialog&)>& other = [](QDialog& d) { d.reject(); }) {
    Open({file});
    Show(drive, other);
  }
  // Runs the menu command on the current file.
  void Show(
      const std::function<void(TGeoStiffnessForm&)>& drive,
      const std::function<void(QDialog&)>& other = [](QDialog& d) { d.reject(); }) {
    // The measure solves the file before the dialog opens; the dialog itself changes nothing.
    std::vector<double> before;
    const auto snapshot = [this] {
      const TSuspensionGeometryRecord& g = File(MainWindowState.nGeoFeature);
      std::vector<double> v(g.Stiffness_Right.begin(), g.Stiffness_Right.end());
      for (const auto& p : g.CurrentPoints) v.insert(v.end(), {p.X, p.Y, p.Z});
      return v;
    };
    int opened = 0;
    ScopedFormScript script([&](QDialog& dialog) {
      auto* form = dynamic_cast<TGeoStiffnessForm*>(&dialog);
      if (!form) return other(dialog);
      ++opened;
      before = snapshot();
      form->resize(1000, 700);
      drive(*form);
      Click(*form, "DoneButton");
    });
    AnalysisRideRollStiffness(hooks);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(snapshot(), before);
  }
};

TEST_F(StiffnessWindow, AnIndependentCarOpensWithItsRatesAndTheCommandsAct) {
  Run(kDoubleAarm, [&](TGeoStiffnessForm& form) {
    EXPECT_THAT(form.windowTitle().toStdString(), StartsWith("Stiffness Analysis of "));
    EXPECT_TRUE(form.LeftIndepPanel->isVisible());
    EXPECT_FALSE(form.LeftSolidPanel->isVisible());
    EXPECT_FALSE(form.Labels.at("RightCalcSquareLabel")->isVisible());
    EXPECT_EQ(Text(form, "RightLoadRideRateLabel"), RealToText10(File(1).Stiffness_Right[0]));
    const double k0 = form.Stiffness.Sides[0].SpringRate0;
    // A rate that is no number: red, the rate in use kept.
    const std::string ride = Text(form, "RightCalcRideLabel");
    Type(form, "RightSpringRateEdit", "abc");
    EXPECT_EQ(form.RightSpringRateEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Stiffness.Sides[0].SpringRate, k0);
    EXPECT_EQ(Text(form, "RightCalcRideLabel"), ride);
    Type(form, "RightSpringRateEdit", QString::number(2 * k0));
    EXPECT_EQ(form.RightSpringRateEdit->Background(), QColor(Qt::white));
    EXPECT_NEAR(std::stod(Text(form, "RightCalcRideLabel")), 2 * std::stod(ride), 0.002);

    Click(form, "DetailButton");
    const std::string memo = Child<QPlainTextEdit>(form, "Memo1").toPlainText().toStdString();
    EXPECT_THAT(memo, HasSubstr("ComputeSpringUprightHub:  Input spring force"));
    EXPECT_FALSE(Text(form, "RightCheckLabel").empty());
    EXPECT_TRUE(form.Stiffness.Show3dResults);
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_FALSE(form.Stiffness.Show3dResults);
    form.MoveRadioGroup->SetItemIndex(1);
    EXPECT_NEAR(form.Stiffness.Balances[1].InputAmount,
                form.Stiffness.Sides[1].SpringRate * form.Stiffness.Sides[1].RollMotionRatio, 1e-12);
    form.PaintBox1->PaintPicture();  // no box from a paint
    Screenshot(form, "stiffness_double_aarm");

    messages->log.clear();
    form.resize(700, 600);
    EXPECT_FALSE(form.Memo1->isVisible());
    Click(form, "DetailButton");
    Click(form, "HelpButton");
    ASSERT_EQ(messages->log.size(), 2u);
    EXPECT_EQ(messages->log[0].text, "Memo1 is not visible");
    EXPECT_EQ(messages->log[1].text, "Help NYI");
    Click(form, "PrintButton");  // fills the memo at any width
    EXPECT_THAT(Child<QPlainTextEdit>(form, "Memo1").toPlainText().toStdString(),
                HasSubstr("Stiffness analysis of "));
  });
}

// The units beside the lengths (dynamic spring, track, travel), the loads and the spring
// rate are the file's: on the inch sample, on its metric twin (whose conversion leaves the
// loads in pounds and makes the rate pounds per millimetre), on the twin once Utility >
// Units has made it an inch file, and on a twin whose unit flag is damaged, as the reader
// settled it.
TEST_F(StiffnessWindow, TheUnitCaptionsAreThoseOfTheFileShown) {
  const std::vector<std::string> inches{"inches", "Pounds", "Pounds / inch", "inches", "inches"},
      millimetres{"mm", "Pounds", "Pounds / mm", "mm", "mm"};
  const auto units = [](TGeoStiffnessForm& form, const char* side) {
    std::vector<std::string> shown;
    for (const char* row : {"DynSpring", "DynLoad", "SpringRate", "Track", "Travel"}) {
      QLabel& label = Child<QLabel>(form, (std::string(side) + row + "UnitsLabel").c_str());
      EXPECT_TRUE(label.isVisible()) << row;
      shown.push_back(label.text().toStdString());
    }
    return shown;
  };
  const auto expect = [&](const std::vector<std::string>& wanted) {
    return [&](TGeoStiffnessForm& form) {
      EXPECT_EQ(units(form, "Right"), wanted);
      EXPECT_EQ(units(form, "Left"), wanted);
      const auto faults = testing_support::LayoutFaults(form);
      EXPECT_TRUE(faults.empty()) << testing_support::Describe(faults);
    };
  };
  const std::string samples = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  Run(samples + "CoilDemo.gem", expect(inches));
  Run(samples + "CoilDemoMetric.gem", expect(millimetres));
  ASSERT_TRUE(File(2).Metric_Units);
  ConvertUnitsClick(false, hooks);
  ASSERT_FALSE(File(2).Metric_Units);
  Show(expect(inches));

  // The flag is the first field of the third line: a damaged one is read as set when above 0.
  for (const auto& [flag, metric] : {std::pair{"    7", true}, std::pair{"   -4", false}}) {
    std::vector<std::string> lines;
    std::ifstream in(samples + "CoilDemoMetric.gem", std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_GT(lines.size(), 3u);
    lines[2].replace(5, 5, flag);
    const std::string damaged = folder.File(std::string("damaged") + (metric ? "7" : "-4") + ".gem");
    std::ofstream out(damaged, std::ios::binary);
    for (const std::string& line : lines) out << line << '\n';
    out.close();
    // Kept in its own units beside the files already open.
    messages->answers = {platform::Answer::No};
    Run(damaged, expect(metric ? millimetres : inches));
    EXPECT_EQ(File(MainWindowState.nGeoFeature).Metric_Units, metric) << flag;
  }
}

TEST_F(StiffnessWindow, AFontThatIsNotTerminalIsTakenOnlyOnYes) {
  messages->answers = {platform::Answer::No, platform::Answer::Yes};
  std::vector<std::string> chosen;
  Run(
      kDoubleAarm,
      [&](TGeoStiffnessForm& form) {
        const std::string before = form.PaintBox1->CanvasFont.name;
        Click(form, "FontButton");
        EXPECT_EQ(form.PaintBox1->CanvasFont.name, before);
        Click(form, "FontButton");
        ASSERT_EQ(chosen.size(), 2u);
        EXPECT_EQ(form.PaintBox1->CanvasFont.name, chosen[1]);
      },
      [&](QDialog& dialog) {
        auto& fonts = dynamic_cast<QFontDialog&>(dialog);
        chosen.push_back(fonts.currentFont().family().toStdString());
        dialog.accept();
      });
  ASSERT_EQ(messages->Questions().size(), 2u);
  EXPECT_THAT(messages->Questions()[0], StartsWith("The new font \"" + chosen[0] + "\" is not \"Terminal\"."));
  EXPECT_THAT(messages->log[0].text, StartsWith("Current primary PaintBox font is "));
}

TEST_F(StiffnessWindow, ASolidAxleShowsItsLoadsPanels) {
  Run(kSolidAxle, [&](TGeoStiffnessForm& form) {
    EXPECT_TRUE(form.RightSolidPanel->isVisible());
    EXPECT_FALSE(form.RightIndepPanel->isVisible());
    EXPECT_TRUE(form.Labels.at("LeftCalcSquareLabel")->isVisible());
    EXPECT_EQ(Text(form, "RightDirect3dLabel"), Text(form, "RightDirectValueLabel"));
    Click(form, "DetailButton");
    EXPECT_THAT(Child<QPlainTextEdit>(form, "Memo1").toPlainText().toStdString(),
                HasSubstr("ComputeSpringRearaxle:  Input spring force RIGHT"));
    form.PaintBox1->PaintPicture();
  });
}

}  // namespace
