/*
 * Fills and empties the part of AnalysisState that holds the attached arrays, the map and the
 * variable names. NewAnalysisWindow has to run before anything is attached, since it replaces the
 * file table and the map. Each AttachFile then fills the next slot and feeds the name list, which
 * the first array starts and later ones extend.
 */
#include "dataanalysis/zep_hand_over.h"

#include <algorithm>
#include <string>

#include "core/file_path.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/bookmarks.h"
#include "platform/messages.h"
#include "views/graphic_notes.h"

void NewAnalysisWindow() {
  Trace("DERuvir  TMultiZep.FormCreate");
  tAnalysisState& st = AnalysisState;
  st.Files = tAnalysisFiles{};
  st.Variables = tAnalysisVariables{};
  st.Plot.ShowDataBox = true;
  st.Plot.ShowCursorValues = true;
  st.View.ScreenLayout = 13;
  // The window's fields are set one by one, not replaced as a whole, so StartMode survives.
  tAnalysisWindow& w = st.Window;
  w.FullMenu = w.ExtraMenu = false;
  w.LayoutReady = w.WindowReady = w.PaintEnabled = false;
  w.WindowOpen = true;
  w.MapAttached = w.MapsMoved = false;
  w.ZepMap = TDrawMap{};
  // The status bar names nothing of a window before.
  w.StatusPanels = FirstStatusPanels();
  Bookmarks.Reset();
  // A new window starts without notes over its graphic.
  ClearNotes();
  st.Gears = tAnalysisGears{};
}

void ReleaseAnalysisWindow() {
  AnalysisState.Files.DataFiles = {};
  AnalysisState.Files.FileCount = 0;
  AnalysisState.Window.ZepMap = TDrawMap{};
  AnalysisState.Window.MapAttached = false;
}

bool AttachFile(const tZepRealDataArray& array) {
  Trace("DERuvir  TMultiZep.AttachFile");
  tAnalysisFiles& files = AnalysisState.Files;
  if (files.FileCount >= MaxAnalysisFiles) {
    platform::ShowMessage("ZEP can only handle 5 data files", platform::MessageKind::Warning);
    return false;
  }
  // Raised before the store, so the files take slots from 1 up.
  ++files.FileCount;
  files.DataFiles[files.FileCount] = array;
  if (files.FileCount == 1) LoadVariableList();
  else MergeVariableList(files.FileCount);
  // The short name of the legend and the data box: the file's name, without its
  // extension where the whole would be cut.
  std::string name = FileNamePart(array.GetDataName1());
  if (name.size() > MasterFileNameLength) name = WithExtension(name, "");
  SetMasterFileName(files.FileCount, name);
  // Each attach makes file 1 the feature file again; a caller that wants another must choose it
  // afterwards, as OpenVemofile does.
  files.FeatureFile = 1;
  return true;
}

void AttachMap(const TDrawMap& map) {
  tAnalysisWindow& w = AnalysisState.Window;
  w.ZepMap = map;
  w.MapAttached = true;
  // The window draws no driver activity view of its own map until asked to.
  w.ZepMap.ThirdViewShown = false;
  w.ZepMap.MapCursorShown = false;
  w.ZepMap.SubCursorShown = false;
}

void SetStartMode(std::int32_t mode) { AnalysisState.Window.StartMode = mode; }

void LoadVariableList() {
  tAnalysisVariables& variables = AnalysisState.Variables;
  const tZepRealDataArray& first = AnalysisState.Files.DataFiles[1];
  variables.VarLast = first.GetVectorLength();
  variables.MasterList.clear();
  // The bound is inclusive: a vector length of 3 gives four names, 0 to 3.
  for (std::int32_t k = 0; k <= variables.VarLast; ++k) variables.MasterList.push_back(first.GetVariableName(k));
  AnalysisState.Files.IdenticalFiles = true;
}

void MergeVariableList(std::int32_t file) {
  tAnalysisFiles& files = AnalysisState.Files;
  tAnalysisVariables& variables = AnalysisState.Variables;
  const tZepRealDataArray& added = files.DataFiles[file];
  // Catches missing names, which the loop cannot see: with VarLast 3, a file with three of the
  // four names has length 2 and appends nothing.
  if (added.GetVectorLength() != variables.VarLast) files.IdenticalFiles = false;
  for (std::int32_t k = 0; k <= added.GetVectorLength(); ++k) {
    const std::string name = added.GetVariableName(k);
    const std::string key = VariableNameKey(name);
    const bool listed = std::any_of(variables.MasterList.begin(), variables.MasterList.end(),
                                    [&](const std::string& listedName) { return VariableNameKey(listedName) == key; });
    if (listed) continue;
    files.IdenticalFiles = false;
    // VarLast stays as it was: OpenVemofile takes the names beyond it as those still needing plot
    // records.
    variables.MasterList.push_back(name);
  }
}
