// The tools' windows driven as a user drives them: Transform Points shows the stored and
// the carried points of a side, a typed point waits for Compute (a text that does not
// read turns red and changes nothing), the side switch reloads the stored points, and a
// car without a solved position is said once with no dynamic values; Vicinity Check
// walks into a folder, selects its files, processes them and keeps the folder chosen.

#include <QLabel>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/formatting.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "mainwindow/tools/forms/transform_points_form.h"
#include "mainwindow/tools/forms/vicinity_form.h"
#include "mainwindow/tools/tools_state.h"
#include "tests/mainwindow/tools/tools_fixture.h"
#include "tests/support/form_driver.h"

using ::testing::ElementsAre;
using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;
using testing_support::WriteWholeFile;
using tools_testing::ToolsTest;

namespace {

std::string Text(QObject& form, const char* label) { return Child<QLabel>(form, label).text().toStdString(); }
std::string EditText(QObject& form, const char* edit) { return Child<QLineEdit>(form, edit).text().toStdString(); }
// Delivers the key straight to the widget and returns once it is handled, so neither keyboard
// focus nor a running event loop is needed. The event stays owned by this function, which is why
// it can live on the stack.
void PressKey(QWidget& widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}
bool Red(const QColor& colour) { return colour == QColor(Qt::red); }
// The panel is red while a typed point has not yet been carried by Compute.
bool NeedPanelRed(QObject& form) { return Red(Child<QFrame>(form, "NeedPanel").palette().color(QPalette::Window)); }

// The record is a copy taken before the form opens, so the last check can compare the current car
// with it. The script body runs while ShowModal is showing the form; the expected values come from
// calling the same transform functions directly.
TEST_F(ToolsTest, TransformPointsShowsTypedPointsCarriedOnlyAfterCompute) {
  OpenAndSolve("double_aarm_front.gem", 1.0, 0.0, 0.0);
  const TSuspensionGeometryRecord record = Current();
  const tTransformedPoints right = TransformCarrierPoints(record, true, TransformStaticPoints(record, true));
  ASSERT_TRUE(right.Solved);
  TGeoTransformPointsForm form(record);
  ScopedFormScript script([&](QDialog&) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Transform points for " + record.Suspension_File_Name);
    // P3 is the lower ball joint, where the solver put it.
    EXPECT_EQ(EditText(form, "Yaxis3Edit"), RealToText10(record.Points[2].Y));
    // The third slot is the one whose carried point the solver also stores, so the label can be
    // checked against the solver's own result.
    EXPECT_EQ(Text(form, "Zaxis3Label"), RealToText10(record.CurrentPoints[2].Z));
    EXPECT_FALSE(NeedPanelRed(form));

    // The unreadable text turns the edit red but leaves the first slot at its stored value,
    // record.Points[10].X. As no point changed, nothing waits for Compute and the panel keeps its
    // colour.
    Type(form, "Xaxis1Edit", "12,5x");
    EXPECT_TRUE(Red(Child<TNumberEdit>(form, "Xaxis1Edit").Background()));
    EXPECT_EQ(form.Points()[0].X, record.Points[10].X);
    EXPECT_FALSE(NeedPanelRed(form));
    Type(form, "Xaxis1Edit", "2.5");
    EXPECT_FALSE(Red(Child<TNumberEdit>(form, "Xaxis1Edit").Background()));
    EXPECT_TRUE(NeedPanelRed(form));
    EXPECT_EQ(Text(form, "Xaxis1Label"), RealToText10(right.Dynamic[0].X)) << "nothing carried before Compute";
    Click(form, "ComputeButton");
    EXPECT_FALSE(NeedPanelRed(form));
    // The expected result starts from the stored points with only the first X replaced by 2.5. Z
    // is compared as well as X, since a carrier that has turned can pass a change in X on to the
    // other co-ordinates.
    tTransformPoints typed = TransformStaticPoints(record, true);
    typed[0].X = 2.5;
    const tTransformedPoints carried = TransformCarrierPoints(record, true, typed);
    EXPECT_EQ(Text(form, "Xaxis1Label"), RealToText10(carried.Dynamic[0].X));
    EXPECT_EQ(Text(form, "Zaxis1Label"), RealToText10(carried.Dynamic[0].Z));

    // The left side shows its stored points in the car's co-ordinates; back on the right
    // the typed value is gone.
    Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(1);
    // A left point is stored 100 places after its right partner, so slot one moves from 10 to 110.
    // Its static Y is shown with the sign reversed, while the solved Y of point 102 below is shown
    // as stored.
    EXPECT_EQ(EditText(form, "Yaxis1Edit"), RealToText10(-record.Points[110].Y));
    EXPECT_EQ(Text(form, "Yaxis3Label"), RealToText10(record.CurrentPoints[102].Y));
    Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(0);
    EXPECT_EQ(EditText(form, "Xaxis1Edit"), RealToText10(record.Points[10].X));
    EXPECT_EQ(Text(form, "Xaxis1Label"), RealToText10(right.Dynamic[0].X));
  });
  platform::ShowModal(form);
  EXPECT_THAT(messages->log, ::testing::IsEmpty());
  EXPECT_EQ(Current().Points, record.Points) << "the tool hands nothing back";
}

// Dropping the model from a copy leaves the open car solved. Opening the form, pressing Compute
// and switching sides must together give one message, not one for each attempt.
TEST_F(ToolsTest, TransformPointsWithoutASolvedPositionSaysSoOnceAndShowsNoDynamicValues) {
  OpenAndSolve("double_aarm_front.gem", 0.0, 0.0, 0.0);
  TSuspensionGeometryRecord record = Current();
  record.Model.reset();
  TGeoTransformPointsForm form(record);
  ScopedFormScript script([&](QDialog&) {
    Click(form, "ComputeButton");
    Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(1);
    EXPECT_EQ(Text(form, "Xaxis1Label"), "");
    // The stored points are still shown without a solution: slot five on the left is point 108,
    // and its Z needs no change of sign.
    EXPECT_EQ(EditText(form, "Zaxis5Edit"), RealToText10(record.Points[108].Z));
  });
  platform::ShowModal(form);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

// Both files hold only point 2, with X 1.0 and 3.0 and the same Y and Z; the -1 line ends their
// point section. The folder set at the start holds just the cars folder, so selecting there finds
// no files until the test walks down.
TEST_F(ToolsTest, VicinityCheckWalksIntoAFolderAndReportsItsCars) {
  const std::filesystem::path cars = folder.Path() / "cars";
  std::filesystem::create_directory(cars);
  for (const auto& [name, x] : {std::pair{"one.gem", "1.0"}, std::pair{"two.gem", "3.0"}})
    WriteWholeFile((cars / name).string(), std::string("VEMO_POINT1\n    2  ") + x + "  20.0  5.0\n   -1 0 0 0\n");
  ToolsState.VicinityFolder = folder.Path().string() + "/";
  TVicinityForm form;
  ScopedFormScript script([&](QDialog&) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Vicinity Check");
    EXPECT_EQ(form.DirectoryLabel->text().toStdString(), folder.Path().string());
    // Nothing is selected yet, so this press gives the one message checked after the form closes.
    // The empty selection that follows adds no message of its own.
    Click(form, "ProcessButton");
    EXPECT_EQ(form.ResultsListBox->count(), 0);
    Click(form, "SelectFilesButton");
    EXPECT_EQ(form.CountLabel->text().toStdString(), "Selected 0 files.");
    // Enter on ".." goes up, Enter on "cars" back down; a double click opens and selects.
    form.DirListBox->setCurrentRow(0);
    PressKey(*form.DirListBox, Qt::Key_Return);
    EXPECT_EQ(form.Folder(), folder.Path().parent_path().string());
    const auto down = form.DirListBox->findItems(QString::fromStdString(folder.Path().filename().string()), Qt::MatchExactly);
    // The folder's name must match one entry exactly, since its parent may hold other folders. A
    // failure here leaves only the script; the test body goes on after ShowModal.
    ASSERT_EQ(down.size(), 1);
    form.DirListBox->setCurrentItem(down[0]);
    // Return went up and Enter, the keypad's key, comes back down, so both keys are covered.
    PressKey(*form.DirListBox, Qt::Key_Enter);
    EXPECT_EQ(form.Folder(), folder.Path().string());
    EXPECT_EQ(form.CountLabel->text().toStdString(), "Selected 0 files.");
    const auto found = form.DirListBox->findItems("cars", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // Emitting the signal stands in for the mouse. Unlike the key, the double click also selects
    // the files, so the count becomes 2 without pressing the select button.
    emit form.DirListBox->itemDoubleClicked(found[0]);
    EXPECT_EQ(form.Folder(), cars.string());
    EXPECT_EQ(form.CountLabel->text().toStdString(), "Selected 2 files.");
    Click(form, "ProcessButton");
    EXPECT_EQ(form.ProcessLabel->text().toStdString(), "Processed 2 files.");
    ASSERT_GT(form.ResultsListBox->count(), 0);
    // The mean X is (1.0 + 3.0) / 2 = 2.0; Y and Z are equal in both files and stay 20.0 and 5.0.
    EXPECT_EQ(form.ResultsListBox->item(0)->text().toStdString(),
              "Point 2" + RealToText10(2.0) + " " + RealToText10(20.0) + " " + RealToText10(5.0) + "   2 points");
  });
  platform::ShowModal(form);
  EXPECT_THAT(messages->Messages(), ElementsAre("FilesListBox has no entries."));
  // The folder reached last outlives the form, in the state from which the tool takes its next
  // starting folder.
  EXPECT_EQ(ToolsState.VicinityFolder, cars.string());
}

}  // namespace
