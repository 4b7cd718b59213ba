// The main window's own kinds of edit in every order of two, and its editing dialogs
// closed by their close box or cancelled after each of their buttons, as the shared
// tables of tests/mainwindow/support/edits_in_sequence.h check them.

#include <QApplication>
#include <QMouseEvent>

#include "tests/mainwindow/support/edits_in_sequence.h"

using namespace testing_support;

namespace {

void DoubleClick(QWidget& widget) {
  QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &click);
}

}  // namespace

TEST_F(EditsInSequenceTest, EveryPairOfEditsUndoesOnlyThePanelsOwnMarksByTheBytesAndSavesWhole) {
  ExpectEditsInSequenceKeepTheirWord(MainWindowEditKinds());
}

TEST_F(EditsInSequenceTest, TheEditingDialogsLeaveNoTraceClosedOrCancelledAfterAnyButton) {
  const auto command = [](const char* name) { return [name](TMainForm& w) { w.Command(name)->trigger(); }; };
  ExpectDialogsLeaveNoTrace({
      {"move points", "GeoMovePointsForm", command("BuildMovePoints")},
      {"swap fore-aft", "GeoSwapForeAftForm", command("BuildSwapForeAftMenu")},
      {"new fixture", "GeoSolveFixForm", command("BuildNewFixture"), {}, "DoneButton"},
      {"rotation point", "RotationPointForm", command("ComputeRotationPointMenu")},
      {"two-point part", "GeoEdit2pointsForm", command("EditPartsSpringBothMenu")},
      {"3-D view definition", "GeoDefineViewForm", command("View3dDefineMenu")},
      {"compare edit", "CompEditForm",
       [](TMainForm& w) {
         OpenEditPanel(w);
         DoubleClick(*w.EditPanelControl("Var5ZEdit"));
       }},
  });
}
