// The older bell-crank dialog opened as the opener opens it and driven by its buttons and
// edits: the solver's frame and angles, the estimate, Redo, the force panels, the sides,
// bad entries and the picture.

#include <gmock/gmock.h>

#include "analyses/bellcrank/forms/bell_crank_axis_install.h"
#include "analyses/bellcrank/forms/bell_crank_form.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/bellcrank/crank_fixture.h"
#include "tests/support/form_driver.h"

using namespace crank_testing;
using testing_support::Click;
using testing_support::Type;
using ::testing::HasSubstr;

namespace {

void Open(const TSuspensionGeometryRecord& record, const std::function<void(TGeoBellCrankForm&)>& drive) {
  InstallBellCrankForms();
  tAnalysisRequest request;
  request.Record = record;
  testing_support::ScopedFormScript driver([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoBellCrankForm&>(dialog);
    drive(form);
    Click(form, "DoneButton");
  });
  EXPECT_TRUE(ShowAnalysisDialog("TGeoBellCrankForm", request));
  EXPECT_FALSE(request.Accepted);
  EXPECT_FALSE(request.Record.GeometryChanged);
  for (const char* name : {"TGeoBellCrankForm", "TGeoForceSpecialForm", "TGeoBellCrankRotationForm",
                           "TGeoPivotSpringForm", "TGeoBellCrankDesignForm", "TGeoBellCrankAxisForm"})
    InstallAnalysisDialog(name, {});
}

std::string Text(const QLabel* label) { return label->text().toStdString(); }

}  // namespace

TEST(OlderBellCrankForm, TheCommandsTurnTheCrankIntoItsAxisFrameAndShowEachSolution) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  const TSuspensionGeometryRecord& g = car.car.g();
  platform::ScopedScriptedMessages messages;
  Open(g, [&](TGeoBellCrankForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Bell Crank analysis for " + g.Suspension_File_Name);
    EXPECT_THAT(Text(form.ValueLabel("PQforceLabel")), ::testing::StartsWith("U to V "));
    EXPECT_THAT(Text(form.ValueLabel("ErrorLabel")), ::testing::StartsWith("Errors are"));
    EXPECT_EQ(form.RotXYEdit->text(), "  0.0");
    ASSERT_TRUE(messages->Texts().empty()) << messages->Texts()[0];
    // The solver: the axis along Y, the angles in the edits without leading blanks.
    Click(form, "SolverButton");
    EXPECT_THAT(Text(form.ValueLabel("TranSolLabel")), HasSubstr("~90 "));
    EXPECT_NEAR(form.Crank.CrankSet[1].X, 0.0, 1e-5);
    EXPECT_EQ(form.RotXYEdit->text().toStdString(), TrimLeadingBlanks(RealToText10(form.Crank.XY)));
    EXPECT_EQ(Text(form.ValueLabel("IterCountLabel")), std::to_string(form.Crank.SolverCount));
    // The estimate says what it found once and shows the angles with their blanks.
    Click(form, "InitButton");
    EXPECT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(form.RotXYEdit->text().toStdString(), RealToText10(form.Crank.XY));
    // Redo brings a typed angle into one turn and rewrites only what changed.
    Type(form, "RotXZEdit", "-30");
    EXPECT_EQ(form.Crank.XZ, -30.0);
    Type(form, "RotYZEdit", "10");
    Click(form, "RedoButton");
    EXPECT_EQ(form.RotXZEdit->text().toStdString(), TrimLeadingBlanks(RealToText10(330.0)));
    EXPECT_EQ(form.RotYZEdit->text(), "10");
    // Forces marks the crank's panel; the vehicle solution of a side clears it.
    Click(form, "ForcesButton");
    EXPECT_EQ(form.ForcePanel->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_FALSE(form.ValueLabel("UVtransLabel")->text().isEmpty());
    const std::string rightY = Text(form.ValueLabel("PointPyLabel"));
    Click(form, "ComputeLeftButton");
    EXPECT_EQ(form.ForcePanel->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_TRUE(form.ValueLabel("UVtransLabel")->text().isEmpty());
    EXPECT_NE(Text(form.ValueLabel("PointPyLabel")), rightY);
    // Bad entries turn red and store nothing.
    Type(form, "MultipleEdit", "1.5x");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(255, 0, 0));
    EXPECT_EQ(form.Crank.Multiple, 100);
    Type(form, "RotXYEdit", "abc");
    EXPECT_EQ(form.RotXYEdit->Background(), QColor(255, 0, 0));
    // A paint draws the crank and says nothing.
    messages->log.clear();
    form.PaintBox1->PaintPicture();
    EXPECT_TRUE(messages->Texts().empty());
    EXPECT_NE(form.PaintBox1->PixelAt(form.PaintBox1->width() / 2, 2 * form.PaintBox1->height() / 3),
              platform::colors::White);
  });
}
