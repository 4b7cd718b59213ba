// The jig tools driven to a solve that cannot close, as a user meets it: a front corner
// asked for a camber it cannot take, a rear axle given an upper link 40 longer, and a
// frame asked to lay two points at one place along an axis. What was typed stays in its
// edit, nothing shown changes (words and pictures), the failure is said once and neither
// the working record nor the file changes.

#include <gtest/gtest.h>

#include <QAction>

#include <functional>
#include <memory>
#include <string>

#include "core/formatting.h"
#include "geometry/geometry_file.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_double_aa_preparation.h"
#include "jigs/jig_part_jigs.h"
#include "mainwindow/jig_tools/forms/geo_coords_form.h"
#include "mainwindow/jig_tools/forms/jig_ass_rear_form.h"
#include "mainwindow/jig_tools/forms/jig_assemble_form.h"
#include "mainwindow/jig_tools/forms/jig_tools_forms_install.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/form_snapshot.h"

using namespace testing_support;

namespace {

class JigToolsFailedSolve : public MainWindowTest {
protected:
  JigToolsFailedSolve() { platform::ResetProgramState(); }

  // Types the value, runs the solve and checks that it changed nothing on the screen or in
  // the working record and said one thing, starting with `failure`.
  void ExpectNothingChanges(QDialog& form, const char* edit, const QString& typed, const std::function<void()>& solve,
                            const std::string& failure, const TSuspensionGeometryRecord* working = nullptr) {
    Type(form, edit, typed);
    const tFormSnapshot shown = Snapshot(form);
    const TSuspensionGeometryRecord before = working ? *working : TSuspensionGeometryRecord{};
    messages->log.clear();
    solve();
    EXPECT_EQ(Child<QLineEdit>(form, edit).text(), typed);
    EXPECT_EQ(ChangedControls(shown, Snapshot(form)), std::vector<std::string>{});
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0].rfind(failure, 0), 0u) << messages->Messages()[0];
    if (working) {
      EXPECT_TRUE(working->Points == before.Points);
      EXPECT_EQ(working->GeometryChanged, before.GeometryChanged);
    }
  }
};

}  // namespace

TEST_F(JigToolsFailedSolve, AFrontCornerThatCannotTakeItsCamberKeepsItsTargetAndCorner) {
  TSuspensionGeometryRecord car;
  ASSERT_TRUE(ReadNewGeometryFile(car, false, TestCar("double_aarm_front.gem")));
  CalculateJigDoubleAA(car, 1);
  TGeoEditJigAssembleForm form;
  form.GeometryRecord = car;
  form.EditNumber = 204;
  form.EditJigMode = 1;
  form.AssembleSide = 1;
  form.resize(1100, 760);
  bool driven = false;
  ScopedFormScript run([&](QDialog&) {
    driven = true;
    // The upper arm solved: the upright held by its lower arm, camber and caster.
    form.AssembleUpperRadioGroup->SetItemIndex(1);
    Type(form, "AssembleCasterEdit", "80");
    const std::string count = form.AssembleProCountLabel->text().toStdString();
    ExpectNothingChanges(
        form, "AssembleCamberEdit", "80", [&] { Click(form, "AssembleComputeButton"); },
        "GeoEditJigUnit Problem=True in SolveDoubleAAassemble", &form.WorkRecord());
    EXPECT_EQ(AssembleSettings.AssembleCamber, 80.0);
    EXPECT_EQ(form.AssembleProCountLabel->text().toStdString(), count);
    Click(form, "CancelButton");
  });
  platform::ShowModal(form);
  EXPECT_TRUE(driven);
  EXPECT_TRUE(form.GeometryRecord.Points == car.Points);
}

TEST_F(JigToolsFailedSolve, ARearAxleWhoseLinkCannotReachKeepsItsTargetAndAxle) {
  TSuspensionGeometryRecord car;
  ASSERT_TRUE(ReadNewGeometryFile(car, false, TestCar("four_link_panhard_rear.gem")));
  CalculateJigRearaxle(car);
  TGeoEditJigAssRearForm form;
  form.GeometryRecord = car;
  form.EditNumber = 222;
  form.State = 1;
  bool driven = false;
  ScopedFormScript run([&](QDialog&) {
    driven = true;
    const QString longer = QString::fromStdString(RealToText10(AssembleSettings.AssembleUpperLeftLength + 40.0));
    ExpectNothingChanges(
        form, "UpperLeftEdit", longer, [&] { Click(form, "ComputeButton"); },
        "GeoEditJigUnit Problem=True in SolveRearaxleAssemble", &form.WorkRecord());
    EXPECT_EQ(form.WorkState(), 2) << "the typed target still waits for a compute";
    Click(form, "CancelButton");
  });
  platform::ShowModal(form);
  EXPECT_TRUE(driven);
  EXPECT_TRUE(form.GeometryRecord.Points == car.Points);
}

TEST_F(JigToolsFailedSolve, AFrameOfTwoPointsAtOnePlaceKeepsItsTurnsAndListing) {
  InstallJigToolForms();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const TSuspensionGeometryRecord file = MainWindowState.GeoFile(1).Geometry();
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoCoordsForm&>(dialog);
    Type(form, "Point2xEdit", QString::number(form.State.Slots[0].Global.X, 'g', 17));
    Type(form, "Point2yEdit", QString::number(form.State.Slots[0].Global.Y, 'g', 17));
    Click(form, "ComputeButton");
    ExpectNothingChanges(
        form, "Point2zEdit", QString::number(form.State.Slots[0].Global.Z, 'g', 17),
        [&] { Child<QAction>(form, "Solve13Menu").trigger(); }, "The frame turns were not found");
    EXPECT_TRUE(form.ComputePending()) << "the typed point still waits for a compute";
    Click(form, "DoneButton");
  });
  Run(*window, "EditCoords");
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(MainWindowState.GeoFile(1).Geometry().Points == file.Points);
  EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().GeometryChanged);
}
