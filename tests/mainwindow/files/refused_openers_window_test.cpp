// Every command that opens a track map or a motion path, met with a file it refuses:
// the map and the path that were open stay open as they were, with their recent marks,
// and the refusal is said once.

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/fake_map.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::ReadWholeFile;
using testing_support::RisingFrontTravels;
using testing_support::ScopedFakeMapOpener;
using testing_support::WriteWholeFile;

namespace {

std::string Sample(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/../../samples/" + name; }

// What a refusal must leave as it was.
struct tOpenFiles {
  bool mapOpen = false, pathOpen = false;
  std::string map, path;
  int mapMarks = 0, pathMarks = 0;
  bool operator==(const tOpenFiles&) const = default;
};

tOpenFiles OpenFiles() {
  const auto& st = MainWindowState;
  return {st.MapOpen,
          st.PathOpen,
          st.Map ? st.Map->GetMapFileName() : "",
          st.Path.GetPathFileName(),
          st.RecentFiles.MapFiles.CountMarked(),
          st.RecentFiles.PathFiles.CountMarked()};
}

// A file the list remembers below the open one, not in use.
void Remember(TFilenameHistory& list, const std::string& name) {
  list.AddFilename(name, true);
  ASSERT_EQ(list.GetFilename(2), name);
  list.InUse[2] = false;
}

int CountContaining(const std::vector<std::string>& texts, const std::string& part) {
  int n = 0;
  for (const std::string& text : texts) n += text.find(part) != std::string::npos;
  return n;
}

class RefusedOpenersTest : public MainWindowTest {
protected:
  std::string Package(const std::string& entry) {
    const std::string name = folder.File("work.pkg");
    WriteWholeFile(name, "Package file " + name + "\r\n" + entry + "\r\n");
    return name;
  }
};

TEST_F(RefusedOpenersTest, ARefusedMapOrPathLeavesWhatWasOpenAndIsSaidOnce) {
  ScopedFakeMapOpener opener(RisingFrontTravels(4));
  const std::string goodMap = folder.File("Lap.MAP"), badMap = folder.File("bad.MAP");
  const std::string goodPath = folder.File("good.PTH"), badPath = folder.File("broken.PTH");
  WriteWholeFile(goodMap, "MAP_FILE\n");
  WriteWholeFile(badMap, "MAP_FILE\n");
  WriteWholeFile(goodPath, ReadWholeFile(Sample("Demo1.PTH")));
  WriteWholeFile(badPath, "VEMO_PTH_FILE_02 Broken\n    0    7    0\n     0.000 not a number\n");
  // The standard demonstration finds its car and a path it cannot read beside the program.
  WriteWholeFile(folder.File("CoilDemo.gem"), ReadWholeFile(Sample("CoilDemo.gem")));
  WriteWholeFile(folder.File("Demo1.PTH"), ReadWholeFile(badPath));

  struct tOpener {
    const char* what;
    std::string refused;  // the name the refusal names
    std::function<void(TMainForm&)> open;
  };
  const std::vector<tOpener> openers = {
      {"Data/Maps > Open", badMap, [&](TMainForm& w) { RunWithFile(w, "MapOpenMenu", badMap); }},
      {"Data/Maps > Used 2", badMap,
       [&](TMainForm& w) {
         Remember(MainWindowState.RecentFiles.MapFiles, badMap);
         w.PrepareMenus();
         Run(w, "MapReUsed2menu");
       }},
      {"a package's map", badMap, [&](TMainForm& w) { RunWithFile(w, "LoadPackagePopupOpen", Package(badMap)); }},
      {"Path > Open", badPath, [&](TMainForm& w) { RunWithFile(w, "ReportOpenPathMenu", badPath); }},
      {"Path > Used 2", badPath,
       [&](TMainForm& w) {
         Remember(MainWindowState.RecentFiles.PathFiles, badPath);
         w.PrepareMenus();
         Run(w, "PathUsed2menu");
       }},
      {"a package's path", badPath, [&](TMainForm& w) { RunWithFile(w, "LoadPackagePopupOpen", Package(badPath)); }},
      {"Load Demo > Standard demo", folder.File("Demo1.PTH"), [&](TMainForm& w) { Run(w, "DemoPopupSingle"); }},
  };
  for (const tOpener& o : openers) {
    SCOPED_TRACE(o.what);
    auto window = StartWindow();
    window->DelayTimer->stop();
    RunWithFile(*window, "MapOpenMenu", goodMap);
    RunWithFile(*window, "ReportOpenPathMenu", goodPath);
    const tOpenFiles before = OpenFiles();
    ASSERT_TRUE(before.mapOpen && before.pathOpen);
    messages->log.clear();
    o.open(*window);
    EXPECT_TRUE(OpenFiles() == before) << OpenFiles().map << " " << OpenFiles().path;
    EXPECT_EQ(CountContaining(messages->Messages(), o.refused), 1) << testing::PrintToString(messages->Texts());
    window->close();
  }
}

}  // namespace
