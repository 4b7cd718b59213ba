// Every text of the main window and its forms that is laid out in columns draws in a
// font whose letters advance alike, whatever monospaced family the machine has.

#include <QDialog>
#include <functional>
#include <memory>

#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/compute/forms/force_control_form.h"
#include "mainwindow/controls/forms/geo2_value_form.h"
#include "mainwindow/controls/forms/geo_show_ini_form.h"
#include "mainwindow/editing/forms/move_points_form.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/fixed_pitch_check.h"

using testing_support::DrawsInFixedPitch;
using testing_support::MainWindowTest;
using testing_support::TestCar;

// The first test opens a car in a started window and checks several of its widgets; the second
// builds each dialog directly, without StartWindow, and checks one control in each. Both find
// widgets by object name at any depth, so a renamed widget fails here.
TEST_F(MainWindowTest, ListingsNotesAndEditRowsLineUpInColumns) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  for (const char* name : {"NotesMemo", "PackageMemo", "ListBox1", "TableMemo", "Var1Label", "Check1Label"}) {
    auto* text = window->findChild<QWidget*>(name);
    // A null here ends the whole test before the dereference below, leaving later names unchecked,
    // while a wrong font only records a failure and the loop goes on.
    ASSERT_NE(text, nullptr) << name;
    EXPECT_TRUE(DrawsInFixedPitch(*text)) << name;
  }
}

TEST_F(MainWindowTest, PreviewsTheIniViewerAndTheListingFormsLineUpInColumns) {
  struct tColumnText {
    // Holding a factory instead of a form means each dialog is built only when its row is reached.
    std::function<std::unique_ptr<QDialog>()> make;
    const char* control;
  };
  const tColumnText kTexts[] = {
      {[] { return std::make_unique<TGeoPreviewForm>(); }, "PreviewListBox"},
      {[] { return std::make_unique<TVemoPreviewForm>(); }, "PreviewListBox"},
      {[] { return std::make_unique<TGeoShowIniForm>(); }, "Memo1"},
      {[] { return std::make_unique<TGeoMovePointsForm>(); }, "Memo1"},
      {[] { return std::make_unique<TForceControlForm>(); }, "Memo1"},
      {[] { return std::make_unique<TGeo2valueForm>(); }, "Memo1"},
  };
  for (const auto& text : kTexts) {
    // The form lives for one turn of the loop and owns the control found in it, so that pointer
    // must not outlast the turn.
    const auto form = text.make();
    auto* control = form->findChild<QWidget*>(text.control);
    ASSERT_NE(control, nullptr) << form->objectName().toStdString() << "." << text.control;
    EXPECT_TRUE(DrawsInFixedPitch(*control)) << form->objectName().toStdString();
  }
}
