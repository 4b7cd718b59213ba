#include "mainwindow/editing/edit_jig_files.h"
#include "mainwindow/editing/edit_panel_state.h"

#include <array>

#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_aarm_file.h"
#include "jigs/jig_upright_file.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

enum class tJigKind { Aarm, Upright, BellCrank };

// The jig slots of the record by edit number: its kind, the side words of the dialog
// title (both, right, left) and the right and left jig with their presence flags.
struct tJigFileEntry {
  int editNumber;
  tJigKind kind;
  std::array<const char*, 3> sideWords;
  tJigAarmData TSuspensionGeometryRecord::*rightArm, TSuspensionGeometryRecord::*leftArm;
  bool TSuspensionGeometryRecord::*haveRight, TSuspensionGeometryRecord::*haveLeft;
};

using R = TSuspensionGeometryRecord;
constexpr tJigFileEntry kEntries[] = {
    {201, tJigKind::Aarm, {"Lower", "Right Lower", "Left Lower"}, &R::RightLowerJig, &R::LeftLowerJig,
     &R::Have_RightLower, &R::Have_LeftLower},
    {202, tJigKind::Aarm, {"Upper", "Right Upper", "Left Upper"}, &R::RightUpperJig, &R::LeftUpperJig,
     &R::Have_RightUpper, &R::Have_LeftUpper},
    {203, tJigKind::Upright, {"Upright", "Right Upright", "Left Upright"}, nullptr, nullptr, &R::Have_RightFix,
     &R::Have_LeftFix},
    {212, tJigKind::BellCrank, {"Bell", "Right Bell", "Left Bell"}, &R::RightBellCrankJig, &R::LeftBellCrankJig,
     &R::Have_RightBellCrank, &R::Have_LeftBellCrank},
};

const tJigFileEntry* FindEntry(int editNumber) {
  for (const tJigFileEntry& entry : kEntries)
    if (entry.editNumber == editNumber) return &entry;
  return nullptr;
}

int Sides() { return MainWindowState.Display.EditSides; }
bool LeftSide() { return Sides() == 2; }

TSuspensionGeometryRecord& Current() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

// The jig of the entry on the side edited, or null when the record has none there.
tJigAarmData* ArmOf(const tJigFileEntry& entry, TSuspensionGeometryRecord& g) {
  if (!(g.*(LeftSide() ? entry.haveLeft : entry.haveRight))) return nullptr;
  return &(g.*(LeftSide() ? entry.leftArm : entry.rightArm));
}
tJigUprightData* UprightOf(TSuspensionGeometryRecord& g) {
  if (!(LeftSide() ? g.Have_LeftFix : g.Have_RightFix)) return nullptr;
  return LeftSide() ? &g.LeftFix : &g.RightFix;
}

std::optional<tJigFileDialog> Dialog(int editNumber, int sides, const char* verb) {
  const tJigFileEntry* entry = FindEntry(editNumber);
  if (!entry || sides < 0 || sides > 2) return std::nullopt;
  const std::string side = entry->sideWords[static_cast<std::size_t>(sides)];
  const bool open = std::string(verb) == "Open";
  switch (entry->kind) {
    case tJigKind::Aarm: return tJigFileDialog{std::string(verb) + " a " + side + " A-arm file", "*.ARM A-arm files|*.ARM", "ARM"};
    case tJigKind::Upright:
      return tJigFileDialog{std::string(verb) + " a " + side + (open ? " file" : " Upright file"),
                            "*.FIX Upright files|*.FIX", "FIX"};
    case tJigKind::BellCrank:
      return tJigFileDialog{std::string(verb) + " a " + side + " Crank file", "*.BCK Bell Crank files|*.BCK", "BCK"};
  }
  return std::nullopt;
}

// The upright's body points E, B and S become the fixture points of side s (1 right,
// 2 left), and the side's wheel values its fixture extras.
void CopyUprightToFixture(const tJigUprightData& jig, TSuspensionGeometryRecord& g, int s) {
  g.FIXcoords[s][1] = jig.BodyE;
  g.FIXcoords[s][2] = jig.BodyB;
  g.FIXcoords[s][3] = jig.BodyS;
  const bool left = s == 2;
  // FIX_Extra[side, k]: rows 1 and 2 hold the right side's twelve values, 3 and 4 the left's.
  const auto extra = [&g, left](int k) -> double& {
    return g.FIX_Extra[(left ? 3 : 1) + (k - 1) / 6][(k - 1) % 6 + 1];
  };
  extra(1) = left ? g.Wheel_Offset_Unload : g.Wheel_Offset_Loaded;
  extra(2) = left ? g.Wheel_Spacer_Unload : g.Wheel_Spacer_Loaded;
  extra(9) = left ? g.Rim_Width_Unload : g.Rim_Width_Loaded;
}

}  // namespace

std::optional<tJigFileDialog> JigOpenDialog(int editNumber, int sides) { return Dialog(editNumber, sides, "Open"); }
std::optional<tJigFileDialog> JigSaveDialog(int editNumber, int sides) { return Dialog(editNumber, sides, "Save"); }

std::string JigOpenNotBuiltText(int editNumber, int jigMode) {
  Trace("Jig file open for edit " + std::to_string(editNumber) + ", jig mode " + std::to_string(jigMode));
  return platform::Lines({"Opening a JIG file here is not yet available.",
                          "This will OPEN a JIG file and copy the contents to the Edit form"});
}

std::string JigSaveNotBuiltText(int editNumber) {
  Trace("Jig file save for edit " + std::to_string(editNumber));
  return platform::Lines({"Saving a JIG file here is not yet available.",
                          "This will SAVE a JIG file containing the contents of the Edit form."});
}

std::optional<tJigNotes> OpenJigFileIntoPanel(const std::string& fileName, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  const tJigFileEntry* entry = FindEntry(st.EditNumber);
  if (!entry || !VerifyEditFileOpen()) return std::nullopt;
  TSuspensionGeometryRecord& g = Current();
  tJigNotes shown;
  if (entry->kind == tJigKind::Upright) {
    tJigUprightData* jig = UprightOf(g);
    if (!jig || !OpenUprightJigFile(*jig, fileName)) return std::nullopt;
    CopyUprightToFixture(*jig, g, LeftSide() ? 2 : 1);
    // Both sides edited: the right jig's points stand on the left too, with the left wheel values.
    if (Sides() == 0) CopyUprightToFixture(*jig, g, 2);
    shown = {jig->FileName, jig->Description, jig->Notes};
  } else {
    tJigAarmData* jig = ArmOf(*entry, g);
    if (!jig || !ReadAarmFile(*jig, fileName)) return std::nullopt;
    shown = {jig->FileName, jig->AarmDescrip, jig->Notes};
  }
  hooks.PrepareEditPanel();
  // Changed and not computed: the jig panels take that colour and show the opened jig.
  SetEditJigMode(2, hooks);
  return shown;
}

bool SaveJigFileFromPanel(const std::string& fileName, const std::string& partName,
                          const std::vector<std::string>& notes) {
  auto& st = MainWindowState;
  const tJigFileEntry* entry = FindEntry(st.EditNumber);
  if (!entry || !VerifyEditFileOpen()) return false;
  TSuspensionGeometryRecord& g = Current();
  constexpr std::size_t kDescriptionLength = 80;
  const auto update = [&](std::string& description, std::vector<std::string>& jigNotes) {
    if (!partName.empty()) description = partName.substr(0, kDescriptionLength);
    if (!notes.empty()) jigNotes = notes;
  };
  if (entry->kind == tJigKind::Upright) {
    tJigUprightData* jig = UprightOf(g);
    if (!jig) return false;
    update(jig->Description, jig->Notes);
    return SaveUprightFile(*jig, fileName, Sides());
  }
  tJigAarmData* jig = ArmOf(*entry, g);
  if (!jig) return false;
  update(jig->AarmDescrip, jig->Notes);
  return SaveAarmFile(*jig, fileName, Sides());
}

void StoreJigPartName(const std::string& name) {
  if (!VerifyEditFileOpen()) return;
  auto& st = MainWindowState;
  st.GeoFile(st.nGeoFeature).SaveJigPartName(st.EditNumber, st.Display.EditSides, name);
  // The part-name row shows the stored name until the rows are prepared again.
  EditPanelState.VarName = name;
}
