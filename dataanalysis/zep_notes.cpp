/*
 * Gathers what the graphic notes editor needs from the shared cursor marks and analysis state, and
 * opens the editor with it or puts a message in the status panel when ShowNotesEditor returns
 * false.
 */
#include "dataanalysis/zep_notes.h"

#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_cursor.h"
#include "mainwindow/state/main_window_state.h"

tNotesEditorRequest ZepNotesRequest(int mode) {
  tAnalysisState& st = AnalysisState;
  const tZepCursorMarks& m = ZepCursor;
  tNotesEditorRequest request;
  request.NoteMode = mode;
  request.NoteDragX1 = m.SelectionX1, request.NoteDragY1 = m.SelectionY1;
  request.NoteDragX2 = m.SelectionX2, request.NoteDragY2 = m.SelectionY2;
  request.NoteCursorPoint = st.Range.CursorPoint;
  tZepRealDataArray* feature = st.Files.Feature();
  const tPlotControlRecord* record = st.Variables.Record(st.Variables.FeatureVar);
  if (feature && record) {
    const std::int32_t e = record->FileVarIndex[st.Files.FeatureFile];
    const std::int32_t p = st.Range.CursorPoint;
    // Both upper bounds are inclusive, and element -1 means the feature file lacks the variable.
    // Outside these bounds nothing is read and NoteCursorValue keeps the value the request started
    // with.
    if (e >= 0 && e <= feature->GetVectorLength() && p >= feature->GetFirstPoint() && p <= feature->GetNumberPoints())
      request.NoteCursorValue = feature->GetVectorValue(p, e);
  }
  return request;
}

void OpenZepNotesEditor(int mode) {
  // The editor keeps its own size; the option stays off afterwards.
  MainWindowState.FitFormsToMain = false;
  if (!ShowNotesEditor(ZepNotesRequest(mode)))
    AnalysisState.Window.StatusPanels[5] = "The graphic notes editor is not available in this version.";
}
