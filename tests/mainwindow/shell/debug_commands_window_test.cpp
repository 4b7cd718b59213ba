// The Utility menu's looks into the running program, driven from the menu: the geometry
// debug form on file 1's solved model (its lists, a part and a value chosen, its layout)
// and the memory usage listing of the open files and the path.

#include <QAction>
#include <algorithm>
#include <QListWidget>
#include <gmock/gmock.h>

#include "body/vehicle_assembly.h"
#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/shell/forms/geometry_debug_form.h"
#include "mainwindow/state/main_window_state.h"
#include "suspension/solver_model.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Splits the memo at its line breaks so that it can be compared with a vector of lines. Empty
// lines are kept, and an empty memo gives one empty string, not an empty vector. The loop runs
// over the list that split returns, which holds its own strings and lives until the loop ends.
std::vector<std::string> Lines(const QPlainTextEdit& memo) {
  std::vector<std::string> lines;
  for (const QString& line : memo.toPlainText().split('\n')) lines.push_back(line.toStdString());
  return lines;
}

// The panels and the general memo lie inside the form and apart from each other.
void ExpectLaidOut(const TGeometryDebugForm& form, const char* when) {
  // A widget's geometry is relative to its parent, so these comparisons mean something only while
  // the panels, the memo and the button are all placed directly in Client.
  const QRect client = form.Client->rect();
  const QRect parts = form.PartsPanel->geometry(), values = form.ValuesPanel->geometry(),
              general = form.GeneralMemo->geometry();
  for (const QRect& r : {parts, values, general}) {
    EXPECT_TRUE(client.contains(r)) << when;
    // A panel squeezed to no height could pass the overlap checks below without showing anything.
    // The text passed as when names the stage of the test in a failure message.
    EXPECT_GT(r.height(), 0) << when;
  }
  EXPECT_FALSE(parts.intersects(values)) << when;
  EXPECT_FALSE(parts.intersects(general)) << when;
  EXPECT_FALSE(values.intersects(general)) << when;
  EXPECT_FALSE(values.intersects(form.DoneButton->geometry())) << when;
}

}  // namespace

TEST_F(MainWindowTest, TheDebugFormListsFileOnesSolvedPartsAndValues) {
  auto window = StartWindow();
  // Drops whatever the start of the window logged, because the next check demands exactly one
  // message.
  messages->log.clear();
  // With no file open the command must answer with a message and return without a form; no form
  // script is installed yet to close one.
  Run(*window, "UtilityGeometryDebug");
  EXPECT_THAT(messages->Messages(), ElementsAre("Must open a Geometry file before debugging."));

  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const t3Dbody& vehicle = *MainWindowState.GeoFile(1).Geometry().Model->pVehicle;
  std::vector<std::string> firstPart;
  // The expected lines of part 0 are taken straight from the moving vehicle of the solved model,
  // the same source the form should use. They are filled before the form opens, and the vector is
  // declared before the script that refers to it, so it outlives the script.
  vehicle.ListPart(0, firstPart);
  messages->log.clear();
  // The script must be in place before the command runs, since the command opens the form and the
  // steps below are carried out while it is up. The cast to a reference throws if some other
  // dialog appears, so a wrong form cannot pass unnoticed.
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeometryDebugForm&>(dialog);
    // A fixed size makes the layout checks independent of the size the form opens with.
    form.resize(900, 700);
    EXPECT_EQ(form.View(), 0);
    EXPECT_EQ(form.Layout(), 2);
    EXPECT_GT(form.PartsComboBox->count(), 5);
    EXPECT_GT(form.ValuesComboBox->count(), 0);
    EXPECT_FALSE(form.PartsMemo->toPlainText().isEmpty());
    // Visibility is asked relative to the form, so the answer depends on the button and the panels
    // around it, not on whether the form itself is on the screen. The button belongs to the view
    // of a part and must be hidden in the lists.
    EXPECT_FALSE(form.View3dButton->isVisibleTo(&form));
    ExpectLaidOut(form, "lists");

    form.ListVehicle(true);  // the static vehicle listed; a chosen part is the moving one's
    // Choosing a part switches the form from view 0 to view 1 and refills the general memo,
    // replacing the static listing just made.
    form.PartsComboBox->setCurrentIndex(0);
    EXPECT_EQ(form.View(), 1);
    EXPECT_EQ(Lines(*form.GeneralMemo), firstPart);
    EXPECT_TRUE(form.View3dButton->isVisibleTo(&form));
    ExpectLaidOut(form, "a part");

    form.ValuesComboBox->setCurrentIndex(0);
    EXPECT_EQ(form.View(), 2);
    EXPECT_FALSE(form.GeneralMemo->toPlainText().isEmpty());
    // The form opened in layout 2, which the checks above have covered, so these two are the ones
    // still to try. They run with a value chosen, in view 2.
    for (int layout : {1, 3}) {
      form.SetLayout(layout);
      ExpectLaidOut(form, "another layout");
    }
    // Closes the form so that the command which opened it can return to the test.
    testing_support::Click(form, "DoneButton");
  });
  Run(*window, "UtilityGeometryDebug");
  // One dialog in all: choosing parts, values and layouts must not have opened another.
  EXPECT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(MainWindowState.DisplaySuspTrace, 36);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(MainWindowTest, TheMemoryUsageCheckListsThePathAndEachOpenFile) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // The path is set up directly in the window state, without reading a file. The item number -1
  // must appear in the listing just as it is stored, and the single note is counted as one line.
  auto& st = MainWindowState;
  st.Path.Data.FileName = "empty.pth";
  st.Path.Data.NumberPath = -1;
  st.Path.Notes = {"one note"};
  st.PathOpen = true;
  Run(*window, "UtilitySizeCheck");
  auto* list = qobject_cast<QListWidget*>(window->ControlWidget("ListBox1"));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  // Stops the test before the first line is read from a list that was not filled.
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Tarvix3 Size Check:");
  EXPECT_THAT(lines, Contains("Path filename is empty.pth with -1 items."));
  EXPECT_THAT(lines, Contains("     NotesPath has 1 lines."));
  EXPECT_THAT(lines, Contains("There are 1 suspension files loaded."));
  EXPECT_THAT(lines, Contains("File 1 is " + TestCar("double_aarm_front.gem")));
  // The listing is expected to print this figure unchanged, so the test reads it from the same
  // results array and does not fix a number that the solver could alter.
  const long long stored = st.GeoFile(1).Geometry().tResults->GetNumberPoints();
  EXPECT_THAT(lines, Contains("tResults/ZEP  has " + std::to_string(stored) + " items."));
  // Only the open file may have a line of this kind; the places for further files must not be
  // listed.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("File "); }), 1);
}
