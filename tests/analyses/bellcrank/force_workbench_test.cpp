// The pivot-force workbench opened as the opener opens it and driven by its edits, menus
// and the mouse in its solver box: the default problem, the bearing models of both sides,
// typed links the older models leave alone, bad entries and a drag of Q.

#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

#include "analyses/bellcrank/forms/bell_crank_axis_install.h"
#include "analyses/bellcrank/forms/force_workbench_form.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/bellcrank/crank_fixture.h"
#include "tests/support/form_driver.h"

using namespace crank_testing;
using ::testing::HasSubstr;

namespace {

// A misspelled item name ends the test with an exception that names it, instead of a call through
// a null pointer.
void Trigger(QObject& form, const char* item) {
  auto* action = form.findChild<QAction*>(item);
  if (!action) throw std::runtime_error(std::string("no menu item ") + item);
  action->trigger();
}

// The point is in the box's own coordinates and may lie outside it. Only a release reports no
// button still held, and sendEvent returns after the handler has run, so a test can check the form
// on its next line.
void Mouse(QWidget& box, QEvent::Type type, int x, int y) {
  const QPointF at(x, y);
  QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &event);
}

// The text after the last line break, so a memo that ended with a break would give an empty
// string.
std::string LastLine(const QPlainTextEdit& memo) {
  const QStringList lines = memo.toPlainText().split('\n');
  return lines.isEmpty() ? std::string() : lines.last().toStdString();
}

// Opens the workbench on the record and drives it; nothing comes back.
void Open(const TSuspensionGeometryRecord& record, const std::function<void(TGeoForceSpecialForm&)>& drive) {
  // The forms must be registered before ShowAnalysisDialog looks one up by name.
  InstallBellCrankForms();
  tAnalysisRequest request;
  request.Record = record;
  // The script has to be in place before the dialog is shown, since it runs while
  // ShowAnalysisDialog is still at work. A failed ASSERT inside drive leaves only drive, so Done
  // is still clicked and the dialog closes.
  testing_support::ScopedFormScript driver([&](QDialog& dialog) {
    // A cast to a reference throws if another kind of dialog was opened under this name.
    auto& form = dynamic_cast<TGeoForceSpecialForm&>(dialog);
    drive(form);
    testing_support::Click(form, "DoneButton");
  });
  EXPECT_TRUE(ShowAnalysisDialog("TGeoForceSpecialForm", request));
  EXPECT_FALSE(request.Accepted);
  // Empty entries replace the installed openers, so the next test starts without them.
  for (const char* name : {"TGeoForceSpecialForm", "TGeoBellCrankRotationForm", "TGeoPivotSpringForm",
                           "TGeoBellCrankDesignForm", "TGeoBellCrankAxisForm"})
    InstallAnalysisDialog(name, {});
}

}  // namespace

// Two openings share ForceSpecialState, which outlives the form: the first leaves an offset there
// and the second lists it. The first listing must read zero, so no earlier opening in the same
// process may have stored an offset.
TEST(ForceSpecial, ComputeAfterOpeningSolvesTheDefaultProblemAndListsTheLastPivotOffset) {
  tCrankCar car(SampleFile("PushDemo.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  // The axis turned to run fore and aft and the spring's crank end moved along it, out of
  // the rod's plane: an offset to list.
  TSuspensionGeometryRecord g = car.car.g();
  // Q moves before V is placed, because V is shifted by half of the axis as it then stands: the
  // 2.0 added to Q.X adds 1.0 to the shift of V.X. P, Q and V here are the right side's points;
  // their left twins stay where they were.
  g.CurrentPoints[30].X += 2.0;
  tGeoPoint& V = g.CurrentPoints[28];
  const tGeoPoint &P = g.CurrentPoints[29], &Q = g.CurrentPoints[30];
  V = {V.X + 0.5 * (Q.X - P.X), V.Y + 0.5 * (Q.Y - P.Y), V.Z + 0.5 * (Q.Z - P.Z)};
  platform::ScopedScriptedMessages messages;
  Open(g, [](TGeoForceSpecialForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Special Force Computations of " + form.Special.Record.Suspension_File_Name);
    // The leading blanks belong to the expected text: the number is padded to eight characters
    // here and to ten for the force.
    EXPECT_EQ(form.findChild<QLineEdit*>("Attach4xEdit")->text(), "  -1.250");
    EXPECT_EQ(form.InputForceEdit->text(), "  1000.000");
    EXPECT_EQ(form.SolverScaleEdit->text(), " 1.000");
    testing_support::Click(form, "ComputeButton");
    EXPECT_TRUE(form.Special.Pivot.Solved);
    // The tolerance is one millionth of the input force of 1000, that is 0.001.
    EXPECT_LT(EquilibriumError(form.Special.Pivot), 1e-6 * 1000.0);
    EXPECT_EQ(LastLine(*form.Memo1), "Pivot Offset distance" + RealToText10(0.0));
    // The latest model's offset is kept for the next opening's listing.
    Trigger(form, "PivotLatestMenu");
  });
  // Read after the first form has closed and checked to be nonzero, or the second listing could
  // not be told from the first.
  const double offset = ForceSpecialState.PivotOffset;
  EXPECT_NE(offset, 0.0);
  Open(g, [offset](TGeoForceSpecialForm& form) {
    testing_support::Click(form, "ComputeButton");
    EXPECT_EQ(LastLine(*form.Memo1), "Pivot Offset distance" + RealToText10(offset));
  });
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

// For each side and menu item, the same set-up is made directly with DefinePivotLinks and compared
// with what the form holds, then the form's solution is checked for equilibrium.
TEST(ForceSpecial, TheMethodMenusSetUpEachSideAsThePivotForcesDo) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  const TSuspensionGeometryRecord& g = car.car.g();
  platform::ScopedScriptedMessages messages;
  Open(g, [&g](TGeoForceSpecialForm& form) {
    // The static and latest items share method 2 and differ only in the Static flag; the other two
    // change the method.
    const struct {
      const char* Item;
      bool Static;
      int Method;
    } items[] = {{"PivotStaticMenu", true, 2}, {"PivotLatestMenu", false, 2}, {"PivotNewMenu", false, 1},
                 {"PivotOriginalMenu", false, 0}};
    // The side is chosen once and must hold through the four method items that follow.
    for (const bool right : {true, false}) {
      Trigger(form, right ? "RightSideMenu" : "LeftSideMenu");
      EXPECT_EQ(form.findChild<QAction*>("LeftSideMenu")->isChecked(), !right);
      for (const auto& item : items) {
        SCOPED_TRACE(std::string(item.Item) + (right ? " right" : " left"));
        Trigger(form, item.Item);
        t3DpivotForces expected;
        expected.DefinePivotLinks(g, right, item.Static, {}, item.Method);
        const auto points = expected.GetPivotPoints();
        // Exact comparison is meant: both sets of points come from the same routine with the same
        // arguments, so no rounding can separate them.
        for (std::size_t n = 0; n < 15; ++n) {
          EXPECT_EQ(form.Special.Points[n].X, points[n].X) << n;
          EXPECT_EQ(form.Special.Points[n].Z, points[n].Z) << n;
        }
        // The edit shows the coordinate with three decimals, padded to eight characters and cut at
        // ten.
        EXPECT_EQ(form.PointEdits[7][1]->text().toStdString(), FixedPointText(points[7].Y, 8, 3).substr(0, 10));
        EXPECT_TRUE(form.Special.Pivot.Solved);
        EXPECT_LT(EquilibriumError(form.Special.Pivot), 1e-6 * 1000.0);
      }
    }
    for (const char* unbuilt : {"UprightMenu", "UpperAarmMenu", "LowerAarmMenu", "RearaxleMenu", "TruckArmsMenu"}) {
      EXPECT_FALSE(form.findChild<QAction*>(unbuilt)->isEnabled()) << unbuilt;
      EXPECT_EQ(form.findChild<QAction*>(unbuilt)->toolTip(), "Not available in this version");
    }
  });
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(ForceSpecial, TypedLinksStayWhereTheOlderModelsDefineNoneAndBadTextStoresNothing) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  TSuspensionGeometryRecord g = car.car.g();
  g.Want_Spring = false;  // no spring link: the sixth link is the user's
  platform::ScopedScriptedMessages messages;
  Open(g, [](TGeoForceSpecialForm& form) {
    testing_support::Type(form, "Attach6xEdit", "7.5");
    EXPECT_EQ(form.Special.Pivot.LinkAttach[5].X, 7.5);
    // The centre is point 0 and the attach of link n, counted from 0, is point 2n+1, so the sixth
    // link's attach is point 11. With no spring these two models must leave it at the typed 7.5.
    for (const char* item : {"PivotNewMenu", "PivotOriginalMenu"}) {
      Trigger(form, item);
      EXPECT_EQ(form.Special.Points[11].X, 7.5) << item;
      EXPECT_EQ(form.PointEdits[11][0]->text(), "   7.500") << item;
    }
    // Copied after the menus have run, since they may set the centre themselves.
    const t3Dpoint centre = form.Special.Points[0];
    testing_support::Type(form, "CenterXEdit", "abc");
    EXPECT_EQ(form.PointEdits[0][0]->Background(), QColor(255, 0, 0));
    EXPECT_EQ(form.Special.Points[0].X, centre.X);
    // A good entry reaches both Points and Pivot, so a bad one is checked against both.
    EXPECT_EQ(form.Special.Pivot.Center.X, centre.X);
    testing_support::Type(form, "InputForceEdit", "x");
    EXPECT_EQ(form.Special.InputForce, 1000.0);
  });
}

TEST(ForceSpecial, ADragMovesQByTheScaleAndShowsTheSpringAndAxialForcesOfEachSolve) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  const TSuspensionGeometryRecord& g = car.car.g();
  platform::ScopedScriptedMessages messages;
  Open(g, [&g](TGeoForceSpecialForm& form) {
    TPaintBox& box = *form.SolverPaintBox;
    box.PaintPicture();
    Mouse(box, QEvent::MouseButtonPress, 150, 100);
    // At the opening scale of 1.000, 100 pixels to the right give Y 1.0 and 50 pixels up give Z
    // 0.5, as screen y grows downwards. X has no direction in this view and stays 0.
    Mouse(box, QEvent::MouseMove, 250, 50);
    EXPECT_NEAR(form.Special.QOffset.Y, 1.0, 1e-12);
    EXPECT_NEAR(form.Special.QOffset.Z, 0.5, 1e-12);
    EXPECT_NEAR(form.Special.QOffset.X, 0.0, 1e-12);
    // Q, the attach of the fourth link, is the static Q shifted.
    t3DpivotForces expected;
    // The drag is expected to match the static set-up with method 2 and the same offset passed in.
    expected.DefinePivotLinks(g, true, true, {0, 1.0, 0.5, 0}, 2);
    EXPECT_NEAR(form.Special.Points[7].Y, expected.LinkAttach[3].Y, 1e-12);
    EXPECT_NEAR(form.Special.Points[7].Z, expected.LinkAttach[3].Z, 1e-12);
    // The shown forces must be those of the latest solve: the sixth link carries the spring and
    // the first the axial load. The nonzero check below rules out two fields that were merely
    // never filled.
    EXPECT_EQ(form.Special.SpringLinkForce, form.Special.Pivot.LinkForce[5]);
    EXPECT_EQ(form.Special.AxialLinkForce, form.Special.Pivot.LinkForce[0]);
    EXPECT_NE(form.Special.SpringLinkForce, 0.0);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());  // a move fills no memo
    // Outside the box nothing changes; the release inside ends the drag and lists.
    Mouse(box, QEvent::MouseMove, box.width() + 5, 50);
    EXPECT_NEAR(form.Special.QOffset.Y, 1.0, 1e-12);
    // Back in the column of the press, Y returns to 0; 50 pixels below it, Z becomes -0.5.
    Mouse(box, QEvent::MouseButtonRelease, 150, 150);
    EXPECT_FALSE(form.Special.Dragging);
    EXPECT_NEAR(form.Special.QOffset.Y, 0.0, 1e-12);
    EXPECT_NEAR(form.Special.QOffset.Z, -0.5, 1e-12);
    EXPECT_THAT(form.Memo1->toPlainText().toStdString(), HasSubstr("Pivot Offset distance"));
  });
  EXPECT_THAT(messages->Texts(), ::testing::IsEmpty());
}

TEST(ForceSpecial, WhatADragSaysComesOnceWhenTheMouseIsReleased) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  TSuspensionGeometryRecord g = car.car.g();
  g.Attach_Spring = 2;  // a spring the bell-crank set-up cannot take: said at every set-up
  platform::ScopedScriptedMessages messages;
  Open(g, [&messages](TGeoForceSpecialForm& form) {
    TPaintBox& box = *form.SolverPaintBox;
    box.PaintPicture();
    Mouse(box, QEvent::MouseButtonPress, 100, 80);
    // Five moves, at x from 110 to 150, so a message shown at each set-up would already be in the
    // log before the release.
    for (int x = 110; x <= 150; x += 10) Mouse(box, QEvent::MouseMove, x, 80);
    EXPECT_TRUE(messages->Texts().empty());
    Mouse(box, QEvent::MouseButtonRelease, 160, 80);
    // ASSERT, not EXPECT, because the next line reads the first message and needs it to exist.
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_THAT(messages->Messages()[0], HasSubstr("should not have Attach_Spring to Upper A-arm"));
  });
}
