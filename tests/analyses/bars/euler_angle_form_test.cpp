// The Euler angle dialog as the travel-limits dialog opens it on a part of its jig-built
// corner: the listing and the starting turn at opening, the rotation edit and bar kept in
// step with angles outside a half turn refused, the cube and the scale, the view angles,
// and the matrix buttons each saying their boxes.

#include "analyses/bars/forms/euler_angle_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/formatting.h"
#include "platform/scripted_messages.h"
#include "tests/jigs/jig_corner_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Leave;
using testing_support::Type;

namespace {

// Reads the panel's own palette. The colour is a signal: white when the turn meets its distance,
// grey when it does not.
QColor PanelColour(const TEulerAngleForm& f) { return f.RotationPanel->palette().color(QPalette::Window); }

// Every test gets a fresh rig and message recorder, and the corner is solved before a dialog
// opens, because the dialog starts from the solved turn of its part.
class EulerAngleForm : public ::testing::Test {
protected:
  // A fatal failure here makes the test body be skipped, so no dialog opens on an unsolved corner.
  void SetUp() override { ASSERT_EQ(rig.Solve(4.0), kJigOK); }

  // Runs the script inside the open dialog and then presses Done itself, so a script must leave
  // the form open. The form script has to be in place before ShowEulerAnalysis is called; the flag
  // ran catches a dialog that never appeared.
  void Open(const tJigPart& part, const std::function<void(TEulerAngleForm&)>& script) {
    bool ran = false;
    ScopedFormScript forms([&](QDialog& dialog) {
      ran = true;
      // A cast to a reference throws if some other dialog opened, so the script never runs on the
      // wrong form.
      auto& form = dynamic_cast<TEulerAngleForm&>(dialog);
      script(form);
      Click(form, "DoneButton");
    });
    std::string state;
    ShowEulerAnalysis(part, state);
    EXPECT_TRUE(ran);
  }

  // Declared before the rig, so it is built first and destroyed last and is there for the rig's
  // whole life.
  platform::ScopedScriptedMessages said;
  jig_tests::tCornerRig rig;
};

TEST_F(EulerAngleForm, OpensAtTheSolvedTurnAndRefusesAnglesOutsideAHalfTurn) {
  const tJigPart& arm = rig.corner.UpperArm;
  Open(arm, [&](TEulerAngleForm& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Euler Angle analysis of " + arm.Name_of_Part);
    EXPECT_TRUE(f.MatricesMemo->toPlainText().startsWith("Axis: Major/1 is 1  Minor/2 is 2"));
    const double start = f.Analysis().Angle;
    EXPECT_EQ(f.RotationEdit->text().toStdString(), RealToText10(start));
    EXPECT_EQ(f.RotationScrollBar->value(), std::lround(start));
    EXPECT_EQ(PanelColour(f), QColor(Qt::white)) << "the solved turn meets its distance";

    // Leaving the edit must not put the bar's value in place of the typed one: the bar holds whole
    // degrees and shows 26, but the angle stays 25.5.
    Type(f, "RotationEdit", "25.5");
    Leave(f, "RotationEdit");
    EXPECT_EQ(f.Analysis().Angle, 25.5);
    EXPECT_EQ(f.RotationScrollBar->value(), 26);
    EXPECT_EQ(PanelColour(f), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(f.findChild<QLabel*>("RotationLabel")->text().toStdString(), f.Analysis().RotationText);
    // -180 is refused and 180 is accepted further down: both are the same turn, and only one of
    // them is let in. A refused entry moves neither the angle nor the bar.
    for (const char* refused : {"-180", "190", "ten"}) {
      Type(f, "RotationEdit", refused);
      EXPECT_EQ(f.RotationEdit->Background(), QColor(Qt::red)) << refused;
      EXPECT_EQ(f.Analysis().Angle, 25.5) << refused;
      EXPECT_EQ(f.RotationScrollBar->value(), 26) << refused;
    }
    Type(f, "RotationEdit", "180");
    EXPECT_EQ(f.RotationEdit->Background(), QColor(Qt::white));
    EXPECT_EQ(f.Analysis().Angle, 180.0);

    // The other direction: moving the bar writes the edit, padded to four characters, and sets the
    // angle.
    f.RotationScrollBar->setValue(-40);
    EXPECT_EQ(f.RotationEdit->text(), " -40");
    EXPECT_EQ(f.Analysis().Angle, -40.0);
  });
  EXPECT_TRUE(said->Messages().empty());
}

TEST_F(EulerAngleForm, CubeScaleAndViewAnglesRedrawAndPaintWithoutABox) {
  Open(rig.corner.Upright, [&](TEulerAngleForm& f) {
    Type(f, "QuadEdit", "1.5");
    Leave(f, "QuadEdit");
    EXPECT_TRUE(f.Analysis().Cube);
    // The typed size is a corner's distance from the origin along X, not the length of an edge:
    // 1.5 puts this corner at -1.5.
    EXPECT_NEAR(f.Analysis().CubeJig[7].X, -1.5, 1e-12);
    Type(f, "QuadEdit", "q");
    EXPECT_EQ(f.QuadEdit->Background(), QColor(Qt::red));
    EXPECT_TRUE(f.Analysis().Cube);
    // Zero is a valid entry here and switches the cube off, whereas text that is no number leaves
    // the cube as it was. The multiple below refuses zero instead.
    Type(f, "QuadEdit", "0");
    EXPECT_FALSE(f.Analysis().Cube);

    Type(f, "MultipleEdit", "0");
    EXPECT_EQ(f.MultipleEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(f.Analysis().Multiple, 100.0);
    Type(f, "MultipleEdit", "150");
    EXPECT_EQ(f.Analysis().Multiple, 150.0);

    // The bar rounds to 12 while the analysis keeps 12.4.
    Type(f, "ViewElevationEdit", "12.4");
    EXPECT_EQ(f.Analysis().Elevation, 12.4);
    EXPECT_EQ(f.ViewElevationScrollBar->value(), 12);
    f.ViewSpinAngleScrollBar->setValue(-30);
    EXPECT_EQ(f.Analysis().Spin, -30.0);
    EXPECT_EQ(f.ViewSpinAngleEdit->text(), " -30");
    Type(f, "ViewRotationEdit", "x");
    EXPECT_EQ(f.Analysis().Rotation, 0.0);

    const QImage body = f.BodyPaintBox->PaintPicture();
    const QImage jig = f.JigPaintBox->PaintPicture();
    EXPECT_FALSE(body.isNull());
    EXPECT_FALSE(jig.isNull());
  });
  EXPECT_TRUE(said->Messages().empty()) << "no box from a paint";
}

TEST_F(EulerAngleForm, MatrixButtonsSayTheirBoxesInOrder) {
  Open(rig.corner.UpperArm, [&](TEulerAngleForm& f) {
    struct {
      const char* button;
      std::size_t boxes;
      const char* first;
    } const rows[] = {{"DebugButton", 2, "Show EulerJig matrix"},
                      {"ProductButton", 2, "Show EulerVerify matrix"},
                      {"RotateButton", 10, "Show EulerJig matrix"},
                      {"AnglesButton", 2, "OOP_Jig  analysis of "}};
    for (const auto& row : rows) {
      // The recorder keeps the boxes of earlier buttons, so each row counts from where the last
      // one ended.
      const std::size_t before = said->Messages().size();
      Click(f, row.button);
      // Stops before the index below could run past the end. Inside the lambda it returns from the
      // script only, so Open still presses Done.
      ASSERT_EQ(said->Messages().size(), before + row.boxes) << row.button;
      EXPECT_TRUE(said->Messages()[before].starts_with(row.first)) << said->Messages()[before];
    }
  });
}

TEST_F(EulerAngleForm, ShrinkingBelowTheMinimumAsks) {
  // The answers are queued before the dialog opens, because the resize asks its question while the
  // script is running.
  said->answers = {platform::Answer::No, platform::Answer::No};
  Open(rig.corner.LowerArm, [&](TEulerAngleForm& f) {
    f.resize(600, 400);
    EXPECT_EQ(f.Analysis().Angle, 30.0) << "a part never turned to a point starts at 30";
  });
  // At least one question is required, not an exact number, and this must hold before the first
  // one is read.
  ASSERT_GE(said->Questions().size(), 1u);
  EXPECT_TRUE(said->Questions()[0].starts_with("The form is smaller than minimum effective size"));
}

}  // namespace
