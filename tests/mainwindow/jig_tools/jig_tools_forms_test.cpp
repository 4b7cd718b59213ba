// The dialogs of a corner's assembly from its jigs, driven offscreen as a user drives
// them: the constraint dialog's four kinds, its fresh start and its Cancel; the
// acceptance dialog of a corner reassembled as designed, of a strut, and its close box;
// and the front assemble panel's Compute and "Slide inner mounts" in the main window.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstddef>
#include <string>

#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "core/geometry_math.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "jigs/assembly/front_assembly.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_double_aa_preparation.h"
#include "mainwindow/editing/assemble_compute.h"
#include "mainwindow/editing/assemble_panels.h"
#include "mainwindow/jig_tools/forms/jig_accept_form.h"
#include "mainwindow/jig_tools/forms/jig_define_form.h"
#include "mainwindow/jig_tools/forms/jig_tools_forms_install.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_state.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace testing_support;

namespace {

std::string Text(QObject& form, const char* label) { return Child<QLabel>(form, label).text().toStdString(); }

class JigToolForms : public ::testing::Test {
protected:
  void SetUp() override {
    platform::ResetProgramState();
    InstallJigToolForms();
  }
  platform::ScopedScriptedMessages messages;
};

}  // namespace

TEST_F(JigToolForms, TheConstraintDialogOffersTheValuesOfEachKind) {
  const struct {
    // The kind works like two switches: 1 frees the caster slug, 2 the camber shim, 3 both, and 0
    // neither.
    int kind;
    bool shim, slug;
  } kinds[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, true, true}};
  // Whatever was chosen before, each opening starts from kind 0 with both values 0.
  SetAssembleUpperConstraint(3, 0.25, 0.5);
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    ScopedFormScript script([&k](QDialog& form) {
      auto& kind = Child<TRadioGroup>(form, "ConstrainRadioGroup");
      EXPECT_EQ(kind.ItemIndex(), 0);
      // The edit shows its value with three decimals, padded in front to seven characters, so the
      // two spaces belong to the expected text.
      EXPECT_EQ(Child<TNumberEdit>(form, "CamberShimEdit").text().toStdString(), "  0.000");
      EXPECT_FALSE(Child<TNumberEdit>(form, "CamberShimEdit").isEnabled());
      EXPECT_FALSE(Child<TNumberEdit>(form, "CasterSlugEdit").isEnabled());
      kind.SetItemIndex(k.kind);
      EXPECT_EQ(Child<TNumberEdit>(form, "CamberShimEdit").isEnabled(), k.shim);
      EXPECT_EQ(Child<TNumberEdit>(form, "CasterSlugEdit").isEnabled(), k.slug);
      // The comment label stands in for the value: it shows just when the edit of the same value
      // is disabled.
      EXPECT_EQ(Child<QLabel>(form, "CamberCommentLabel").isVisibleTo(&form), !k.shim);
      EXPECT_EQ(Child<QLabel>(form, "CasterCommentLabel").isVisibleTo(&form), !k.slug);
      Click(form, "CancelButton");
    });
    AskUpperConstraint();
    // Cancel keeps what the settings held.
    EXPECT_EQ(AssembleSettings.AssembleUpperConstraint, 3);
    EXPECT_EQ(AssembleSettings.AssembleCamberShim, 0.25);
    EXPECT_EQ(AssembleSettings.AssembleCasterSlug, 0.5);
  }
}

TEST_F(JigToolForms, AnAcceptedConstraintIsStored) {
  ScopedFormScript script([](QDialog& form) {
    // Kind 1 comes first because the slug edit is disabled in the fresh dialog.
    Child<TRadioGroup>(form, "ConstrainRadioGroup").SetItemIndex(1);
    Type(form, "CasterSlugEdit", "x1");  // not a number: red, value kept
    EXPECT_EQ(Child<TNumberEdit>(form, "CasterSlugEdit").Background(), QColor(Qt::red));
    Type(form, "CasterSlugEdit", "0.375");
    Click(form, "AcceptButton");
  });
  AskUpperConstraint();
  EXPECT_EQ(AssembleSettings.AssembleUpperConstraint, 1);
  EXPECT_EQ(AssembleSettings.AssembleCasterSlug, 0.375);
  // The shim was out of reach under kind 1 and is stored as 0.
  EXPECT_EQ(AssembleSettings.AssembleCamberShim, 0.0);
}

namespace {

// The car with its hubs where its side values place them and its jigs made of its points.
void CarWithJigs(TSuspensionGeometryRecord& g, const char* file) {
  ASSERT_TRUE(ReadNewGeometryFile(g, false, TestCar(file)));
  double hx = 0, hy = 0, hz = 0, kx = 0, ky = 0, kz = 0;
  // The hub points are worked out afresh from the side values, so that an assembly aimed at those
  // same values comes back to the same points. With points rounded in the file, a small difference
  // could show where the test expects NONE.
  GeoMath::DetermineHubPoints(false, g.Track_Loaded, g.Tire_Diameter_Loaded, g.Camber_Setting_Loaded,
                              g.Toe_Setting_Loaded, g.Wheelbase_Loaded, hx, hy, hz, kx, ky, kz);
  g.Points[10] = {hx, hy, hz};
  g.Points[11] = {kx, ky, kz};
  // Both points get the same place on the ground: X at the wheelbase, Y at half the track, Z at 0.
  // A track of 60 gives Y = 30.
  g.Points[12] = g.Points[13] = {g.Wheelbase_Loaded, 0.5 * g.Track_Loaded, 0.0};
  // The jigs are made from the points, so this comes after the hub and ground points are written.
  CalculateJigDoubleAA(g, 1);
  // The place of point 5 becomes the target of the strut's upper mount, which matters for the
  // strut car; there the dialog names that point G.
  SetAssembleMacX(g.Points[5].X);
  SetAssembleMacY(g.Points[5].Y);
}

}  // namespace

TEST_F(JigToolForms, ACornerReassembledAsDesignedShowsNoDifference) {
  for (const char* file : {"double_aarm_front.gem", "macpherson_front.gem"}) {
    SCOPED_TRACE(file);
    TSuspensionGeometryRecord g;
    CarWithJigs(g, file);
    const bool strut = g.MacPherson_Type;
    // The whole record as file text, so the comparison at the end catches a change in anything the
    // file holds, not just in the points.
    const auto before = GeometryFileText(g);
    ScopedFormScript script([strut](QDialog& form) {
      EXPECT_EQ(form.windowTitle().toStdString(), "Accept the Jig calculations");
      for (const char* panel : {"PointB", "PointE", "PointS", "PointN", "PointH", "PointA", "PointC", "PointD",
                                "PointF", "PointT", "Lower", "Upper", "Steer", "Aux"}) {
        SCOPED_TRACE(panel);
        // A strut has no upper arm, so the panels PointD, PointF and Upper are hidden on that car
        // and their difference labels are not read.
        const bool hidden = strut && (std::string(panel) == "PointD" || std::string(panel) == "PointF" ||
                                      std::string(panel) == "Upper");
        EXPECT_EQ(Child<QWidget>(form, (std::string(panel) + "Panel").c_str()).isVisibleTo(&form), !hidden);
        if (!hidden) {
          EXPECT_EQ(Text(form, (std::string(panel) + "Label3").c_str()), "Difference NONE");
        }
      }
      EXPECT_EQ(Text(form, "PointENameLabel"),
                strut ? "Point G MacPherson Strut Upper" : "Point E Upper Ball Joint");
      // A choice that names no attachment point.
      Child<QComboBox>(form, "AuxComboBox").setCurrentText("Brake");
      EXPECT_EQ(Text(form, "AuxLabel1"), "Original    undefined");
      // The close box is Cancel.
      form.close();
    });
    // A dialog closed without Accept is reported as false. The targets were left at those of the
    // jigs, so the corner is solved back to where it stood.
    EXPECT_FALSE(AssembleDoubleAAcompute(g, false, 1, {}));
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(GeometryFileText(g), before);
  }
}

TEST_F(JigToolForms, AcceptWritesTheCornerAndVerifyIsAskedFor) {
  TSuspensionGeometryRecord g;
  CarWithJigs(g, "double_aarm_front.gem");
  // These come after CarWithJigs, since making the jigs loads the targets of the car. Option 1
  // solves for the camber asked, here -1.5, which the dialog then shows as its solution.
  AssembleSettings.AssembleUpperOption = 1;
  AssembleSettings.AssembleCamber = -1.5;
  ScopedFormScript script([](QDialog& form) {
    EXPECT_EQ(Text(form, "CamberSolutionLabel"), RealToText10(-1.5));
    Child<QCheckBox>(form, "VerifyCheckBox").setChecked(true);
    Click(form, "AcceptButton");
  });
  tFrontAssemblyOutcome o;
  // The outcome is an optional last argument; it carries the tick of the verify box out of the
  // dialog, beside the return value that says the corner was accepted.
  ASSERT_TRUE(AssembleDoubleAAcompute(g, false, 1, {}, &o));
  EXPECT_TRUE(o.VerifyRequested);
  EXPECT_NEAR(g.Camber_Setting_Loaded, -1.5, 1e-6);
  EXPECT_TRUE(g.GeometryChanged);
}

namespace {
class AssemblePanelWindow : public MainWindowTest {};
}  // namespace

TEST_F(AssemblePanelWindow, ComputeAssemblesTheEditedCorner) {
  InstallJigToolForms();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "EditPartsJigLower");
  auto* compute = window->ControlWidget("AssembleDoubleAAPanel")->findChild<QPushButton*>("AssembleComputeButton");
  ASSERT_NE(compute, nullptr);
  EXPECT_TRUE(compute->isEnabled());
  // Cancel in the dialog: the jig edit waits as it was.
  const int mode = MainWindowState.EditJigMode;
  {
    ScopedFormScript script([](QDialog& form) { Click(form, "CancelButton"); });
    compute->click();
    EXPECT_EQ(script.Shown().size(), 1u);
  }
  EXPECT_EQ(MainWindowState.EditJigMode, mode);
  EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().Have_RightAssemble);
  {
    ScopedFormScript script([](QDialog& form) { Click(form, "AcceptButton"); });
    compute->click();
  }
  EXPECT_EQ(MainWindowState.EditJigMode, 3);
  EXPECT_TRUE(MainWindowState.GeoFile(1).Geometry().Have_RightAssemble);
}

TEST_F(AssemblePanelWindow, TheRearComputeAssemblesTheAxleOnlyWhenAccepted) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("four_link_panhard_rear.gem"));
  Run(*window, "EditPartsJigRearaxle");
  auto* compute = window->ControlWidget("AssembleRearaxlePanel")->findChild<QPushButton*>("AssembleRearComputeButton");
  ASSERT_NE(compute, nullptr);
  EXPECT_TRUE(compute->isEnabled());
  // Every link given and the Panhard rod solved: five goals, the last the left tire's
  // lateral place, typed a quarter further left.
  qobject_cast<TRadioGroup*>(window->ControlWidget("AssemblePanhardRadioGroup"))->SetItemIndex(1);
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  // The edit takes the stored Y with its sign turned: if 30.0 is stored, -30.25 is typed, and the
  // solved point must come out at 30.25.
  const double lateral = -g.Points[113].Y - 0.25;
  auto* edit = window->ControlWidget("AssembleRearaxlePanel")->findChild<QLineEdit*>("AssembleLeftLateralEdit");
  ASSERT_NE(edit, nullptr);
  // setText does not emit textEdited in Qt, so the signal is sent by hand to reach the handler of
  // typed text. Six decimals keep the rounding within 0.0000005, inside the 1e-6 allowed at the
  // end.
  edit->setText(QString::number(lateral, 'f', 6));
  emit edit->textEdited(edit->text());
  const int mode = MainWindowState.EditJigMode;
  EXPECT_EQ(mode, 2);
  const auto points = g.Points;
  // Cleared so that the check after No speaks for Compute alone and not for the edits made before
  // it.
  g.GeometryChanged = false;
  // The rear axle is accepted through a yes or no question, not through a dialog, and No must
  // leave mode, points and flag as they were.
  messages->answers = {platform::Answer::No};
  compute->click();
  EXPECT_EQ(MainWindowState.EditJigMode, mode);
  EXPECT_TRUE(g.Points == points);
  EXPECT_FALSE(g.GeometryChanged);

  messages->log.clear();
  messages->answers = {platform::Answer::Yes};
  compute->click();
  ASSERT_EQ(messages->log.size(), 1u);  // the question alone
  EXPECT_EQ(messages->log.front().text.rfind("Solution of Rearaxle Jig problem", 0), 0u);
  EXPECT_EQ(MainWindowState.EditJigMode, 3);
  EXPECT_NEAR(-g.Points[113].Y, lateral, 1e-6);
  EXPECT_TRUE(g.GeometryChanged);
}
