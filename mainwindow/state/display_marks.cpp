#include "mainwindow/state/display_marks.h"

#include <functional>

#include "geometry/geometry_unit.h"
#include "mainwindow/state/main_window_state.h"

namespace {

void ForEveryFile(const std::function<void(tGeometryUnit&)>& mark) {
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFiles < 1) return;
  for (int k = 1; k <= st.nGeoFiles; ++k) mark(st.GeoFile(k));
}

}  // namespace

void DudiRcAllFiles() {
  MainWindowState.DudiRcOn = true;
  ForEveryFile([](tGeometryUnit& file) { file.DudiPoint400(); });
}

void SetTraceAllFiles(int traceKind) {
  ForEveryFile([traceKind](tGeometryUnit& file) { file.DudiSpecialPoint(traceKind); });
}

void SetPointTraceAllFiles(int point) {
  ForEveryFile([point](tGeometryUnit& file) { file.DudiPoint(point); });
}
