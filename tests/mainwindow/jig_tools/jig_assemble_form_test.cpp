// The jig assemble form on the double A-arm test car, driven offscreen as a user drives
// it: the side it is opened for in every panel and plot, the sliders that assemble at
// once, the targets typed, Compute and the colours of its state, the constraint dialog
// of "Slide inner mounts", the layout of its plot boxes with double-click enlarge and
// restore, the point panels; and Parts > "Jig Assemble" in the main window, whose Cancel
// and close box change nothing and whose Accept is one edit of the file that undo takes
// back.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "jigs/assembly/assemble_point_panels.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_double_aa_preparation.h"
#include "mainwindow/editing/undo_points.h"
#include "mainwindow/jig_tools/forms/jig_assemble_form.h"
#include "mainwindow/jig_tools/forms/jig_define_form.h"
#include "mainwindow/jig_tools/forms/jig_tools_forms_install.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_state.h"
#include "platform/qt/modal.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace testing_support;

namespace {

std::string TestCar(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }
std::string Text(QObject& form, const char* label) { return Child<QLabel>(form, label).text().toStdString(); }
QColor Fill(QWidget& w) { return w.palette().color(QPalette::Window); }

// The camber of the side's wheel by its hub axis H-K as the record stores it.
double MeasuredCamber(const TSuspensionGeometryRecord& g, int side) {
  // The left side's points stand 100 places above their right counterparts, so H and K are points
  // 10 and 11 on the right and 110 and 111 on the left.
  const int L = side == 2 ? 100 : 0;
  const tGeoPoint& H = g.Points[10 + L];
  const tGeoPoint& K = g.Points[11 + L];
  // The sine of the tilt is the rise from H to K over the length of the axis, and the sign is
  // turned so that K above H reads as negative camber. With K 0.0262 higher on an axis of length 1
  // the result is about -1.5 degrees. H and K must differ, or the length divided by is zero.
  return -std::asin((K.Z - H.Z) / std::hypot(K.X - H.X, K.Y - H.Y, K.Z - H.Z)) * 180.0 / std::numbers::pi;
}

// Paints the one box onto a canvas that records its texts and looks for the given text. The match
// is on the whole string, so a text drawn with anything before or after it does not count.
bool Drew(const TGeoEditJigAssembleForm& f, tAssemblePlot box, const std::string& text) {
  platform::RecordingCanvas canvas(300, 200);
  f.DrawPlot(box, canvas, 300, 200);
  for (const std::string& t : canvas.Texts())
    if (t == text) return true;
  return false;
}

class JigAssembleForm : public ::testing::Test {
protected:
  // The program state goes back to its start first because AssembleSettings is shared by the tests
  // in this process. Jigs are made for both sides so that a test can open the form on either.
  void SetUp() override {
    platform::ResetProgramState();
    InstallJigToolForms();
    ASSERT_TRUE(ReadNewGeometryFile(car, false, TestCar("double_aarm_front.gem")));
    CalculateJigDoubleAA(car, 1);
    CalculateJigDoubleAA(car, 2);
  }
  // Builds a fresh form, hands it the car and the side, runs the script while the form is up and
  // returns once the script has closed it. The form stays in the member afterwards, so a test can
  // read Accepted, EditJigMode and GeometryRecord from it; the next call destroys it, and
  // references to the earlier form end there.
  TGeoEditJigAssembleForm& Show(int side, const std::function<void(TGeoEditJigAssembleForm&)>& script,
                                int width = 1100, int height = 760) {
    form = std::make_unique<TGeoEditJigAssembleForm>();
    form->GeometryRecord = car;
    form->EditNumber = 204;
    form->EditJigMode = 1;
    form->AssembleSide = side;
    form->PlotFont = plotFont;
    form->resize(width, height);
    // The script has to be in place before ShowModal, which does not come back until the dialog
    // closes, so a script ends by pressing Cancel or Accept. It also receives the constraint
    // dialog opened from within the form, and the cast tells the two apart.
    ScopedFormScript run([&](QDialog& shown) {
      if (auto* f = qobject_cast<TGeoEditJigAssembleForm*>(&shown)) script(*f);
      else if (constraintDialog) constraintDialog(shown);
    });
    platform::ShowModal(*form);
    return *form;
  }

  platform::ScopedScriptedMessages messages;
  TSuspensionGeometryRecord car;
  std::unique_ptr<TGeoEditJigAssembleForm> form;
  std::function<void(QDialog&)> constraintDialog;
  const platform::Font plotFont{"Courier New", 11};
};

TEST_F(JigAssembleForm, TheLeftSideUsesTheLeftJigsAndPointsEverywhere) {
  car.Have_RightFix = car.Have_RightUpper = car.Have_RightLower = false;  // only the left side can draw
  Show(2, [&](TGeoEditJigAssembleForm& f) {
    EXPECT_EQ(Text(f, "SideLabel"), "Left");
    EXPECT_EQ(Text(f, "Point1NameLabel"), "Point E Upper Ball Joint");
    EXPECT_EQ(Text(f, "Point1Line1Label"), "Original  " + VectorToText10(car.Points[105]));
    // With the right side's flags cleared, a box that read the wrong side would write that a
    // Have_Right flag is false, and one that missed the left jigs would write the Have_Left text.
    // Neither may appear in any box.
    for (int b = 0; b < kAssemblePlots; ++b) {
      SCOPED_TRACE(b);
      for (const char* part : {"Fix", "Upper", "Lower"}) {
        EXPECT_FALSE(Drew(f, static_cast<tAssemblePlot>(b), std::string("Have_Left") + part + " is false"));
        EXPECT_FALSE(Drew(f, static_cast<tAssemblePlot>(b), std::string("Have_Right") + part + " is false"));
      }
    }
    EXPECT_EQ(f.StartCamber(), AssembleSettings.AssembleCamber);
    Click(f, "CancelButton");
  });
  // The right side opened on the same car finds its jigs missing.
  Show(1, [&](TGeoEditJigAssembleForm& f) {
    EXPECT_EQ(Text(f, "SideLabel"), "Right");
    EXPECT_TRUE(Drew(f, kUprightOne, "Have_RightFix is false"));
    EXPECT_TRUE(Drew(f, kLowerTwo, "Have_RightLower is false"));
    // Nothing to assemble from: said once, and the form claims no solution.
    messages->log.clear();
    Click(f, "AssembleComputeButton");
    EXPECT_EQ(messages->log.size(), 1u);
    EXPECT_EQ(f.WorkJigMode(), 1);
    EXPECT_EQ(Text(f, "AssembleDataChangedLabel"), "false");
    Click(f, "CancelButton");
  });
}

TEST_F(JigAssembleForm, TheCamberBarAssemblesAtOnceAndTypedTargetsMoveTheBar) {
  for (const int side : {1, 2}) {
    SCOPED_TRACE(side);
    // Each side from the targets its own jigs load.
    platform::ResetProgramState();
    ASSERT_TRUE(ReadNewGeometryFile(car, false, TestCar("double_aarm_front.gem")));
    CalculateJigDoubleAA(car, side);
    Show(side, [&](TGeoEditJigAssembleForm& f) {
      f.AssembleUpperRadioGroup->SetItemIndex(1);
      // The camber at opening is the zero of the bar, which counts hundredths of a degree: 250
      // puts the target at start + 2.5, and the typed start - 1.234 below comes to -123.4, shown
      // as -123.
      const double start = f.StartCamber();
      f.CamberScrollBar->setValue(250);
      EXPECT_NEAR(AssembleSettings.AssembleCamber, start + 2.5, 1e-9);
      EXPECT_EQ(f.WorkJigMode(), 3);
      // The camber is taken from the hub points of the working record, not from the target, so
      // this shows that the corner itself was moved.
      EXPECT_NEAR(MeasuredCamber(f.WorkRecord(), side), start + 2.5, 1e-6);
      // The streamed part runs just when the check fails, so front is not called on an empty log.
      EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
      EXPECT_EQ(Text(f, "AssembleDataChangedLabel"), "True");
      EXPECT_EQ(Fill(*f.AssembleNeedPanel), QColor(Qt::yellow));

      Type(f, "AssembleCamberEdit", QString::fromStdString(RealToText10(start - 1.234)));
      EXPECT_EQ(f.CamberScrollBar->value(), -123);
      // Typing does not assemble as the bar does: the mode falls from 3 to 2 and the panel goes
      // from yellow to red, since the points no longer fit the target.
      EXPECT_EQ(f.WorkJigMode(), 2);
      EXPECT_EQ(Fill(*f.AssembleNeedPanel), QColor(Qt::red));
      // Beyond the bar's five degrees the target is kept and the bar rests at its end.
      Type(f, "AssembleCamberEdit", QString::fromStdString(RealToText10(start + 7.0)));
      testing_support::Leave(f, "AssembleCamberEdit");
      EXPECT_NEAR(AssembleSettings.AssembleCamber, start + 7.0, 1e-9);
      // Seven degrees would be 700 on a bar that ends at 500. The setting must not be pulled back
      // to the bar's value, or a typed target would be cut to start + 5.
      EXPECT_EQ(f.CamberScrollBar->value(), 500);
      // No number: red, nothing stored.
      Type(f, "AssembleCamberEdit", "x1");
      EXPECT_EQ(f.AssembleCamberEdit->Background(), QColor(Qt::red));
      EXPECT_NEAR(AssembleSettings.AssembleCamber, start + 7.0, 1e-9);
      Click(f, "CancelButton");
    });
    // The working record was assembled by the bar, yet after Cancel the record the form hands back
    // has the points it was given.
    EXPECT_FALSE(form->Accepted);
    EXPECT_TRUE(form->GeometryRecord.Points == car.Points);
  }
}

TEST_F(JigAssembleForm, SlideInnerMountsAsksTheConstraintAndItsCancelKeepsWhatWasThere) {
  // These values differ from the dialog's fresh start of kind 0 with zeros, so a Cancel that
  // stored the dialog's state would show. The fraction 0.25 is exact in binary, which lets the
  // checks compare with equality.
  SetAssembleUpperConstraint(2, 0.25, 0.0);
  int asked = 0;
  constraintDialog = [&](QDialog& d) {
    ++asked;
    EXPECT_EQ(d.objectName().toStdString(), "GeoEditJigDefineForm");
    Click(d, "CancelButton");
  };
  Show(1, [&](TGeoEditJigAssembleForm& f) {
    f.AssembleUpperRadioGroup->SetItemIndex(1);
    f.CamberScrollBar->setValue(100);
    const auto solved = f.WorkRecord().Points;
    // Choosing item 3 opens the constraint dialog inside this call and returns after its Cancel,
    // so the count can be read on the next line.
    f.AssembleUpperRadioGroup->SetItemIndex(3);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(AssembleSettings.AssembleUpperConstraint, 2);
    EXPECT_EQ(AssembleSettings.AssembleCamberShim, 0.25);
    EXPECT_EQ(AssembleSettings.AssembleCasterSlug, 0.0);
    // The dialog's closing leaves the form's work and options as they were.
    EXPECT_EQ(f.AssembleUpperRadioGroup->ItemIndex(), 3);
    // Cancel gives up the constraint values, not the choice of option: item 3 stays chosen, while
    // the points solved under item 1 and mode 3 are kept.
    EXPECT_EQ(AssembleSettings.AssembleUpperOption, 3);
    EXPECT_TRUE(f.WorkRecord().Points == solved);
    EXPECT_EQ(f.WorkJigMode(), 3);
    Click(f, "CancelButton");
  });
}

TEST_F(JigAssembleForm, AcceptHandsBackTheWorkingRecordAndJigMode) {
  Show(1, [&](TGeoEditJigAssembleForm& f) {
    f.AssembleUpperRadioGroup->SetItemIndex(1);
    f.CamberScrollBar->setValue(-100);
    Click(f, "AcceptButton");
  });
  EXPECT_TRUE(form->Accepted);
  // The mode went in as 1 and comes out as 3, the mode of a solved corner, and the record handed
  // back is the working one: -100 on the bar is one degree below the start.
  EXPECT_EQ(form->EditJigMode, 3);
  EXPECT_TRUE(form->GeometryRecord.GeometryChanged);
  EXPECT_NEAR(MeasuredCamber(form->GeometryRecord, 1), form->StartCamber() - 1.0, 1e-6);
}

TEST_F(JigAssembleForm, ThePlotBoxesFillThreeColumnsAndADoubleClickEnlargesAndRestores) {
  Show(
      1,
      [&](TGeoEditJigAssembleForm& f) {
        const auto at = [&](tAssemblePlot b) { return f.PlotBoxes[b]->geometry(); };
        // Three columns under the panels, each box as wide as the form gives it; the rows
        // move down where the panels above need more room for their texts.
        EXPECT_EQ(at(kUprightOne).x(), 8);
        // The columns start 288 apart, at 8, 296 and 584. A box 273 wide leaves 15 between
        // neighbours, and the third ends at 857 inside the 880 of the form.
        EXPECT_EQ(at(kUpperOne).x(), 296);
        EXPECT_EQ(at(kLowerTwo).x(), 584);
        EXPECT_EQ(at(kUprightOne).width(), 273);
        EXPECT_GE(at(kUprightOne).top(), 272);
        EXPECT_GT(at(kLowerTwo).top(), at(kUprightOne).bottom());
        EXPECT_EQ(f.PointPanels[0]->x(), 448);
        EXPECT_EQ(f.AssembleDoubleAAPanel->width(), 425);
        EXPECT_TRUE(f.AssembleDoubleAAPanel->rect().contains(f.AssemblePaintBox->geometry()));
        EXPECT_GT(f.AssemblePaintBox->width(), 0);
        EXPECT_FALSE(f.SliderPanel->isVisibleTo(&f));
        for (TPaintBox* box : f.PlotBoxes) EXPECT_TRUE(f.Client->rect().contains(box->geometry()));

        const auto doubleClick = [](QWidget* w) {
          QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
          QCoreApplication::sendEvent(w, &e);
        };
        doubleClick(f.PlotBoxes[kLowerTwo]);
        for (int b = 0; b < kAssemblePlots; ++b) EXPECT_EQ(f.PlotBoxes[b]->isVisibleTo(&f), b == kLowerTwo) << b;
        // The enlarged box is sized from the form: 880 - 43 gives 837 wide and 640 - 350 gives 290
        // high, twice the 145 it has in its column.
        EXPECT_EQ(at(kLowerTwo), QRect(8, 272, 880 - 43, 640 - 350));
        doubleClick(f.PlotBoxes[kLowerTwo]);
        for (TPaintBox* box : f.PlotBoxes) EXPECT_TRUE(box->isVisibleTo(&f));
        EXPECT_EQ(at(kLowerTwo), QRect(584, 432, 273, 145));
        Click(f, "CancelButton");
      },
      880, 640);
}

TEST_F(JigAssembleForm, ThePointPanelsFollowTheShowMode) {
  Show(1, [&](TGeoEditJigAssembleForm& f) {
    f.findChild<QAction*>("ShowPoints5")->trigger();
    EXPECT_EQ(Text(f, "Point1NameLabel"), "Point H Hub Center");
    EXPECT_FALSE(f.PointPanels[2]->isVisibleTo(&f));
    f.findChild<QAction*>("ShowPoints7")->trigger();
    EXPECT_TRUE(f.PointPanels[2]->isVisibleTo(&f));
    EXPECT_EQ(Text(f, "Point3NameLabel"), "Point   Data Pot");
    // The lower arm given: its inner mounts do not move when the corner is assembled.
    f.AssembleUpperRadioGroup->SetItemIndex(1);
    f.CamberScrollBar->setValue(150);
    f.findChild<QAction*>("ShowPoints2")->trigger();
    // NONE alone would also be read on a corner that was not assembled; the ball joint's
    // difference, checked next, shows that the solve took place.
    EXPECT_EQ(Text(f, "Point2Line3Label"), "Difference NONE");
    EXPECT_NE(Text(f, "Point1Line3Label"), "Difference NONE");  // the ball joint moved
    Click(f, "CancelButton");
  });
  messages->log.clear();
  // Mode 9 is one the function does not know: it reports that once and gives back panels without
  // names.
  const auto none = FrontPointPanels(car, car, 1, 9);
  ASSERT_EQ(messages->log.size(), 1u);
  EXPECT_EQ(messages->log.front().text.rfind("CurrentForm/part 1 9 undefined", 0), 0u);
  EXPECT_TRUE(none[0].Name.empty());
}

TEST_F(JigAssembleForm, TheMovementItemsTurnTheFirstUprightBoxIntoAMovementDrawing) {
  Show(2, [&](TGeoEditJigAssembleForm& f) {
    // The left side's tyre, and its scale.
    EXPECT_EQ(f.Movement().TireDiameter, car.Tire_Diameter_Unload);
    EXPECT_EQ(f.Movement().RimWidth, car.Rim_Width_Unload);
    EXPECT_EQ(f.Movement().UnitFactor, car.Metric_Units ? 25.0 : 1.0);
    EXPECT_FALSE(f.MultiplePanel->isVisibleTo(&f));
    // Checked before the movement is turned on, so that finding the text later is owed to the
    // movement drawing and not to the box's usual picture.
    EXPECT_FALSE(Drew(f, kUprightOne, "Lower Ball Joint"));
    for (TPaintBox* box : f.PlotBoxes) EXPECT_EQ(box->CanvasFont.size, 11);  // the opener's font
    const auto trigger = [&](const char* name) { f.findChild<QAction*>(name)->trigger(); };
    const auto checked = [&](const char* name) { return f.findChild<QAction*>(name)->isChecked(); };

    trigger("ViewMovement");
    EXPECT_TRUE(f.MovementShown());
    EXPECT_EQ(f.MovementKind(), tMovementView::Four);
    EXPECT_TRUE(f.MultiplePanel->isVisibleTo(&f));
    EXPECT_TRUE(Drew(f, kUprightOne, "Lower Ball Joint"));
    EXPECT_FALSE(Drew(f, kUprightTwo, "Lower Ball Joint"));  // the fixture's rear view stays

    trigger("ViewMovementRear");
    trigger("ViewMovementPlan");  // one view at a time
    EXPECT_EQ(f.MovementKind(), tMovementView::Plan);
    EXPECT_TRUE(checked("ViewMovementPlan") && checked("ViewMovement"));
    EXPECT_FALSE(checked("ViewMovementRear"));
    EXPECT_TRUE(Drew(f, kUprightOne, "Plan View movement"));
    // Triggering the view that is already chosen turns the movement drawing off altogether, and
    // the multiple's panel goes with it.
    trigger("ViewMovementPlan");
    EXPECT_FALSE(f.MovementShown());
    EXPECT_FALSE(Drew(f, kUprightOne, "Plan View movement"));
    EXPECT_FALSE(f.MultiplePanel->isVisibleTo(&f));

    trigger("ViewMovementSide");
    Type(f, "MultipleEdit", "250");
    testing_support::Leave(f, "MultipleEdit");
    EXPECT_EQ(f.Movement().MultiplePercent, 250.0);
    Type(f, "MultipleEdit", "big");
    EXPECT_EQ(f.MultipleEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(f.Movement().MultiplePercent, 250.0);
    EXPECT_TRUE(messages->log.empty());
    Click(f, "CancelButton");
  });
}

TEST_F(JigAssembleForm, ThePartPointsComeWithTheListingOfTheirJigInOneBox) {
  // Cleared before Show, so the form opens without this jig and ShowPoints3 has no listing to
  // give.
  car.Have_LeftUpper = false;
  Show(2, [&](TGeoEditJigAssembleForm& f) {
    const struct {
      const char* Item;
      const char* Head;  // none: the item only changes the panels
    } rows[] = {{"ShowPoints1", "GeoEditJigAssembleUnit  ShowUpright  Left\nBody Points True"},
                {"ShowPoints2", "GeoEditJigAssembleUnit  ShowLower  Left"},
                {"ShowPoints3", nullptr},  // the left upper jig is missing
                {"ShowPoints4", nullptr}};
    for (const auto& row : rows) {
      SCOPED_TRACE(row.Item);
      messages->log.clear();
      f.findChild<QAction*>(row.Item)->trigger();
      if (!row.Head) {
        EXPECT_TRUE(messages->log.empty());
        continue;
      }
      ASSERT_EQ(messages->log.size(), 1u);
      EXPECT_EQ(messages->log.front().text.rfind(row.Head, 0), 0u) << messages->log.front().text;
    }
    EXPECT_EQ(f.ShowMode(), 4);
    Click(f, "CancelButton");
  });
}

TEST_F(JigAssembleForm, DebugSaysTheViewFlagsAndTheLowerBoxes) {
  Show(
      1,
      [&](TGeoEditJigAssembleForm& f) {
        // Turning the coordinates on hides LowerOne, and LowerTwo takes the height of both boxes:
        // 2 x 145 = 290 at this size of form, with the width still 273.
        f.findChild<QAction*>("ViewCoords")->trigger();
        messages->log.clear();
        f.findChild<QAction*>("ViewDebug")->trigger();
        ASSERT_EQ(messages->log.size(), 3u);
        EXPECT_EQ(messages->log[0].text, platform::Lines({"View values", "ViewUpright True", "ViewUpper   True",
                                                          "ViewLower   True", "ViewCoords  True",
                                                          "ViewPicture False"}));
        const QWidget* hidden = f.PlotBoxes[kLowerOne];
        EXPECT_EQ(messages->log[1].text,
                  platform::Lines({"LowerOne PaintBox Visible False",
                                   "Bounds " + std::to_string(hidden->width()) + " " + std::to_string(hidden->height()),
                                   "LowerTwo PaintBox Visible True", "Bounds 273 290"}));
        EXPECT_EQ(messages->log[2].text,
                  platform::Lines({"AssembleDoubleAAPanel.Width 425", "AssemblePaintBox.Width is   129"}));
        Click(f, "CancelButton");
      },
      880, 640);
}

class JigAssembleCommand : public MainWindowTest {};

TEST_F(JigAssembleCommand, CancelAndTheCloseBoxChangeNothingAndAcceptIsOneUndoableEdit) {
  InstallJigToolForms();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  QAction* command = window->findChild<QAction*>("EditPartsJigAssembleBoth");
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->isEnabled());
  // g refers to the record the window works on and sees what the command does; before is a copy.
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const TSuspensionGeometryRecord before = g;
  for (const bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Cancel");
    ScopedFormScript script([&](QDialog& f) {
      // The cast is unchecked. It holds because the command opens the assemble form, and the count
      // of one dialog below shows that no other came.
      auto& front = static_cast<TGeoEditJigAssembleForm&>(f);
      EXPECT_EQ(Text(f, "SideLabel"), "Both");
      front.AssembleUpperRadioGroup->SetItemIndex(1);
      front.CamberScrollBar->setValue(120);
      if (closeBox)
        f.close();
      else
        Click(f, "CancelButton");
    });
    Run(*window, "EditPartsJigAssembleBoth");
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_TRUE(g.Points == before.Points);
    EXPECT_FALSE(g.GeometryChanged);
    EXPECT_FALSE(g.Have_RightFix);  // the jigs were for this assembly only
    EXPECT_EQ(MainWindowState.EditNumber, 0);
  }
  {
    ScopedFormScript script([&](QDialog& f) {
      auto& front = static_cast<TGeoEditJigAssembleForm&>(f);
      front.AssembleUpperRadioGroup->SetItemIndex(1);
      front.CamberScrollBar->setValue(120);
      Click(f, "AcceptButton");
    });
    Run(*window, "EditPartsJigAssembleBoth");
  }
  EXPECT_FALSE(g.Points == before.Points);
  EXPECT_TRUE(g.GeometryChanged);
  EXPECT_EQ(MainWindowState.EditNumber, 0);
  RestoreUndoPoints(1, -1, *window);
  TSuspensionGeometryRecord& undone = MainWindowState.GeoFile(1).Geometry();
  // The file's copy holds the hub points as the file gives them, to its three decimals.
  for (std::size_t n = 0; n < before.Points.size(); ++n) {
    const tGeoPoint &a = undone.Points[n], &b = before.Points[n];
    // The distance is compared, not the values, with room for what rounding to three decimals can
    // do: at most 0.0005 in each coordinate, about 0.00087 over the three.
    EXPECT_LT(std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z), 1e-3) << n;
  }
  EXPECT_FALSE(undone.GeometryChanged);
}

std::string Sample(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/../../samples/" + name; }

// The texts the main window's picture writes as it paints now.
std::vector<std::string> MainPictureTexts(TMainForm& window) {
  // The handler is called directly with a canvas of the box's own size, so the texts are those of
  // the state at this moment, without waiting for a repaint.
  platform::RecordingCanvas canvas(window.PaintBox1->width(), window.PaintBox1->height());
  window.PaintBox1->OnPaint(canvas);
  return canvas.Texts();
}

TEST_F(JigAssembleCommand, EveryEndOfTheAssemblyGivesBackTheKeyboardPositionWithoutAWord) {
  InstallJigToolForms();
  for (const char* car : {"PushDemo.gem", "CoilDemo.gem"}) {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", Sample(car));
    Type(*window, "RideEdit", "1");
    Type(*window, "RollEdit", "2");
    Click(*window, "ComputeButton");
    const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
    // Stops here if the ride was not taken, as the checks after the assembly would then prove
    // nothing about giving it back.
    ASSERT_EQ(g.Current_Ride, 1.0);
    // The three ends run in one window, so each starts from the position the one before it gave
    // back. Accept comes last because it is the one that changes the car.
    for (const char* end : {"CancelButton", "close box", "AcceptButton"}) {
      SCOPED_TRACE(std::string(car) + ", " + end);
      messages->log.clear();
      // The script runs while the dialog is open, so the main window is painted here in the middle
      // of the assembly.
      ScopedFormScript script([&](QDialog& f) {
        // Behind the dialog the window goes on showing the car, not a jig it cannot draw.
        for (const std::string& text : MainPictureTexts(*window))
          EXPECT_EQ(text.find("Unknown EditNumber"), std::string::npos) << text;
        if (std::string(end) == "close box")
          f.close();
        else
          Click(f, end);
      });
      Run(*window, "EditPartsJigAssembleBoth");
      ASSERT_EQ(script.Shown().size(), 1u);
      EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
      // The position is held twice, in the window's compute state and in the car's record, and
      // both must read ride 1 and roll 2 again.
      EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
      EXPECT_EQ(MainWindowState.Compute.Ride, 1.0);
      EXPECT_EQ(MainWindowState.Compute.Roll, 2.0);
      EXPECT_EQ(g.Current_Ride, 1.0);
      EXPECT_EQ(g.Current_Roll, 2.0);
      EXPECT_EQ(MainWindowState.EditNumber, 0);
    }
  }
}

}  // namespace
