/*
 * Lists a geometry record's points as text and runs a caller-supplied dialog on the current file;
 * neither function calls the other.
 */
#include "mainwindow/editing/define_view.h"

#include "core/formatting.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/editing/move_points.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

std::vector<std::string> DefineViewPointLines(const TSuspensionGeometryRecord& g) {
  std::vector<std::string> lines;
  for (int n = 0; n <= MaxPointNumber; ++n) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
    // Skipped points leave gaps, so a line's index is not its point number.
    if (!IsDefinedPoint(p)) continue;
    std::string number = std::to_string(n);
    // The size test keeps the unsigned subtraction from wrapping; 7 gets two blanks, 200 none.
    number.insert(0, number.size() < 3 ? 3 - number.size() : 0, ' ');
    lines.push_back(number + " " + VectorToText10(p));
  }
  return lines;
}

void View3dDefineMenuClick(const tDefineViewDialog& dialog) {
  auto& st = MainWindowState;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) {
    platform::ShowMessage("RazOvuva  You must open a file before doing Define a View");
    return;
  }
  // Cleared before the dialog runs, so a cancel leaves it false too.
  st.FitFormsToMain = false;
  const TSuspensionGeometryRecord copy = st.GeoFile(st.nGeoFeature).Geometry();
  if (dialog(copy)) platform::ShowMessage("ACCEPT new Elevation, Rotation, etc.");
}
