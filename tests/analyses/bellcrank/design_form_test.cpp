// The bell-crank design dialog opened through the Analysis menu's registry as the opener
// opens it and driven offscreen by its controls: Compute and Accept, what Cancel, Done
// and the close box leave, bad entries, the plane-Z edits and the picture.

#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>

#include "analyses/bellcrank/forms/bell_crank_axis_install.h"
#include "analyses/bellcrank/forms/bell_crank_design_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "tests/analyses/bellcrank/crank_fixture.h"
#include "tests/support/form_driver.h"

using namespace crank_testing;
using platform::Answer;
using testing_support::Click;
using testing_support::Type;
using ::testing::HasSubstr;

namespace {

void Trigger(QObject& form, const char* item) {
  auto* action = form.findChild<QAction*>(item);
  // A wrong item name ends the test with the name in the message instead of calling through a null
  // pointer.
  if (!action) throw std::runtime_error(std::string("no menu item ") + item);
  action->trigger();
}

// The script is set up before the dialog is shown, because the dialog is driven while
// ShowAnalysisDialog is still running. Each drive therefore ends by closing the form, and what the
// form handed back is read from the returned request afterwards.
tAnalysisRequest Open(const TSuspensionGeometryRecord& record,
                      const std::function<void(TGeoBellCrankDesignForm&)>& drive) {
  InstallBellCrankForms();
  tAnalysisRequest request;
  request.Record = record;
  testing_support::ScopedFormScript driver([&](QDialog& dialog) { drive(dynamic_cast<TGeoBellCrankDesignForm&>(dialog)); });
  EXPECT_TRUE(ShowAnalysisDialog("TGeoBellCrankDesignForm", request));
  // Both names are left with an empty entry, so the forms do not stay registered for later tests;
  // each Open installs them again.
  InstallAnalysisDialog("TGeoBellCrankDesignForm", {});
  InstallAnalysisDialog("TGeoBellCrankAxisForm", {});
  return request;
}

// A new axis in the plane of the rod and a parallel to the axis.
void ComputeNewAxis(TGeoBellCrankDesignForm& form) {
  // The plane and the coordinates option are chosen first, since Compute works from the choices
  // standing when it is clicked.
  Trigger(form, "RodAxisMenu");
  Click(form, "CoordsCheckBox");
  Click(form, "ComputeButton");
}

// Compared exactly, without a tolerance: Accept is expected to copy the solution's numbers, not to
// work them out again.
bool SamePoint(const tGeoPoint& a, const t3Dpoint& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

}  // namespace

TEST(DesignForm, ComputeThenAcceptWritesTheNewAxisIntoBothSidesOfASymmetricFile) {
  InstallBellCrankForms();
  EXPECT_TRUE(AnalysisDialogInstalled("TGeoBellCrankDesignForm"));
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  const TSuspensionGeometryRecord& g = car.car.g();
  platform::ScopedScriptedMessages messages;
  t3Dpoint S, T;
  tAnalysisRequest request = Open(g, [&](TGeoBellCrankDesignForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Bell-Crank Design of " + g.Suspension_File_Name);
    EXPECT_EQ(form.ValueLabel("SolutionLabel")->text(), "No Solution");
    // Solved points that differ from the design: the panel starts on them.
    EXPECT_EQ(form.ValueLabel("PanelHeadingLabel")->text(), "Dynamic points");
    EXPECT_TRUE(form.DynamicCheckBox->isEnabled());
    ComputeNewAxis(form);
    EXPECT_EQ(form.ValueLabel("SolutionLabel")->text(), "Solution");
    EXPECT_EQ(form.ValueLabel("MRlabel")->text(), "MR Coords");
    EXPECT_EQ(form.ValueLabel("ForcesLabel")->text(), "Forces Coords");
    EXPECT_THAT(form.Memo1->toPlainText().toStdString(), HasSubstr("BellCrank Right: Coords"));
    // Copied out before Accept, because the form can no longer be asked once Open has returned.
    S = form.Design.S, T = form.Design.T;
    form.PaintBox1->PaintPicture();
    Click(form, "AcceptButton");
  });
  ASSERT_TRUE(request.Accepted);
  EXPECT_TRUE(request.Record.GeometryChanged);
  const auto& p = request.Record.Points;
  // The left twin gets the same S, with Y not negated: a symmetric file holds both sides with
  // equal coordinates.
  EXPECT_TRUE(SamePoint(p[29], S) && SamePoint(p[129], S));
  EXPECT_TRUE(SamePoint(p[30], T) && SamePoint(p[130], T));
  // Guards against a solution equal to the old axis, with which the checks above would pass
  // although nothing had moved.
  EXPECT_FALSE(SamePoint(p[30], {g.Points[30].X, g.Points[30].Y, g.Points[30].Z, 0}));
  for (const std::string& text : messages->Texts()) EXPECT_THAT(text, ::testing::Not(HasSubstr("nan")));
}

TEST(DesignForm, CancelDoneTheCloseBoxAndAnAcceptWithoutSolutionHandNothingBack) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  const TSuspensionGeometryRecord& g = car.car.g();
  // Three ways out that must act alike. Each runs after a finished Compute, so there is a solution
  // that could wrongly be handed back.
  const std::function<void(TGeoBellCrankDesignForm&)> closers[] = {
      [](TGeoBellCrankDesignForm& f) { Click(f, "CancelButton"); },
      [](TGeoBellCrankDesignForm& f) { Trigger(f, "DoneDoneMenu"); },
      [](TGeoBellCrankDesignForm& f) { f.close(); }};
  for (const auto& close : closers) {
    platform::ScopedScriptedMessages messages;
    tAnalysisRequest request = Open(g, [&](TGeoBellCrankDesignForm& form) {
      ComputeNewAxis(form);
      close(form);
    });
    EXPECT_FALSE(request.Accepted);
    EXPECT_TRUE(request.Record.Points == g.Points);
  }
  platform::ScopedScriptedMessages messages;
  tAnalysisRequest request = Open(g, [&](TGeoBellCrankDesignForm& form) {
    Click(form, "AcceptButton");
    // A refused Accept leaves the dialog open, so the script still has to cancel it to end the
    // run.
    EXPECT_TRUE(form.isVisible());
    EXPECT_THAT(messages->Texts(), ::testing::ElementsAre("There is NO solution to accept."));
    Click(form, "CancelButton");
  });
  EXPECT_FALSE(request.Accepted);
  EXPECT_TRUE(request.Record.Points == g.Points);
}

TEST(DesignForm, BadEntriesChangeOnlyTheirColour) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  platform::ScopedScriptedMessages messages;
  Open(car.car.g(), [&](TGeoBellCrankDesignForm& form) {
    // Each bad entry turns the box red and leaves the scale at 100; the good 150 that follows
    // turns it white again and also reaches the projection's own scale box.
    Type(form, "MultipleEdit", "abc");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(255, 0, 0));
    EXPECT_EQ(form.Design.ViewScale, 100.0);
    Type(form, "MultipleEdit", "0");  // no scale: refused as no number is
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(255, 0, 0));
    EXPECT_EQ(form.Design.ViewScale, 100.0);
    Type(form, "MultipleEdit", "150");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(255, 255, 255));
    EXPECT_EQ(form.Design.ViewScale, 150.0);
    EXPECT_EQ(form.ProjectionScaleEdit->text(), "150");
    Type(form, "ElevationEdit", "x1");
    EXPECT_EQ(form.Design.Elevation, 0.0);
    // Painting with the refused texts still in mind shows that the picture draws from the kept
    // values, not from what was typed.
    form.PaintBox1->PaintPicture();
    Click(form, "CancelButton");
  });
  // The colour is the only sign of a bad entry; no message box may interrupt the typing.
  EXPECT_TRUE(messages->Texts().empty());
}

TEST(DesignForm, APlaneZEditAsksWhenTheAxisIsNotAcrossThePlane) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  // An axis tilted away from the normal of the rod and the spring.
  TSuspensionGeometryRecord tilted = car.car.g();
  // Only one end of the axis is moved, which tilts it instead of shifting it, and both sides get
  // the same change so that the file stays symmetric.
  for (int n : {30, 130}) tilted.Points[n].X += 0.5, tilted.Points[n].Z += 0.3;
  // The answers are used up in order: No for the first plane-Z edit, Yes for the second.
  platform::ScopedScriptedMessages messages({Answer::No, Answer::Yes});
  Open(tilted, [&](TGeoBellCrankDesignForm& form) {
    Trigger(form, "RodParallelMenu");
    Click(form, "CoordsCheckBox");
    Click(form, "ComputeButton");
    // Seen in another plane, without solving again, the axis is at an angle to it.
    Click(form, "CoordsCheckBox");
    Trigger(form, "AxisRodMenu");
    // The solved points now differ from the design: show the plane's coordinates instead.
    ASSERT_FALSE(form.ShowCoordsCheckBox->isChecked());
    Click(form, "ShowCoordsCheckBox");
    EXPECT_EQ(form.ValueLabel("PanelHeadingLabel")->text(), "Co-ordinate points");
    const t3Dpoint before = form.Design.LocalS, S = form.Design.S;
    Type(form, "DynamicPzEdit", "5");
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_THAT(messages->Questions()[0], HasSubstr("NOT perpendicular"));
    // After No, the local point must be unchanged to the last bit, even though the box held a 5.
    EXPECT_TRUE(SameBits(form.Design.LocalS, before));
    Type(form, "DynamicPzEdit", "6");
    EXPECT_EQ(form.Design.LocalS.Z, 6.0);
    EXPECT_TRUE(SameBits(form.Design.S, S));  // only the panel's Compute moves S
    Click(form, "DynamicComputeButton");
    // The way back is checked here: S, moved in space by the panel's Compute, is taken into the
    // plane's frame again and must show the 6 that was typed.
    EXPECT_NEAR(form.Design.Frame.TransformPoint(form.Design.S).Z, 6.0, 1e-9);
    Click(form, "CancelButton");
  });
}

TEST(DesignForm, ACrankWithoutARodArmSaysSoOnceForEachAction) {
  tCrankCar car(TestCarFile("pushrod_front.gem"));
  // M on the pivot axis, on both sides.
  TSuspensionGeometryRecord g = car.car.g();
  // 31 takes the place of 29 and 131 that of 129, so the rod's arm has no length on either side
  // and choosing the other side meets the same case.
  for (int n : {31, 131}) g.Points[static_cast<std::size_t>(n)] = g.Points[static_cast<std::size_t>(n - 2)];
  platform::ScopedScriptedMessages messages;
  const auto said = [&] {
    int count = 0;
    // The comparison adds one for each text that holds the phrase. The log is never cleared, so
    // the count runs on from the opening, and 1, 2, 3 below mean exactly one new message for each
    // action.
    for (const std::string& text : messages->Texts()) count += text.find("Length Push-Pull is ") != std::string::npos;
    return count;
  };
  Open(g, [&](TGeoBellCrankDesignForm& form) {
    EXPECT_EQ(said(), 1);
    // With no rod arm there is no ratio to show, so the label says so in words instead of printing
    // inf or nan.
    EXPECT_EQ(form.ValueLabel("MRvalueLabel")->text().trimmed(), "N/A");
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_EQ(said(), 2);
    Trigger(form, "AxisRodMenu");
    EXPECT_EQ(said(), 3);
    Click(form, "CancelButton");
  });
}
