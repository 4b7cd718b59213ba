// The force-based roll centre dialog as a user drives it offscreen on the solved test
// car: the results it opens with, a centre edit, the home views, Graph in each case,
// Print, and what it gives back when it closes.

#include <gmock/gmock.h>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "analyses/forces/forms/application_points_form.h"
#include "analyses/forces/forms/force_based_rc_form.h"
#include "analyses/forces/forms/forces_forms_install.h"
#include "core/formatting.h"
#include "core/forms/print_text_form.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

// Drives the force-based roll centre dialog the way the program opens it: through the table of
// analysis dialogs, on a car solved at ride zero. A test hands Open a callback, which acts on the
// form while it is shown; Open then presses Done, so checks inside the callback see the live
// dialog and checks after Open see what it left behind in the car's record, the force options and
// the messages said. Forms opened from the dialog reach the second callback, whose findings come
// back through variables the test captured by reference.
class ForceBasedRcWindow : public ::testing::Test {
protected:
  ForceBasedRcWindow() {
    InstallForcesForms();
    InstallSolvedVehicleDrawing();
    car.Compute(0, 0);
  }
  // The table of dialogs outlives the fixture, so the entry is emptied here; otherwise the dialog
  // would stay installed for the tests that follow.
  ~ForceBasedRcWindow() override { InstallAnalysisDialog("TGeoForceBasedRCForm", {}); }

  // Opens the dialog; `nested` drives the forms it opens in turn.
  void Open(const std::function<void(TGeoForceBasedRCForm&)>& drive,
            const std::function<void(QDialog&)>& nested = {}) {
    tAnalysisRequest request;
    request.Record = car.g();
    request.WholeFile = true;
    request.File = &car.unit;
    ScopedFormScript script([&](QDialog& dialog) {
      if (auto* form = dynamic_cast<TGeoForceBasedRCForm*>(&dialog)) {
        drive(*form);
        // A failed ASSERT inside `drive` returns from that callback only, so Done is still pressed
        // and the dialog does not stay open.
        Click(dialog, "DoneButton");
      } else if (nested) {
        nested(dialog);
      }
    });
    ASSERT_TRUE(ShowAnalysisDialog("TGeoForceBasedRCForm", request));
  }
  std::string Shown(TGeoForceBasedRCForm& form, const char* label) {
    return Child<QLabel>(form, label).text().toStdString();
  }
  report_testing::tSolvedTestCar car;
};

TEST_F(ForceBasedRcWindow, OpensOnTheLateralCaseWithItsListingAndTheFileKeepsItsOwn) {
  EXPECT_NE(FindAnalysisRow("AnalysisForceBasedRC", "TGeoForceBasedRCForm"), nullptr);
  EXPECT_TRUE(AnalysisDialogInstalled("TGeoForceBasedRCForm"));
  // A marker line: the dialog's own run makes a listing too, and this one must still be in the
  // file afterwards.
  car.g().tListForcces = {"the file's own line"};
  Open([&](TGeoForceBasedRCForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Force-based Roll Center analysis of " + car.g().Suspension_File_Name);
    // The label is held against the form's own number, so this checks how the height is shown, not
    // the statics behind it.
    EXPECT_EQ(Shown(form, "LatForceCenterLabel"), ResultText10(form.Analysis.LatHeight));
    EXPECT_TRUE(Child<QLabel>(form, "LatForceCenterLabel").font().bold());
    EXPECT_EQ(Shown(form, "ForceYLabel"), "1000.000");
    // Item 0 is read next, and an empty list has none.
    ASSERT_GT(form.ListBox1->count(), 1);
    EXPECT_THAT(form.ListBox1->item(0)->text().toStdString(), ::testing::StartsWith("Show Forces: "));
    // The 3-D view draws without a word; the paint guard fails the test otherwise.
    EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
    Click(form, "SwitchButton");
    EXPECT_EQ(form.ListBox1->geometry().top(), 8);
  });
  EXPECT_EQ(car.g().tListForcces, std::vector<std::string>{"the file's own line"});
  // The streamed text is built only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(car.script->Messages().empty()) << car.script->Messages().front();
}

TEST_F(ForceBasedRcWindow, ACentreEditRecomputesOnTheDialogsCopyOnly) {
  // `auto` drops the reference, so this is a copy taken before the edit and not a second view of
  // the same points.
  const auto points = car.g().CurrentPoints;
  Open([&](TGeoForceBasedRCForm& form) {
    const std::string before = Shown(form, "LatForceCenterLabel");
    // QString::number keeps six significant digits, which is enough here: the test asks only that
    // the height changes, not for its new value.
    Type(form, "CenterYEdit", QString::number(form.Analysis.Centre.Y + 5));
    EXPECT_NE(Shown(form, "LatForceCenterLabel"), before);
    Type(form, "CenterXEdit", "abc");
    EXPECT_EQ(form.CenterEdits[0]->Background(), QColor(Qt::red));
  });
  EXPECT_EQ(car.g().CurrentPoints, points);
}

TEST_F(ForceBasedRcWindow, HomeViewsTurnTheViewAndAnUnknownNameIsSaid) {
  Open([&](TGeoForceBasedRCForm& form) {
    struct Home {
      const char* name;
      double elevation, rotation;
    };
    for (const Home& home : {Home{"Plan (top) view", 90, 0}, Home{"Offset", 20, 30}, Home{"Side view", 0, 90}}) {
      form.HomeComboBox->setCurrentText(home.name);
      EXPECT_EQ(form.View.Values[tForceBasedView::Elevation], home.elevation) << home.name;
      EXPECT_EQ(form.View.Values[tForceBasedView::Rotation], home.rotation) << home.name;
      EXPECT_EQ(form.ViewEdits[0]->text().trimmed().toDouble(), home.elevation) << home.name;
    }
    // An editable combo box takes any text this way, while a fixed list would ignore a name it
    // does not hold; the message therefore depends on the box being editable.
    form.HomeComboBox->setCurrentText("Upside");
    ASSERT_FALSE(car.script->Messages().empty());
    EXPECT_EQ(car.script->Messages().back(), "RazOvuva has unknown HomeComboBox.Text=\"Upside\"");
    // One click up multiplies the scale by 1.5, from 0.8 to 1.2. The result also shows that
    // neither the home views nor the unknown name touched the scale.
    form.ViewUpDowns[2]->UpButton->click();
    EXPECT_DOUBLE_EQ(form.View.Values[tForceBasedView::Scale], 0.8 * 1.5);
  });
}

TEST_F(ForceBasedRcWindow, GraphOpensTheComparisonAndAccelerationSaysItIsNotThere) {
  std::string kinematic;
  Open(
      [&](TGeoForceBasedRCForm& form) {
        Click(form, "GraphButton");
        // Button 2 is acceleration. The lateral label loses its bold type because bold marks the
        // result of the case being analysed.
        form.ForceRadioGroup->findChildren<QAbstractButton*>().at(2)->click();
        EXPECT_FALSE(Child<QLabel>(form, "LatForceCenterLabel").font().bold());
        Click(form, "GraphButton");
      },
      [&](QDialog& dialog) {
        if (auto* graph = dynamic_cast<TGeoFAPanalysisForm*>(&dialog))
          kinematic = Child<QLabel>(*graph, "FfapLabel").text().toStdString();
      });
  // The text is filled only if the comparison form really opened, so an empty one also means that
  // it never did.
  EXPECT_FALSE(kinematic.empty());
  ASSERT_FALSE(car.script->Messages().empty());
  EXPECT_EQ(car.script->Messages().back(), "GeoForceBasedRC Anti-Squat NYI");
}

TEST_F(ForceBasedRcWindow, PrintHandsOverTheListAndLeavesTheMemoEmpty) {
  int printedLines = 0;
  Open(
      [&](TGeoForceBasedRCForm& form) {
        Click(form, "PrintButton");
        // The print form runs inside the click, so the nested callback has already counted its
        // lines when Click returns.
        EXPECT_EQ(printedLines, form.ListBox1->count());
        EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
        form.ListBox1->clear();
        Click(form, "PrintButton");
      },
      [&](QDialog& dialog) {
        // Splitting gives one piece more than there are line breaks: "a\nb" counts as 2.
        if (auto* print = dynamic_cast<TPrintText*>(&dialog))
          printedLines = static_cast<int>(print->PassMemo->toPlainText().split('\n').size());
      });
  EXPECT_EQ(car.script->Messages().back(), "GeoForceBasedRCform:  PrintButton:  The ListBox1 is empty.");
}

TEST_F(ForceBasedRcWindow, TheForceOptionsComeBackHoweverTheDialogCloses) {
  DisplayOptions.ShowForces_Amount[1] = true;
  DisplayOptions.ShowForces_Color[0] = 5;
  DisplayOptions.ShowForces_Input = {1, 2, 3, 4, 5, 6};
  ProgramOptions.ShowForces_Sides = 3;
  const auto before = CurrentShowForces();
  const auto amount = DisplayOptions.ShowForces_Amount;
  const auto colours = DisplayOptions.ShowForces_Color;
  // Open ends with Done in every case, so this test builds its own request and script. The second
  // round starts from the options the first one gave back.
  for (bool closeBox : {false, true}) {
    tAnalysisRequest request;
    request.WholeFile = true;
    request.File = &car.unit;
    ScopedFormScript script([&](QDialog& dialog) {
      if (auto* form = dynamic_cast<TGeoForceBasedRCForm*>(&dialog)) {
        // Both clicks change force options while the dialog is up; without them there would be
        // little to give back.
        Click(*form, "SAEunitsCheckBox");
        form->SidesRadioGroup->findChildren<QAbstractButton*>().at(1)->click();
        if (closeBox) form->close();
        else Click(*form, "DoneButton");
      }
    });
    ASSERT_TRUE(ShowAnalysisDialog("TGeoForceBasedRCForm", request));
    const auto after = CurrentShowForces();
    EXPECT_EQ(after.Sides, before.Sides) << closeBox;
    EXPECT_EQ(after.Problem, before.Problem);
    EXPECT_EQ(after.SAEunits, before.SAEunits);
    EXPECT_EQ(after.UseCenter, before.UseCenter);
    EXPECT_EQ(after.Center, before.Center);
    EXPECT_EQ(after.Member, before.Member);
    EXPECT_EQ(after.Input, before.Input);
    EXPECT_EQ(DisplayOptions.ShowForces_Amount, amount);
    EXPECT_EQ(DisplayOptions.ShowForces_Color, colours);
  }
}

}  // namespace
