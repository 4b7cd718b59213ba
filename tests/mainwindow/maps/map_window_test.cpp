// The map commands in the window, driven as a user drives them: without the map reader
// and the map-analysis dialog their items are disabled and say why; with them a map is
// opened and closed from Data/Maps, a point typed into the map panel is solved, a replay
// frame is a JPEG file of the window, and the replay is cancelled from the Compute menu.

#include <QAction>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>

#include "geometry/geometry_record.h"
#include "mainwindow/maps/map_analysis_window.h"
#include "mainwindow/maps/map_commands.h"
#include "mainwindow/maps/map_replay.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/fake_map.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "core/forms/paint_box.h"

using testing_support::MainWindowTest;
using testing_support::ReadWholeFile;
using testing_support::RisingFrontTravels;
using testing_support::ScopedFakeMapOpener;
using testing_support::TestCar;

namespace {

class MapWindowTest : public MainWindowTest {
protected:
  void OpenMap(TMainForm& window, const std::string& name) {
    // The file dialog opens only files that exist; the fake reader ignores what they hold.
    testing_support::WriteWholeFile(folder.File(name), "MAP_FILE\n");
    RunWithFile(window, "MapOpenMenu", folder.File(name));
    window.DelayTimer->stop();  // the test ticks by hand
  }
};

TEST_F(MapWindowTest, WithoutTheMapReaderAndTheDialogTheirItemsAreDisabledAndSayWhy) {
  auto window = StartWindow();
  for (const char* name : {"MapOpenMenu", "MapCloseMenu", "MapReUsed1menu", "ComputeMapMenuShow", "MapComputeShowMenu",
                           "MapZEPanalysisMenu", "MapMergeZEPmenu"}) {
    QAction* item = window->Command(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_FALSE(item->isEnabled()) << name;
    EXPECT_FALSE(item->toolTip().isEmpty()) << name;
  }
  EXPECT_TRUE(window->UnknownNames().empty());
}

TEST_F(MapWindowTest, AMapIsOpenedAndClosedFromTheDataMenu) {
  ScopedFakeMapOpener opener(RisingFrontTravels(5));
  auto window = StartWindow();
  OpenMap(*window, "Lap.MAP");
  auto& st = MainWindowState;
  ASSERT_TRUE(st.MapOpen);
  EXPECT_EQ(st.Map->GetMapFileName(), folder.File("Lap.MAP"));
  EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), "Open Map file " + folder.File("Lap.MAP"));
  EXPECT_TRUE(window->Command("MapCloseMenu")->isEnabled());
  EXPECT_TRUE(window->Command("MapReUsed1menu")->isVisible());
  Run(*window, "MapCloseMenu");
  EXPECT_FALSE(st.MapOpen);
  EXPECT_EQ(st.Map, nullptr);
  EXPECT_EQ(window->statusBar()->currentMessage().toStdString(), "Closed Map file " + folder.File("Lap.MAP"));
  // A file the reader refuses opens nothing; the reader has said why.
  messages->log.clear();
  OpenMap(*window, "bad.MAP");
  EXPECT_FALSE(st.MapOpen);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST_F(MapWindowTest, APointTypedIntoTheMapPanelIsSolvedAndAWrongOneTurnsRed) {
  ScopedFakeMapOpener opener(RisingFrontTravels(5));
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  OpenMap(*window, "Lap.MAP");
  MainWindowSettings.UpOnChange = true;
  auto* edit = qobject_cast<QLineEdit*>(window->ControlWidget("MapEdit"));
  ASSERT_NE(edit, nullptr);
  testing_support::Type(*window, "MapEdit", "3x");
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::red));
  EXPECT_NE(MainWindowState.Compute.PositionName, "Map 3");
  testing_support::Type(*window, "MapEdit", "3");
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(MainWindowState.MapCurrentPoint, 3);
  EXPECT_EQ(MainWindowState.Compute.PositionName, "Map 3");
  EXPECT_NEAR(MainWindowState.GeoFile(1).Geometry().Current_Ride, (0.4 + 0.2) / 2, 1e-9);
  // The point's own text shows once the box is left: the keys typed stay while it is typed in.
  EXPECT_EQ(edit->text().toStdString(), "3");
  testing_support::Leave(*window, "MapEdit");
  EXPECT_EQ(edit->text().toStdString(), "    3");
}

TEST_F(MapWindowTest, AReplayFrameIsAJpegFileOfTheWindow) {
  auto window = StartWindow();
  SaveJpegFrame(folder.File("Lap.JPG"), 7, *window);
  const std::string frame = ReadWholeFile(folder.File("Lap0007.JPG"));
  ASSERT_GT(frame.size(), 2u);
  EXPECT_EQ(frame.substr(0, 2), "\xFF\xD8");  // a JPEG stream starts with its start-of-image mark
  EXPECT_TRUE(messages->Messages().empty());
}

TEST_F(MapWindowTest, TheReplayIsStartedFromTheMenuAndCancelledThere) {
  ScopedFakeMapOpener opener(RisingFrontTravels(5));
  const auto previous = InstallMapAnalysisWindow([](tMapAnalysisDialogRequest& request) { request.Accepted = true; });
  auto window = StartWindow();
  Run(*window, "ComputeMapMenuCancel");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"There was no Map Analysis to cancel."});
  messages->log.clear();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  OpenMap(*window, "Lap.MAP");
  Run(*window, "ComputeMapMenuShow");
  InstallMapAnalysisWindow(previous);
  EXPECT_EQ(MainWindowState.DelayExec, kMapReplay);
  Run(*window, "ComputeMapMenuCancel");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"The Map Analysis has been cancelled."});
  EXPECT_EQ(MainWindowState.DelayExec, kNoAnimation);
  // The replay stays under way, so that the map panel's play button resumes it.
  EXPECT_TRUE(MainWindowState.MapReplayActive);
  testing_support::Click(*window, "MapPauseButton");
  EXPECT_EQ(MainWindowState.DelayExec, kMapReplay);
}

}  // namespace

TEST_F(MapWindowTest, TheTrackIsDrawnOnceForItsBoxAndEachNewPointMovesOnlyTheCursor) {
  ScopedFakeMapOpener opener(RisingFrontTravels(5));
  auto window = StartWindow();
  OpenMap(*window, "Lap.MAP");
  auto* map = dynamic_cast<testing_support::tFakeMap*>(MainWindowState.Map.get());
  auto* box = qobject_cast<TPaintBox*>(window->ControlWidget("MapPaintBox"));
  ASSERT_NE(map, nullptr);
  ASSERT_NE(box, nullptr);
  box->PaintPicture();
  const int displays = map->displays;
  EXPECT_GE(displays, 1);
  for (int step = 1; step <= 3; ++step) {
    MapUpDownClick(true, *window);
    box->PaintPicture();
    ASSERT_FALSE(map->cursor.empty());
    EXPECT_EQ(map->cursor.back(), step);
  }
  EXPECT_EQ(map->displays, displays);
  // A box of another size shows the track drawn anew for it.
  box->resize(box->width() + 10, box->height());
  box->PaintPicture();
  EXPECT_EQ(map->displays, displays + 1);
}

TEST_F(MapWindowTest, TheChosenDisplayIsPaintedBesideTheMapAndTheNewItemsGiveTheirNotices) {
  ScopedFakeMapOpener opener(RisingFrontTravels(5));
  auto window = StartWindow();
  OpenMap(*window, "Lap.MAP");
  auto* map = dynamic_cast<testing_support::tFakeMap*>(MainWindowState.Map.get());
  ASSERT_NE(map, nullptr);
  Run(*window, "MapDisplayControlsViewMenu");
  EXPECT_EQ(MainWindowState.MapDisplayPick, 5);
  EXPECT_TRUE(window->Command("MapDisplayControlsViewMenu")->isChecked());
  auto* box = qobject_cast<TPaintBox*>(window->ControlWidget("DampPaintBox"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  map->drawings.clear();
  box->PaintPicture();
  ASSERT_EQ(map->drawings.size(), 1u);
  EXPECT_EQ(map->drawings[0].Display, "Bars");
  EXPECT_EQ(map->drawings[0].Width, box->width());
  EXPECT_EQ(map->drawings[0].Height, box->height());

  // "&Edit or re-draw" does nothing: disabled, saying why.
  QAction* edit = window->Command("MapEditMenu");
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->isEnabled());
  EXPECT_FALSE(edit->toolTip().isEmpty());
  messages->log.clear();
  window->Command("MapNewMatlabMenu")->trigger();
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages()[0], "RazOvuva:  Maps: New: MATLAB needs the AllowMatlab option");
}
