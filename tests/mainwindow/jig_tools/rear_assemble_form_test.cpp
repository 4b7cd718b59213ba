// The rear-axle assembly form, driven offscreen as a user drives it: the targets it
// shows and takes, its Compute on a working copy, the points it compares, its layout
// when narrow; and Parts > "Jig Assemble Rearaxle" in the main window, whose Cancel and
// close box change nothing and whose Accept is one edit of the file that undo takes back.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <memory>
#include <string>

#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_part_jigs.h"
#include "mainwindow/editing/undo_points.h"
#include "mainwindow/jig_tools/forms/jig_ass_rear_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_state.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace testing_support;

namespace {

std::string TestCar(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }
std::string Text(QObject& form, const char* label) { return Child<QLabel>(form, label).text().toStdString(); }
QColor Fill(QWidget& w) { return w.palette().color(QPalette::Window); }

// Each test gets a car read from file with its rear jigs calculated, and a form that outlives its
// modal run. Checks made while the form is open go in the script given to Show; checks on what the
// form hands back go after Show returns and read `form` against `car`, which stays as loaded
// unless a test edits it.
class RearAssembleForm : public ::testing::Test {
protected:
  void SetUp() override {
    platform::ResetProgramState();
    // A failed read ends SetUp, and the test body is then not run, so no test works on an empty
    // car. The jigs are calculated only after the points they rest on are loaded.
    ASSERT_TRUE(ReadNewGeometryFile(car, false, TestCar("four_link_panhard_rear.gem")));
    CalculateJigRearaxle(car);
  }
  // Shows the form on the car and hands it to the script.
  TGeoEditJigAssRearForm& Show(const std::function<void(TGeoEditJigAssRearForm&)>& script) {
    // Replaces and destroys the form of an earlier Show, so a test that loops over cases starts
    // each with a fresh one. The form takes its own copy of the car, which is why the tests can
    // compare the two records afterwards.
    form = std::make_unique<TGeoEditJigAssRearForm>();
    form->GeometryRecord = car;
    form->EditNumber = 222;
    form->State = 1;
    form->Font = {"Courier New", 11};
    // The script has to be in place before ShowModal, which returns only when the form closes; so
    // each script ends with a click on Cancel or Accept.
    ScopedFormScript run([&](QDialog& shown) { script(static_cast<TGeoEditJigAssRearForm&>(shown)); });
    platform::ShowModal(*form);
    return *form;
  }
  // The Panhard rod solved, the left tire a quarter further left: five goals.
  static double MoveSideways(TGeoEditJigAssRearForm& f) {
    f.Groups[4]->SetItemIndex(1);
    // Worked out from the setting before anything is typed. Laterals grow more negative to the
    // left: from -30.0 the target becomes -30.25.
    const double lateral = AssembleSettings.AssembleLeftLateral - 0.25;
    Type(f, "LeftLateralEdit", QString::fromStdString(RealToText10(lateral)));
    return lateral;
  }

  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord car;
  std::unique_ptr<TGeoEditJigAssRearForm> form;
};

TEST_F(RearAssembleForm, ComputeAssemblesTheWorkingCopyAndCancelKeepsTheRecord) {
  double lateral = 0.0;
  Show([&](TGeoEditJigAssRearForm& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Assemble Jig for " + car.Suspension_File_Name);
    EXPECT_EQ(f.LeftLateralEdit->Background(), QColor(Qt::yellow));  // not a goal yet
    lateral = MoveSideways(f);
    EXPECT_EQ(f.LeftLateralEdit->Background(), QColor(Qt::white));
    // The form opened in state 1; a typed number makes it 2, with the panel red until a Compute,
    // and a Compute that solves makes it 3, with the panel yellow.
    EXPECT_EQ(f.WorkState(), 2);
    EXPECT_EQ(Fill(*f.NeedPanel), QColor(Qt::red));
    Click(f, "ComputeButton");
    EXPECT_EQ(f.WorkState(), 3);
    EXPECT_EQ(Fill(*f.NeedPanel), QColor(Qt::yellow));
    // The target has the opposite sign to the record's Y, hence the minus: a target of -30.25 is a
    // Y of 30.25. The tolerance leaves room for the solver and for the number's trip through text.
    EXPECT_NEAR(-f.WorkRecord().Points[113].Y, lateral, 1e-6);
    // The streamed front() is evaluated only when the check fails, and then the log has an entry
    // to show.
    EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
    // The left tire moved; the chassis ends of the given links did not.
    f.findChild<QAction*>("ShowPoints2")->trigger();
    EXPECT_EQ(Text(f, "Point3NameLabel"), "Left Tire contact");
    // rfind from position 0 tests the prefix alone. With the next check it means that some
    // difference is shown, whatever its value.
    EXPECT_EQ(Text(f, "Point3Line3Label").rfind("Difference ", 0), 0u);
    EXPECT_NE(Text(f, "Point3Line3Label"), "Difference NONE");
    EXPECT_EQ(Text(f, "Point1Line3Label"), "Difference NONE");
    Click(f, "CancelButton");
  });
  EXPECT_FALSE(form->Accepted);
  // The working copy was solved and moved, yet the form's own record still equals the car: Compute
  // writes to the copy, and Cancel drops it.
  EXPECT_TRUE(form->GeometryRecord.Points == car.Points);
  EXPECT_FALSE(form->GeometryRecord.GeometryChanged);
}

TEST_F(RearAssembleForm, AcceptHandsBackTheAssembledRecordAndItsJigMode) {
  Show([&](TGeoEditJigAssRearForm& f) {
    MoveSideways(f);
    Click(f, "ComputeButton");
    Click(f, "AcceptButton");
  });
  EXPECT_TRUE(form->Accepted);
  // Set to 1 before the form was shown; Accept hands back the state that Compute reached.
  EXPECT_EQ(form->State, 3);
  EXPECT_TRUE(form->GeometryRecord.GeometryChanged);
  EXPECT_FALSE(form->GeometryRecord.Points == car.Points);
}

TEST_F(RearAssembleForm, ANonNumberStoresNothing) {
  Show([&](TGeoEditJigAssRearForm& f) {
    f.Groups[4]->SetItemIndex(1);
    const double lateral = AssembleSettings.AssembleLeftLateral;
    Type(f, "LeftLateralEdit", "abc");
    EXPECT_EQ(f.LeftLateralEdit->Background(), QColor(Qt::red));
    // Exact equality is right here, since the setting must be untouched rather than recomputed.
    EXPECT_EQ(AssembleSettings.AssembleLeftLateral, lateral);
    // Still 1 although a radio choice was changed as well: neither that choice nor the rejected
    // text asks for a Compute.
    EXPECT_EQ(f.WorkState(), 1);
    Click(f, "CancelButton");
  });
}

// A truck-arm axle given on all its links has seven goals; the right links given with
// the left upper solved and the right tire's fore-aft chosen gives the right side three.
TEST_F(RearAssembleForm, AComputeThatCannotSolveLeavesStateAndEditsAsTheyWere) {
  // leftUpper and rearSteer are item indices for Groups[0] and Groups[5]; said is the start of the
  // expected message, as the rest may vary. Both cases must fail in Compute, one on the total of
  // goals and the other on the right side's share.
  const struct {
    const char* name;
    bool truckarm;
    int leftUpper, rearSteer;
    const char* said;
  } cases[] = {{"seven goals", true, 0, 0, "Assemble Rearaxle Constrain = 7 NOT 5"},
               {"three right goals", false, 1, 2, "ERROR #3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set on the fixture's car before Show copies it. Both cases assign it, so the first leaves
    // nothing behind for the second.
    car.Truckarm_Type = c.truckarm;
    Show([&](TGeoEditJigAssRearForm& f) {
      f.Groups[0]->SetItemIndex(c.leftUpper);
      f.Groups[5]->SetItemIndex(c.rearSteer);
      // A valid number puts the form in state 2, so the later check can tell a state left alone
      // from one set back to 1.
      Type(f, "RightForeAftEdit", QString::fromStdString(RealToText10(AssembleSettings.AssembleRightForeAft + 1.0)));
      // Taken after the edits and just before Compute, so that a difference found later can only
      // come from the failed Compute.
      const auto before = f.WorkRecord().Points;
      const QString fore = f.RightForeAftEdit->text(), lateral = f.LeftLateralEdit->text();
      messages->log.clear();
      Click(f, "ComputeButton");
      // Fatal because the next line reads front(), which needs an entry.
      ASSERT_EQ(messages->log.size(), 1u);
      EXPECT_EQ(messages->log.front().text.rfind(c.said, 0), 0u) << messages->log.front().text;
      EXPECT_EQ(f.WorkState(), 2);
      EXPECT_EQ(Fill(*f.NeedPanel), QColor(Qt::red));
      EXPECT_TRUE(f.WorkRecord().Points == before);
      EXPECT_EQ(f.RightForeAftEdit->text(), fore);
      EXPECT_EQ(f.LeftLateralEdit->text(), lateral);
      Click(f, "CancelButton");
    });
  }
}

TEST_F(RearAssembleForm, ANarrowFormHidesThePointsPanelAndKeepsBothViews) {
  Show([&](TGeoEditJigAssRearForm& f) {
    EXPECT_EQ(f.PlanPaintBox->CanvasFont.size, 11);  // the opener's font in both views
    EXPECT_EQ(f.SidePaintBox->CanvasFont.size, 11);
    // 1049 is the narrowest width that shows the points panel and 1048 the widest that hides it;
    // the outer two widths check well to either side.
    for (const int width : {1100, 1049, 1048, 900}) {
      SCOPED_TRACE(width);
      f.resize(width, 700);
      EXPECT_EQ(f.PointsPanel->isVisibleTo(&f), width >= 1049);
      const QRect plan = f.PlanPaintBox->geometry(), side = f.SidePaintBox->geometry();
      EXPECT_TRUE(f.rect().contains(plan) && f.rect().contains(side));
      EXPECT_FALSE(plan.intersects(side));
      // QRect::right() is the last column inside the rectangle, so views that touch still pass: a
      // plan 400 wide at x 0 ends at 399, and the side view may start at 400.
      EXPECT_LT(plan.right(), side.left());
      EXPECT_LT(side.right(), f.AcceptButton->geometry().left() + 88);
    }
    Click(f, "CancelButton");
  });
}

class RearAssembleCommand : public MainWindowTest {};

TEST_F(RearAssembleCommand, CancelAndTheCloseBoxChangeNothingAndAcceptIsOneUndoableEdit) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("four_link_panhard_rear.gem"));
  QAction* command = window->findChild<QAction*>("EditPartsJigAssembleRear");
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->isEnabled());
  // g refers to the open file's live record, while before is a copy that later edits cannot reach.
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const TSuspensionGeometryRecord before = g;
  // Both ways out run on the same open file, so the second pass also starts from whatever the
  // first one left.
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    ScopedFormScript script([&](QDialog& f) {
      auto& rear = static_cast<TGeoEditJigAssRearForm&>(f);
      EXPECT_TRUE(rear.Groups[0]->isVisible());
      rear.Groups[4]->SetItemIndex(1);
      Type(f, "LeftLateralEdit", QString::fromStdString(RealToText10(AssembleSettings.AssembleLeftLateral - 0.25)));
      Click(f, "ComputeButton");
      if (closeBox)
        f.close();
      else
        Click(f, "CancelButton");
    });
    Run(*window, "EditPartsJigAssembleRear");
    // The script is new in each pass, so the count is one form per command and not a running
    // total.
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_TRUE(g.Points == before.Points);
    EXPECT_FALSE(g.GeometryChanged);
    EXPECT_FALSE(g.Have_RearRightJig);  // the jigs were for this assembly only
    EXPECT_EQ(MainWindowState.EditNumber, 0);
  }

  double lateral = 0.0;
  {
    // The inner block ends the script once the command has run, before the record is checked and
    // the undo is made.
    ScopedFormScript script([&](QDialog& f) {
      static_cast<TGeoEditJigAssRearForm&>(f).Groups[4]->SetItemIndex(1);
      lateral = AssembleSettings.AssembleLeftLateral - 0.25;
      Type(f, "LeftLateralEdit", QString::fromStdString(RealToText10(lateral)));
      Click(f, "ComputeButton");
      Click(f, "AcceptButton");
    });
    Run(*window, "EditPartsJigAssembleRear");
  }
  EXPECT_NEAR(-g.Points[113].Y, lateral, 1e-6);
  EXPECT_TRUE(g.GeometryChanged);
  EXPECT_EQ(MainWindowState.EditNumber, 0);
  // A single call has to bring back both the points and the unchanged flag; that is what makes
  // Accept one edit.
  RestoreUndoPoints(1, -1, *window);
  // Fetched again, so the checks do not rely on g still being the file's record after the undo.
  TSuspensionGeometryRecord& undone = MainWindowState.GeoFile(1).Geometry();
  EXPECT_TRUE(undone.Points == before.Points);
  EXPECT_FALSE(undone.GeometryChanged);
}

}  // namespace
