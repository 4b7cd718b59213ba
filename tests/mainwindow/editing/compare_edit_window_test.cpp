// The compare-edit dialog, driven offscreen: opened by a double click on a row of the
// edit panel, a coordinate typed and accepted, then Undo putting the point back bit for
// bit; and the dialog's own moves, imports and undo panels.

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/forms/compare_edit_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

constexpr int kUpperBallJoint = 5;

void DoubleClick(QWidget& widget) {
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &click);
}

QString Text(QDialog& form, const char* name) { return testing_support::Child<QLineEdit>(form, name).text(); }

TEST_F(MainWindowTest, CompareEditAcceptsATypedCoordinateAndItsUndoPutsThePointBack) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "FilesEditOneMenu");
  qobject_cast<QPushButton*>(window->EditPanelControl("SuspensionButton"))->click();
  ASSERT_EQ(MainWindowState.EditNumber, 1);
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const tPointTable before = g.Points;
  const double shownZ = g.Points[0].Z + before[kUpperBallJoint].Z;
  auto* box = qobject_cast<QLineEdit*>(window->EditPanelControl("Var5ZEdit"));
  ASSERT_NE(box, nullptr);

  {
    ScopedFormScript script([&](QDialog& form) {
      EXPECT_EQ(form.windowTitle().toStdString().rfind("Edit point number 5 ", 0), 0u);
      EXPECT_EQ(Text(form, "ZaxisEdit").toStdString(), BoxText(shownZ));
      // Nothing changed since the panel was built: no difference and nothing to undo.
      EXPECT_EQ(testing_support::Child<QLabel>(form, "UndoPageXDiffLabel").text(), "no differences");
      EXPECT_FALSE(testing_support::Child<QPushButton>(form, "UndoPageButton").isEnabled());
      Type(form, "ZaxisEdit", "14.25");
      EXPECT_TRUE(testing_support::Child<QPushButton>(form, "UndoPageButton").isEnabled());
      Click(form, "DoneButton");
    });
    DoubleClick(*box);
    EXPECT_EQ(script.Shown(), std::vector<std::string>{"CompEditForm"});
  }
  EXPECT_DOUBLE_EQ(g.Points[0].Z + g.Points[kUpperBallJoint].Z, 14.25);
  EXPECT_EQ(g.Points[LeftTwin(kUpperBallJoint)].Z, g.Points[kUpperBallJoint].Z);
  EXPECT_EQ(box->text().toStdString(), BoxText(14.25));
  EXPECT_TRUE(g.GeometryChanged);

  {
    ScopedFormScript script([&](QDialog& form) {
      EXPECT_EQ(Text(form, "ZaxisEdit").toStdString(), BoxText(14.25));
      Click(form, "UndoPageButton");
    });
    DoubleClick(*box);
  }
  EXPECT_EQ(g.Points, before);
  EXPECT_EQ(box->text().toStdString(), BoxText(shownZ));
  EXPECT_TRUE(messages->log.empty());
}

class CompareEditFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    MainWindowState.nGeoFeature = 1;
    EditPanelState.UndoPointsEdit.File = EditPanelState.UndoPointsFile.File = 1;
    form.PointNumber = 2;
    form.Point = {1.0, 2.0, 3.0};
    form.Origin = {10.0, 0.0, 0.0};
    EditPanelState.UndoPointsEdit.Record.Points[2] = form.Point;
    EditPanelState.UndoPointsFile.Record.Points[2] = form.Point;
  }
  ~CompareEditFormTest() override { MainWindowState.nGeoFeature = 0; }

  TCompEditForm form;
  platform::ScopedScriptedMessages messages;
};

TEST_F(CompareEditFormTest, ImportTakesThreeValuesSeparatedByBlanks) {
  const struct {
    const char* text;
    const char* x;
    const char* z;
    bool read;
  } cases[] = {
      {" 12 2.5 -1", "12", "-1", true},
      {"12 2.5 -1 7", "12", "-1 7", false},  // the rest goes to Z, which does not read
  };
  for (const auto& c : cases) {
    ScopedFormScript script([&](QDialog& shown) {
      EXPECT_EQ(Text(shown, "XaxisEdit"), "  11.000");  // stored plus origin
      Type(shown, "ImportEdit", c.text);
      Click(shown, "ImportButton");
      EXPECT_EQ(Text(shown, "XaxisEdit"), c.x);
      EXPECT_EQ(Text(shown, "ZaxisEdit"), c.z);
      Click(shown, "DoneButton");
      EXPECT_EQ(shown.isVisible(), !c.read) << "Done waits while a box is red";
    });
    form.Point = {1.0, 2.0, 3.0};
    platform::ShowModal(form);
    EXPECT_EQ(form.Result, 0) << c.text;
    EXPECT_EQ(form.Point.X, 2.0) << c.text;  // 12 less the origin
    EXPECT_EQ(form.Point.Z, c.read ? -1.0 : 3.0) << c.text;
  }
  messages->log.clear();
  ScopedFormScript script([&](QDialog& shown) {
    Type(shown, "ImportEdit", "12 2.5");
    Click(shown, "ImportButton");
    Click(shown, "DoneButton");
  });
  platform::ShowModal(form);
  EXPECT_EQ(form.Result, -1);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"The Import function is intended for three values"});
}

TEST_F(CompareEditFormTest, MoveAddsTheOffsetsThatAreNotZero) {
  ScopedFormScript script([&](QDialog& shown) {
    Type(shown, "MoveZEdit", "0.00005");
    Click(shown, "MoveButton");
    EXPECT_EQ(messages->Messages().size(), 1u);
    Type(shown, "MoveXEdit", "1 1/2");
    Click(shown, "MoveButton");
    EXPECT_EQ(Text(shown, "XaxisEdit").toStdString(), BoxText(12.5));
    Click(shown, "DoneButton");
  });
  platform::ShowModal(form);
  EXPECT_EQ(form.Result, 0);
  EXPECT_EQ(form.Point.X, 2.5);
  EXPECT_EQ(form.Point.Z, 3.0);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"At leasr one of the Move values must be other than zero"});
}

TEST_F(CompareEditFormTest, UndoAllIsOfferedOnlyWhenTheCopyBeforeEditingDiffers) {
  for (const bool differs : {false, true}) {
    EditPanelState.UndoPointsFile.Record.Points[2].Y = differs ? 5.0 : 2.0;
    ScopedFormScript script([&](QDialog& shown) {
      EXPECT_EQ(testing_support::Child<QWidget>(shown, "UndoEditPanel").isVisible(), differs);
      if (differs) {
        EXPECT_TRUE(testing_support::Child<QPushButton>(shown, "UndoEditButton").isEnabled());
        Click(shown, "UndoEditButton");
      } else {
        Click(shown, "CancelButton");
      }
    });
    platform::ShowModal(form);
    EXPECT_EQ(form.Result, differs ? 2 : -1);
  }
}

}  // namespace
