// The Parts menu in the offscreen main window: the first group follows the kind of the
// current car, a part item opens the part in the edit panel, the printout of the parts
// goes to the print dialog, special editing opens its window and then asks its question,
// the items whose windows are not built stay disabled and say why, and the 3-D view's
// turning bars move the main view.

#include <QAction>
#include <QScrollBar>
#include <gmock/gmock.h>

#include "core/forms/print_text_form.h"
#include "geometry/geometry_record.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/parts_menu/parts_menu_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/tools/forms/geo_edit_form.h"
#include "views/printout_geometry.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

class PartsMenuWindowTest : public MainWindowTest {
protected:
  ~PartsMenuWindowTest() override { PartsMenuState.Reset(); }
  std::unique_ptr<TMainForm> OpenCar(const char* car) {
    auto window = StartWindow();
    if (car) RunWithFile(*window, "FilesOpenMenu", TestCar(car));
    messages->log.clear();
    return window;
  }
  static bool Enabled(TMainForm& window, const char* item) { return window.Command(item)->isEnabled(); }
};

TEST_F(PartsMenuWindowTest, OnAStrutCarTheArmItemsAreOffAndTheStrutItemsOn) {
  auto window = OpenCar("macpherson_front.gem");
  window->PrepareMenus();
  for (const char* item : {"EditPartsAALower", "EditPartsAAUpper"}) EXPECT_FALSE(Enabled(*window, item)) << item;
  for (const char* item : {"EditPartsMacLower", "EditPartsMacUpper", "EditPartsWheelbase", "EditPartsSpring"})
    EXPECT_TRUE(Enabled(*window, item)) << item;
  Run(*window, "EditPartsMacUpper");
  EXPECT_EQ(MainWindowState.EditNumber, 110);
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(PartsMenuWindowTest, ThePartsPrintoutGoesToThePrintDialog) {
  InstallPrintoutHooks();  // as the program does at start
  auto window = OpenCar("double_aarm_front.gem");
  ScopedFormScript script([](QDialog& dialog) { EXPECT_NE(dynamic_cast<TPrintText*>(&dialog), nullptr); });
  Run(*window, "FilesFancyPrintParts");
  InstallPrintoutHook({});
  EXPECT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(MainWindowState.GeoFile(1).Geometry().Have_RightLower);
  EXPECT_THAT(messages->Messages(), testing::ElementsAre());
}

TEST_F(PartsMenuWindowTest, SpecialEditingShowsItsWindowOnTheCarThenAsksAndLeavesTheCar) {
  auto window = OpenCar("double_aarm_front.gem");
  const tPointTable before = MainWindowState.GeoFile(1).Geometry().Points;
  std::string caption;
  ScopedFormScript script([&](QDialog& dialog) {
    auto* form = dynamic_cast<TGeoEditForm*>(&dialog);
    ASSERT_NE(form, nullptr);
    caption = form->FileName;
  });
  messages->answers = {platform::Answer::Yes};
  Run(*window, "FilesExtraEdit");
  EXPECT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(caption, MainWindowState.GeoFile(1).Geometry().Suspension_File_Name);
  EXPECT_THAT(messages->Questions(), testing::ElementsAre("Do you want the special 3d-Edit format?"));
  EXPECT_TRUE(PartsMenuState.Special3dEditFormat);
  EXPECT_EQ(MainWindowState.GeoFile(1).Geometry().Points, before);
}

TEST_F(PartsMenuWindowTest, TheJigPreviewsListTheirKindOfFile) {
  auto window = OpenCar("double_aarm_front.gem");
  std::vector<std::string> kinds;
  ScopedFormScript script([&](QDialog& dialog) {
    auto* preview = dynamic_cast<TVemoPreviewForm*>(&dialog);
    ASSERT_NE(preview, nullptr);
    kinds.push_back(preview->PreviewKind);
  });
  Run(*window, "EditPartsJigPreviewUprights");
  Run(*window, "EditPartsJigPreviewAarms");
  EXPECT_EQ(kinds, (std::vector<std::string>{"FIX", "ARM"}));
}

TEST_F(PartsMenuWindowTest, ItemsWaitingForTheirWindowsAreOffAndSayWhy) {
  auto window = OpenCar("double_aarm_front.gem");
  window->PrepareMenus();
  for (const char* item : {"EditPartsCompareUprights", "ClipboardNotemaker", "ClipboardNotes", "EditUserDefinedUsed5"}) {
    SCOPED_TRACE(item);
    EXPECT_FALSE(Enabled(*window, item));
    EXPECT_FALSE(window->Command(item)->toolTip().isEmpty());
  }
  for (const char* item : {"EditPartsBackupMenu", "EditPartsRestoreMenu", "EditPartsComparePointsMenu",
                           "EditPartsZuvurOdiz", "EditPartsJigStatus", "FilesFancyPrintStatic"})
    EXPECT_TRUE(window->HasCommand(item)) << item;
}

TEST_F(PartsMenuWindowTest, TheRollBarTurnsTheMainViewAndBackAgain) {
  auto window = OpenCar("double_aarm_front.gem");
  auto* bar = qobject_cast<QScrollBar*>(window->ControlWidget("View3dRollScrollBar"));
  ASSERT_NE(bar, nullptr);
  MainWindowState.EditsLive = true;
  const tView3d before = MainWindowState.View;
  bar->setValue(30);
  EXPECT_GT(std::abs(MainWindowState.View.Elevation - before.Elevation) +
                std::abs(MainWindowState.View.Rotation - before.Rotation) + std::abs(MainWindowState.View.Spin - before.Spin),
            1.0);
  bar->setValue(0);
  EXPECT_NEAR(MainWindowState.View.Elevation, before.Elevation, 1e-6);
  EXPECT_NEAR(MainWindowState.View.Rotation, before.Rotation, 1e-6);
  EXPECT_NEAR(MainWindowState.View.Spin, before.Spin, 1e-6);
  EXPECT_TRUE(messages->Messages().empty());
}

}  // namespace
