// The main window's frame and a dialog's first size as a user meets them on a desktop whose
// window manager frames every window (this program runs under
// tests/desktop/under_window_manager.sh):
//   - every fixed size of Utility > Form size puts the frame's corner, title bar and all,
//     at the screen's corner;
//   - a kept place mostly off the screen starts wholly on it, and a start that comes back
//     maximised goes back to the kept place and size when the user un-maximises;
//   - a dialog that fits itself to its texts at its first opening stands at that size then,
//     as at every later opening.

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QScreen>

#include "core/settings_file.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/utility/form_sizes.h"
#include "platform/program_paths.h"
#include "tests/desktop/settled_places.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"

using namespace installed_dialogs;
using desktop::Settled;
using desktop::tPlace;

namespace {

class MainWindowFrame : public ProgramWindowTest {
protected:
  // The main window started on a settings file that keeps its state string as given.
  std::unique_ptr<TMainForm> StartLeftAs(const std::string& mainParms) {
    platform::SetSettingsFilePath(folder.File("zaririz.INI"));
    EXPECT_TRUE(WriteIniString("MainParms", mainParms));
    return StartMainWindow(folder.Path().string());
  }
};

TEST_F(MainWindowFrame, EveryFixedFormSizePutsTheFrameAtTheScreensCorner) {
  auto window = StartMainWindow(folder.Path().string());
  Settled(*window);
  for (const tFixedFormSize& size : FixedFormSizes()) {
    window->Command(size.Item)->trigger();
    const tPlace place = Settled(*window);
    EXPECT_EQ(place.Frame.topLeft(), window->screen()->geometry().topLeft()) << size.Item << ": " << place;
    EXPECT_EQ(place.Area.size(), QSize(size.Width, size.Height)) << size.Item << ": " << place;
  }
}

TEST_F(MainWindowFrame, AKeptPlaceMostlyOffTheScreenStartsWhollyOnIt) {
  // 200 by 150 of it on a screen of 1600 by 1000.
  auto window = StartLeftAs("State=NORMAL|FormSize=1400,850,1200,800");
  const tPlace place = Settled(*window);
  EXPECT_FALSE(window->isMaximized());
  EXPECT_TRUE(window->screen()->availableGeometry().contains(place.Frame)) << place;
  EXPECT_EQ(place.Area.size(), QSize(1200, 800)) << place;
}

TEST_F(MainWindowFrame, UnMaximisingAfterAMaximisedStartGivesTheKeptPlace) {
  auto window = StartLeftAs("State=MAX|FormSize=120,90,1100,760");
  Settled(*window);
  ASSERT_TRUE(window->isMaximized());
  window->showNormal();
  EXPECT_EQ(Settled(*window).Area, QRect(120, 90, 1100, 760));
}

TEST_F(MainWindowFrame, TheAxisOfRotationOpensAtItsFittedSizeTheFirstTime) {
  auto window = StartMainWindow(folder.Path().string());
  ASSERT_TRUE(OpenCar(*window, SamplePath("CoilDemo.gem")));
  const tInstalledDialog& dialog = *FindInstalledDialog("TAxisRotationForm");
  std::vector<QSize> opened;
  for (int opening = 0; opening < 2; ++opening)
    ASSERT_TRUE(OpenInstalledDialog(dialog, *window, [&](QDialog& form) {
      const tPlace place = Settled(form);
      EXPECT_EQ(place.Area.size(), form.size()) << "the window the user sees is not the form's size";
      opened.push_back(place.Area.size());
    }));
  EXPECT_EQ(opened[0], opened[1]);
}

}  // namespace
