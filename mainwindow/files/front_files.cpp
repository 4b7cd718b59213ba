#include "mainwindow/files/front_files.h"

#include <cstdlib>
#include <filesystem>

#include "core/formatting.h"
#include "core/program_options.h"
#include "core/text_file.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/iteration_limits.h"
#include "mainwindow/compute/view_control.h"
#include "mainwindow/editing/panel_edit_history.h"
#include "mainwindow/results/open_file_kinds.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/state/screen_modes.h"
#include "platform/messages.h"

namespace {

tMainWindowState& State() { return MainWindowState; }

std::string Number(int n) { return std::to_string(n); }

void ShowError(const std::string& text) { platform::ShowMessage(text, platform::MessageKind::Error); }

// The first file is seen from the rear at the standard scale and centre of its units.
void LoadingHomeView(tMainWindowHooks& hooks) {
  tHomeView home;
  home.Reset = true;
  SetHomeView(home, hooks);
}

struct tLoadSource {
  std::string routine;      // names the loader in its questions
  std::string name;         // what the texts call the file
  std::string firstLoadNote;
  int demoNumber = 0;       // 0: read the file `name`
  bool debugRead = false;
  bool oldFormat = false;   // a file of the predecessor program (.geo)
};

// Everything after a successful read: the file becomes current, enters the recent list
// and sets or meets the program's units, then it is solved and drawn.
void AdoptLoadedFile(int k, const tLoadSource& source, tMainWindowHooks& hooks) {
  auto& st = State();
  tGeometryUnit& file = st.GeoFile(k);
  hooks.SetStatusText("Open " + source.name);
  file.UpdateDraglinkSteering();
  hooks.ShowNotes({});
  SetFeatureFile(k);
  if (source.demoNumber == 0) {
    SayWhenOpenTwice(file.GetFileName(), k, false);
    st.RecentFiles.Geometry.AddFilename(source.name, true);
    hooks.UpdateGeometryFilenames(true);
  }
  if (k == 1) {
    ProgramOptions.MetricSetting = file.Geometry().Metric_Units;
    SetUpDownSteps();
    GetIterationValues(1);
    LoadingHomeView(hooks);
  } else {
    OfferUnitsOfFrontFile(file, source.routine, source.name);
  }
  hooks.PrepareMenus();
  st.OddPrimeSurfaceCount = 1;
  st.nGeoFileX = st.nGeoFiles;
  hooks.KeyboardCompute();
  if (st.Compute.CurrentCompCheck < 0) st.Compute.CurrentCompCheck = st.Compute.CurrentCompute;
  st.nGeoFileX = st.nGeoFiles;
  hooks.PrepareMenus();
}

// An old file is converted as it is read: it meets no units question and takes none of
// the steps a geometry file's options ask for; the conversion is summed up for the user.
void AdoptOldFile(int k, const tLoadSource& source, tMainWindowHooks& hooks) {
  auto& st = State();
  const TSuspensionGeometryRecord& g = st.GeoFile(k).Geometry();
  SetFeatureFile(k);
  platform::ShowMessage(platform::Lines(
      {"RazOvuva finished LoadOldGeometry / LoadPellow file",
       "Wheel_Offset, Loaded, Unload " + RealToText10(g.Wheel_Offset_Loaded) + RealToText10(g.Wheel_Offset_Unload),
       "Wheel_Spacer; Loaded, Unload " + RealToText10(g.Wheel_Spacer_Loaded) + RealToText10(g.Wheel_Spacer_Unload),
       "Fix_Extra[1/2,  1] " + RealToText10(g.FIX_Extra[kFixtureRowRight][kFixtureColumnOffset]) +
           RealToText10(g.FIX_Extra[kFixtureRowLeft][kFixtureColumnOffset]),
       "File " + source.name}));
  hooks.ShowNotes({});
  st.RecentFiles.LoadOld.AddFilename(source.name, true);
  hooks.ShowRecentLists();
  if (k == 1) {
    ProgramOptions.MetricSetting = g.Metric_Units;
    SetUpDownSteps();
    LoadingHomeView(hooks);
    GetIterationValues(1);
  }
  hooks.PrepareMenus();
  st.nGeoFileX = st.nGeoFiles;
  hooks.KeyboardCompute();
}

// Opening a geometry file drops the wheel-travel limits of both sides: they were set for
// another car, and the compute preparation falls back on the tyre of the file.
void ForgetTravelLimits() {
  State().Compute.RightTravelLimits.On = false;
  State().Compute.LeftTravelLimits.On = false;
}

bool LoadIntoNextSlot(const tLoadSource& source, tMainWindowHooks& hooks) {
  auto& st = State();
  st.PermitAutoPaint = false;
  st.OKtoPlot = false;
  if (st.CurrentForm <= 2) hooks.PrepareForm(0);
  if (st.FirstLoadDebug && st.nGeoFiles == 0)
    platform::ShowMessage(platform::Lines({"Prepare to load " + source.name, source.firstLoadNote}));
  bool loaded = false;
  if (st.nGeoFiles >= MaxGeoFiles) {
    platform::ShowMessage("You can only load 5 Geometry files");
  } else {
    const int k = ++st.nGeoFiles;
    tGeometryUnit& file = st.GeoFile(k);
    file.Init(false);
    ForgetTravelLimits();
    loaded = source.demoNumber != 0 ? file.LoadGeometryDemoFile(source.demoNumber, ProgramOptions.MetricSetting)
             : source.oldFormat     ? file.ReadOldGeoFile(source.name)
                                    : file.ReadGeometryFile(source.name, source.debugRead);
    if (loaded && source.oldFormat) {
      AdoptOldFile(k, source, hooks);
    } else if (loaded) {
      AdoptLoadedFile(k, source, hooks);
    } else {
      // The reader has said why; the open files stay as they were.
      file.Done();
      --st.nGeoFiles;
      st.nGeoFileX = st.nGeoFiles;
    }
  }
  st.OKtoPlot = true;
  // A refused or failed load computes nothing, so nothing else turns painting back on.
  st.PermitAutoPaint = true;
  // Nor does it leave a blank window behind: with no file open the start screen returns.
  if (!loaded && st.nGeoFiles == 0 && st.CurrentForm == 0) hooks.PrepareForm(StartScreenMode());
  ListLoadedFiles(hooks);
  return loaded;
}

// A private folder for the copies of CloseMiddleFile, so that no file of the user's
// own is overwritten or deleted; "" when none could be made.
std::string MakeTempFolder() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) return "";
  std::string pattern = (base / "zaririz-close-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : "";
}

}  // namespace

bool LoadGeometryFile(bool debugRead, tMainWindowHooks& hooks) {
  const std::string& name = State().CurrentFileName;
  Trace("RazOvuva LoadGeometryFile( " + name);
  return LoadIntoNextSlot({"LoadGeometryFile", name, "RazOvuva  FirstLoadMessage 2-B", 0, debugRead}, hooks);
}

bool LoadOldGeoFile(tMainWindowHooks& hooks) {
  const std::string& name = State().CurrentFileName;
  Trace("RazOvuva LoadOldGeoFile( " + name);
  return LoadIntoNextSlot({"LoadOldGeoFile", name, "RazOvuva  FirstLoadMessage 2-B", 0, false, true}, hooks);
}

bool PrepareDemoFile(int demoNumber, tMainWindowHooks& hooks) {
  if (!LoadIntoNextSlot(
          {"PrepareDemoFile", "demonstration " + Number(demoNumber), "RazOvuva  FirstLoadMessage 2-A", demoNumber, false},
          hooks))
    return false;
  // A built-in demonstration has no file of its own: what the user makes of it is saved
  // under the name the user gives it.
  State().GeoFile(State().nGeoFiles).StartNewDesign();
  return true;
}

bool OfferToSaveBeforeClose(int n) { return MayClose(FrontFileKind(), n); }

void SayWhenOpenTwice(const std::string& name, int number, bool rear) {
  auto& st = State();
  // A file that ships with the program opens as a new design, which no save writes back:
  // its copies are the user's to name.
  std::error_code error;
  if (!st.ProgramDir.empty() &&
      std::filesystem::equivalent(std::filesystem::path(NativeFileName(name)).parent_path(),
                                  std::filesystem::path(NativeFileName(st.ProgramDir)), error) &&
      !error)
    return;
  const auto same = [&name](const std::string& other) {
    if (other == name) return true;
    std::error_code error;
    return std::filesystem::equivalent(NativeFileName(other), NativeFileName(name), error) && !error;
  };
  const auto where = [](bool isRear, int n) { return std::string(isRear ? "rear" : "front") + " file number " + Number(n); };
  for (const bool otherRear : {false, true})
    for (int n = 1; n <= (otherRear ? st.nRearFiles : st.nGeoFiles); ++n) {
      if (otherRear == rear && n == number) continue;
      if (!same((otherRear ? st.RearFile(n) : st.GeoFile(n)).GetFileName())) continue;
      platform::ShowMessage(platform::Lines(
          {name + " is open already as " + where(otherRear, n) + ".",
           "It is now open a second time, as " + where(rear, number) +
               ": each copy keeps its own changes, and a save over the file asks first when the other copy "
               "wrote it since."}),
          platform::MessageKind::Warning);
      return;
    }
}

void CloseFileNumber(int n, tMainWindowHooks& hooks) {
  auto& st = State();
  if (n < 1) {
    platform::ShowMessage("You must open a file before you close");
    return;
  }
  if (n != st.nGeoFiles) {
    ShowError("RazOvuva  CloseFileNumber invalid nFile=" + Number(n));
    return;
  }
  const std::string name = st.GeoFile(n).GetFileName();
  st.GeoFile(n).Done();
  --st.nGeoFiles;
  st.nGeoFileX = st.nGeoFiles;
  if (st.nGeoFeature > st.nGeoFiles) st.nGeoFeature = st.nGeoFiles;
  // The entry stays marked while another copy of the file is open.
  bool stillOpen = false;
  for (int k = 1; k <= st.nGeoFiles; ++k) stillOpen = stillOpen || st.GeoFile(k).GetFileName() == name;
  if (!stillOpen) UnmarkOpenName(st.RecentFiles.Geometry, name);
  hooks.UpdateGeometryFilenames(st.nGeoFiles <= 0);
  hooks.PrepareMenus();
  st.DisplaySuspTrace = 1;
  if (st.nGeoFiles <= 0) ResetComputeState(hooks);
  hooks.DisplaySuspension(true);
}

void CloseMiddleFile(int n, tMainWindowHooks& hooks) {
  auto& st = State();
  const int oldCount = st.nGeoFiles;
  if (n < 1 || n >= oldCount) {
    ShowError(platform::Lines({"ERROR in CloseMiddleFile( " + Number(n) + " ) with nGeoFiles " + Number(oldCount),
                               "This routine should not be applied to the LAST file"}));
    return;
  }
  struct tKeptFile {
    std::string name, copy;
    bool changed = false, oldFormat = false, newDesign = false;
    tPanelEdits undo;  // the file's edits, which its Undo still takes back once it is reopened
  };
  std::vector<tKeptFile> kept;
  const std::string folder = MakeTempFolder();
  bool copied = !folder.empty();
  for (int k = n; copied && k < oldCount; ++k) {
    tGeometryUnit& file = st.GeoFile(k + 1);
    tKeptFile keep{file.GetFileName(), folder + "/Temp" + Number(k) + ".gem", file.Geometry().GeometryChanged,
                   file.Geometry().OldFormatFile, file.IsNewDesign(), KeepPanelHistory(k + 1)};
    copied = file.SaveGeometryFile(keep.copy, true, true, false);
    kept.push_back(keep);
  }
  if (!copied) {
    // Without a copy of every file behind it, closing would lose them: close nothing.
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    ShowError("RazOvuva  CloseMiddleFile could not keep a copy of the files behind file " + Number(n) +
              "; nothing was closed.");
    return;
  }
  for (int k = oldCount; k >= n; --k) CloseFileNumber(k, hooks);
  for (const tKeptFile& keep : kept) {
    st.CurrentFileName = keep.copy;
    const bool reloaded = LoadGeometryFile(false, hooks);
    DeleteTempFile(keep.copy);
    if (!reloaded) continue;
    tGeometryUnit& file = st.GeoFile(st.nGeoFiles);
    file.SaveGeometryDataName(keep.name);
    // The copy is the same work: unsaved changes must still be offered for saving, and
    // its file on disk is the original, not the copy.
    file.Geometry().GeometryChanged = keep.changed;
    if (keep.changed) file.ForgetSavedFile();
    file.Geometry().OldFormatFile = keep.oldFormat;
    if (keep.newDesign) file.StartNewDesign();
    GivePanelHistory(st.nGeoFiles, keep.undo);
    st.RecentFiles.Geometry.ReplaceFilename(keep.copy, keep.name);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  hooks.UpdateGeometryFilenames(st.nGeoFiles <= 0);
  if (st.nGeoFeature >= st.nGeoFiles && st.nGeoFiles >= 2) SetFeatureFile(st.nGeoFiles - 1);
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles)
    ShowError(platform::Lines({"ERROR in CloseMiddleFile has nFile=" + Number(n), "nGeoFeature " + Number(st.nGeoFeature),
                               "nGeoFiles " + Number(st.nGeoFiles)}));
  hooks.PrepareMenus();
  ListLoadedFiles(hooks);
}

void DeleteTempFile(const std::string& name) {
  std::error_code error;
  if (!std::filesystem::remove(name, error) || error) ShowError("File I/O error.");
}

std::vector<std::string> LoadedFilesLines() {
  auto& st = State();
  if (st.nGeoFiles <= 0) return {"No Geometry files loaded."};
  std::vector<std::string> lines;
  for (int k = 1; k <= st.nGeoFiles; ++k) lines.push_back(Number(k) + "  " + st.GeoFile(k).GetFileName());
  return lines;
}

void ListLoadedFiles(tMainWindowHooks& hooks) { hooks.ShowNotes(LoadedFilesLines()); }

bool VerifyFileToSave() {
  if (State().nGeoFeature >= 1 && State().nGeoFeature <= State().nGeoFiles) return true;
  platform::ShowMessage("You must open a file before you save");
  return false;
}

bool SaveCurrentFile() {
  return VerifyFileToSave() && State().GeoFile(State().nGeoFeature).SaveGeometryFile("", false, false, false);
}

bool CurrentFileNeedsAName() {
  auto& st = State();
  return st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles && st.GeoFile(st.nGeoFeature).IsNewDesign();
}

bool SaveCurrentFileAs(const std::string& name, bool userCoordinates, tMainWindowHooks& hooks) {
  if (!VerifyFileToSave()) return false;
  auto& st = State();
  if (!SaveOpenFileAs(st.GeoFile(st.nGeoFeature), name, userCoordinates, st.RecentFiles.Geometry)) return false;
  SetFeatureFile(st.nGeoFeature);
  hooks.UpdateGeometryFilenames(false);
  hooks.PrepareMenus();
  ListLoadedFiles(hooks);
  return true;
}

bool SaveCurrentCar(const std::string& name, tMainWindowHooks& hooks) {
  if (!VerifyFileToSave()) return false;
  auto& st = State();
  st.GeoFile(st.nGeoFeature).SaveGeometryCar(name);
  st.RecentFiles.Geometry.AddFilename(name, true);
  st.RecentFiles.Geometry.UnmarkFilename(name);
  hooks.UpdateGeometryFilenames(false);
  return true;
}

void SetUpDownSteps() {
  auto& st = State();
  if (ProgramOptions.MetricSetting) {
    st.UpDownStep = st.UpDownFineStep = 1.0;
  } else {
    st.UpDownFineStep = 0.05;
    st.UpDownStep = MainWindowSettings.Up8 ? 0.125 : 0.1;
  }
}

void ResetView3d() {
  tView3d& view = State().View;
  view.AutoRedraw3d = true;
  view.Elevation = view.Rotation = view.Spin = 0.0;
  view.ViewScale = 0.8;
}

void ResetComputeState(tMainWindowHooks& hooks) {
  auto& st = State();
  st.EditsLive = false;
  st.AsymmetryAlert = false;
  st.Compute = tComputeState{};
  SetUpDownSteps();
  ResetView3d();
  st.EditNumber = st.EditJigMode = st.EditSubMode = 0;
  MainWindowSettings.SwapXaxis = false;
  st.CurrentDataLast = -1;
  st.CurrentDataPanels = 0;
  hooks.ShowKeyboardValues();
  hooks.ShowViewValues();
  st.EditsLive = true;
}

void OfferUnitsOfFrontFile(tGeometryUnit& file, const std::string& routine, const std::string& name) {
  const bool fileMetric = file.Geometry().Metric_Units;
  if (State().nGeoFiles < 1 || fileMetric == State().GeoFile(1).Geometry().Metric_Units) return;
  const std::string head = "RazOvuva  " + routine + "( " + name;
  const std::string question =
      fileMetric ? platform::Lines({head + " ) is metric", "but other files are not metric.  This will cause problems.",
                                    "Do you want to change to Standard units?"})
                 : platform::Lines({head + " ) is standard (not metric)",
                                    "but other files are metric.  This will cause problems.",
                                    "Do you want to change to Metric units?"});
  if (platform::AskQuestion(question, platform::Buttons::YesNoCancel, platform::Answer::No) == platform::Answer::Yes)
    file.ConvertUnits(!fileMetric);
}

void UnmarkOpenName(TFilenameHistory& list, const std::string& name) {
  for (int place = 1; place <= list.Places(); ++place) {
    if (list.InUse[place] && list.Names[place] == name) {
      list.UnmarkFilename(name);
      return;
    }
  }
}

bool SaveOpenFileAs(tGeometryUnit& file, const std::string& name, bool userCoordinates, TFilenameHistory& list) {
  const std::string oldName = file.GetFileName();
  if (!file.SaveGeometryFile(name, false, false, userCoordinates)) return false;
  UnmarkOpenName(list, oldName);
  list.AddFilename(name, false);
  return true;
}

bool ReadIntoSlot(tGeometryUnit& slot, const std::string& name, bool debugRead) {
  slot.Init(false);
  ForgetTravelLimits();
  if (slot.ReadGeometryFile(name, debugRead)) return true;
  // The reader has said why; the slot is free again.
  slot.Done();
  return false;
}
