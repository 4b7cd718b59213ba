#include "mainwindow/files/package_files.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/checked_text_reader.h"
#include "core/file_names.h"
#include "core/file_path.h"
#include "core/program_identity.h"
#include "core/save_file_steps.h"
#include "core/text_file.h"
#include "core/text_routines.h"
#include "mainwindow/compute/path_files.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/maps/map_commands.h"
#include "mainwindow/results/table_commands.h"
#include "mainwindow/results/table_menu_commands.h"
#include "platform/messages.h"

namespace {

tMainWindowState& State() { return MainWindowState; }

constexpr std::string_view kPackageHead = "Package file ";
// A package names the few files open together (five geometry files, a map, a data file,
// a path, two tables); 256 KB or a thousand lines is beyond any, and a file beyond either
// is damaged or not a package.
constexpr tReadBound kPackageFileBound{256 << 10, 1000, "package file"};

// Who makes the program and when this release was made, for files the program cannot run.
std::vector<std::string> ProgramContactLines() {
  return {"ZarIriz suspension geometry, Kestrel Motorsport Engineering",
          "Questions and problems: Help > Contact Kestrel Motorsport Engineering",
          "Help > About names the version you run", std::string("Release date ") + kReleaseDate};
}

void NotOpenedHere(const std::string& what, const std::string& name) {
  platform::ShowMessage("ProcessFileByType  " + what + " can not be opened in this version: " + name);
}

}  // namespace

bool ProcessFileByType(const std::string& name, tMainWindowHooks& hooks) {
  auto& st = State();
  // Said before any loader runs: opening a map or a path closes the open one first.
  if (RefuseControlCharacters(name)) return false;
  // The type is told by the capitals of the file's own name, never by its folders (a
  // .gem file in a folder "x.GEOMETRY" is a geometry file). The loaders get the name as
  // it is: file names differ by case here, so a capitalised name would not be found.
  const std::string upper = UpperCaseText(FileNamePart(NativeFileName(name)));
  const auto contains = [&upper](std::string_view type) { return upper.find(type) != std::string::npos; };
  st.CurrentFileName = NativeFileName(name);
  if (contains(".MAP")) {
    if (MapOpenerInstalled()) return OpenMapFile(hooks);
    NotOpenedHere("Track maps", name);
    return false;
  }
  if (contains(".GEO")) return LoadOldGeoFile(hooks);
  if (contains(".GEM")) return LoadGeometryFile(false, hooks);
  if (contains(".PTH")) return OpenPathFile(hooks);
  if (contains(".TBL")) {
    LoadTableFile(hooks);
    return st.Display.DesignTablesOpen;
  }
  if (contains(".TBQ")) {
    LoadQuickTableFile(hooks);
    return st.Display.QuickTablesOpen;
  }
  if (contains(".RUN")) {
    std::vector<std::string> lines = {"This version can not perform AUTORUN commands."};
    const std::vector<std::string> contact = ProgramContactLines();
    lines.insert(lines.end(), contact.begin(), contact.end());
    platform::ShowMessage(platform::Lines(lines));
    return false;
  }
  platform::ShowMessage("ProcessFileByType  Can not process " + st.CurrentFileName);
  return false;
}

void LoadPackageFile(tMainWindowHooks& hooks) {
  auto& st = State();
  st.PackageFileName = st.CurrentFileName;
  hooks.PrepareForm(6);
  std::vector<std::string> lines;
  {
    tCheckedTextReader reader(st.PackageFileName, kPackageFileBound, "Open package");
    if (!reader.RemainingLines("Read package", lines) || !reader.Close("Close package")) return;
  }
  hooks.ShowNotes(lines);
  if (lines.size() < 2) {
    platform::ShowMessage("There are no file entries in the PKG file.");
  } else {
    // Each entry runs its whole loader and the next goes on; what the entries say is
    // shown in one box at the end, not a box per file.
    platform::GatheredMessages said;
    {
      const platform::ScopedMessageRoute route(said);
      const std::vector<std::string> entries(lines.begin() + 1, lines.end());
      for (const std::string& entry : entries)
        if (!TrimBlanks(entry).empty()) ProcessFileByType(TrimBlanks(entry), hooks);
    }
    said.ShowGathered("Package file " + st.PackageFileName);
  }
  hooks.SetStatusText("Open Package file " + st.PackageFileName);
  st.RecentFiles.Package.AddFilename(st.PackageFileName, false);
  hooks.ShowRecentLists();
}

std::vector<std::string> BuildPackageList(const std::string& packageName) {
  auto& st = State();
  std::vector<std::string> lines = {std::string(kPackageHead) + packageName};
  for (int k = 1; k <= st.nGeoFiles; ++k) lines.push_back(st.GeoFile(k).GetFileName());
  if (st.MapOpen && st.Map) lines.push_back(st.Map->GetMapFileName());
  if (st.PathOpen) lines.push_back(st.Path.GetPathFileName());
  if (st.Display.DesignTablesOpen) lines.push_back(TableFiles.DesignFile.GetFileName());
  if (st.Display.QuickTablesOpen) lines.push_back(TableFiles.QuickFile.GetFileName());
  return lines;
}

bool SavePackageFile(const std::string& chosen, tMainWindowHooks& hooks) {
  auto& st = State();
  std::string name = chosen;
  if (!CheckNamesAFile(name)) return false;
  name = WithDefaultExtension(name, ".pkg");
  const std::vector<std::string> lines = BuildPackageList(name);
  tCheckedTextFile file(name);
  if (!file.Created()) return false;
  for (const std::string& line : lines) file.Line(line, "Write package");
  // A package that was not written is not the one the next save proposes.
  if (!file.Close()) return false;
  st.PackageFileName = name;
  platform::ShowMessage("Saved Package file \"" + name + "\"");
  st.RecentFiles.Package.AddFilename(name, false);
  hooks.SetStatusText("Saved Package file " + name);
  hooks.ShowRecentLists();
  ListLoadedFiles(hooks);
  return true;
}
