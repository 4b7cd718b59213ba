#include "mainwindow/files/rear_files.h"

#include "core/formatting.h"
#include "core/program_options.h"
#include "core/small_dialogs.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/results/open_file_kinds.h"
#include "platform/messages.h"

namespace {

tMainWindowState& State() { return MainWindowState; }

// A rear suspension does not steer: a file that permits steering may be marked so.
void OfferNoSteering(tGeometryUnit& file, const std::string& name) {
  TSuspensionGeometryRecord& g = file.Geometry();
  if (g.NoSteering_Type) return;
  if (!platform::AskYesNo(platform::Lines({"The Rear geometry file " + name,
                                           "permits steering input.  Rear suspensions do not steer.",
                                           "Do you want to set the NoSteering option?"})))
    return;
  g.NoSteering_Type = true;
  file.AcceptEdit();
}

// X runs rearward from the rear axle: a centre of gravity at 0 or behind it would turn
// the load transfer of the vehicle-dynamics calculations around.
void OfferCentreOfGravity(tGeometryUnit& file, const std::string& name) {
  TSuspensionGeometryRecord& g = file.Geometry();
  double& x = g.Points[CGPointNumber].X;
  if (x < 0.0) return;
  if (!platform::AskYesNo(platform::Lines(
          {"This Rear geometry file " + name, "has the Center of Gravity " + RealToText10(x) + " BEHIND the rear axle.",
           "You should change the CG location so Vehicle Dynamics calculations will work properly.",
           "Do you want to change the CG fore-aft location?"})))
    return;
  double value = x;
  if (!InputRealDialog("Get CG fore-aft loaction", "Current Fore-aft location is " + RealToText10(x), value)) return;
  x = value;
  file.AcceptEdit();
}

// Everything after a successful read: the file becomes the current rear file, is
// checked as a rear suspension, enters the GeoRear list, meets the front files' units
// and is computed.
void AdoptRearFile(int k, tMainWindowHooks& hooks) {
  auto& st = State();
  const std::string name = st.CurrentFileName;
  tGeometryUnit& file = st.RearFile(k);
  hooks.SetStatusText("Open " + name);
  file.UpdateDraglinkSteering();
  OfferNoSteering(file, name);
  OfferCentreOfGravity(file, name);
  hooks.ShowNotes({});
  st.nRearFeature = k;
  SayWhenOpenTwice(file.GetFileName(), k, true);
  st.RecentFiles.GeoRear.AddFilename(name, true);
  hooks.UpdateGeoRearFilenames();
  OfferUnitsOfFrontFile(file, "LoadGeoRearFile", name);
  st.RearActive = true;
  hooks.PrepareMenus();
  ComputeRearAfterLoad(hooks);
}

// The rear values leave the computation with the last rear file. The front files keep
// their compute mode and position, so that Compute goes on computing them; only with no
// front file open either does everything return to its start.
void CloseRearComputeState(tMainWindowHooks& hooks) {
  auto& st = State();
  if (st.nGeoFiles <= 0) {
    ResetComputeState(hooks);
    return;
  }
  auto& c = st.Compute;
  c.RearRide = c.RearRoll = c.RearLeftValue = c.RearRightValue = c.RearPitch = 0.0;
  ClearPartPosition(c.RearSetupChangesRight);
  ClearPartPosition(c.RearSetupChangesLeft);
  st.EditsLive = false;
  hooks.ShowKeyboardValues();
  st.EditsLive = true;
}

}  // namespace

bool VerifyFrontFileForRear() {
  if (State().nGeoFiles >= 1) return true;
  platform::ShowMessage(platform::Lines(
      {"You must OPEN a suspension under the FILES menu before using the REAR menu.",
       "To EDIT a rear suspension file, use the FILES menu, make the changes, save the file",
       "You may analyze a rear suspension files using the FILES menu",
       "Only yse the REAR menu when analyzing both front and resr auspensions."}));
  return false;
}

bool LoadGeoRearFile(bool debugRead, tMainWindowHooks& hooks) {
  auto& st = State();
  Trace("RazOvuva LoadGeoRearFile( " + st.CurrentFileName);
  if (st.CurrentForm <= 2) hooks.PrepareForm(0);
  bool loaded = false;
  if (st.nRearFiles >= MaxGeoFiles) {
    platform::ShowMessage("You can only load 5 Rear Geometry files");
  } else {
    st.PermitAutoPaint = false;
    st.RearDisplayReady = false;
    const int k = ++st.nRearFiles;
    loaded = ReadIntoSlot(st.RearFile(k), st.CurrentFileName, debugRead);
    if (loaded) {
      AdoptRearFile(k, hooks);
    } else {
      --st.nRearFiles;
      if (st.nRearFiles == 0) st.RearActive = false;
      hooks.PrepareMenus();
    }
    // A failed load computes nothing, so nothing else turns painting back on.
    st.PermitAutoPaint = true;
  }
  ListLoadedFiles(hooks);
  return loaded;
}

bool OfferToSaveRearBeforeClose(int n) { return MayClose(RearFileKind(), n); }

void CloseRearFileNumber(int n, tMainWindowHooks& hooks) {
  auto& st = State();
  if (n < 1) {
    platform::ShowMessage("You must open a Rear file before you close");
    return;
  }
  if (n != st.nRearFiles) {
    platform::ShowMessage("RazOvuva  CloseRearFileNumber invalid nFile=" + std::to_string(n),
                          platform::MessageKind::Error);
    return;
  }
  const std::string name = st.RearFile(n).GetFileName();
  st.RearFile(n).Done();
  --st.nRearFiles;
  if (st.nRearFeature > st.nRearFiles) st.nRearFeature = st.nRearFiles;
  UnmarkOpenName(st.RecentFiles.GeoRear, name);
  hooks.UpdateGeoRearFilenames();
  if (st.nRearFiles == 0) {
    st.RearActive = false;
    st.RearDisplayReady = false;
    hooks.PrepareMenus();
    hooks.PrepareForm(st.CurrentForm);
    CloseRearComputeState(hooks);
  } else {
    hooks.DisplaySuspension(true);
    // The closed file leaves the rear picture too.
    DisplayRearSuspension(hooks);
  }
}

bool SaveCurrentRearFile() {
  tGeometryUnit* file = CurrentRearFile();
  if (!file) {
    platform::ShowMessage("You must open a file before you save");
    return false;
  }
  return file->SaveGeometryFile("", false, false, false);
}

bool CurrentRearFileNeedsAName() {
  const tGeometryUnit* file = CurrentRearFile();
  return file && file->IsNewDesign();
}

bool SaveCurrentRearFileAs(const std::string& name, tMainWindowHooks& hooks) {
  tGeometryUnit* file = CurrentRearFile();
  if (!file) {
    platform::ShowMessage("You must open a rear file before you save");
    return false;
  }
  if (!SaveOpenFileAs(*file, name, false, State().RecentFiles.GeoRear)) return false;
  hooks.PrepareMenus();
  hooks.UpdateGeoRearFilenames();
  return true;
}

bool OpenRearTemplate(const tRearTemplate& entry, tMainWindowHooks& hooks) {
  if (!VerifyFrontFileForRear()) return false;
  if (entry.File.Standard == nullptr) {
    platform::ShowMessage("This rear template is not available yet.");
    return false;
  }
  auto& st = State();
  st.CurrentFileName = FindSampleFile(st.ProgramDir, entry.File.For(ProgramOptions.MetricSetting));
  if (!(entry.AsFront ? LoadGeometryFile(false, hooks) : LoadGeoRearFile(false, hooks))) return false;
  // The design is the user's from here on, the template the next Rear > New's.
  (entry.AsFront ? st.GeoFile(st.nGeoFiles) : st.RearFile(st.nRearFiles)).StartNewDesign();
  return true;
}
