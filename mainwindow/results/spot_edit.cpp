#include "mainwindow/results/spot_edit.h"

#include <cmath>
#include <cstddef>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "mainwindow/results/results_services.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/state/value_entry.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tSpotEditState SpotEditState;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { SpotEditState.Reset(); });

constexpr double kSamePoint = 5e-4;

tSpotEditState& S() { return SpotEditState; }

double& Coordinate(tGeoPoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }
double Coordinate(const tGeoPoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

tGeometryUnit& CurrentFile() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature); }

std::size_t At(int point) { return static_cast<std::size_t>(point); }

// While both sides are edited a right point's left twin moves with it.
bool MovesTwin(int point) { return MainWindowState.Display.EditSides == 0 && point < LeftTwin(1); }

// The copy before editing holds the current file's points.
bool UndoCopyOfCurrentFile() { return S().UndoFile == MainWindowState.nGeoFeature; }

// After a stored change: the mark follows the bytes a save would write, the model is made
// anew, the views told. The other values stay bit for bit as they are (the solved hub
// points among them), so that the spot's undo gives back exactly what it took.
void PointMoved(tGeometryUnit& file, tMainWindowHooks& hooks) {
  file.MarkChangedByContent();
  file.DudiForRecompute();
  RefreshAfterMovedPoint(hooks);
}

}  // namespace

std::string SpotValueText(double value) { return FixedPointText(value, 8, 3).substr(0, 8); }

void SpotEditComboChosen(const std::string& text, tMainWindowHooks& /*hooks*/) {
  const auto& st = MainWindowState;
  if (!st.EditsLive) return;
  std::int32_t n = 0;
  // A point the file cannot have is refused as a text that is no number: typed key by key,
  // "999" passes "9" and "99" on the way, and a box at each key would take the next keys.
  if (!TextToInteger(text.substr(0, text.find(' ')), n) || n > MaxPointNumber) {
    S().ComboColor = tEntryColor::Error;
    return;
  }
  if (n > 0 && st.nGeoFiles > 0 && st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles) {
    S().UndoFile = st.nGeoFeature;
    S().UndoPoints = CurrentFile().Geometry().Points;
  }
  if (n > 0) PrepareVariableX(n);
  S().ComboColor = tEntryColor::Normal;
}

void PrepareVariableX(int n) {
  if (!VerifyEditFileOpen()) return;
  if (n < 1 || n > MaxPointNumber) {
    platform::ShowMessage("RazOvuva  PrepareVariableX has nVar=" + std::to_string(n));
    return;
  }
  auto& s = S();
  s.EditVariableX = n;
  const tPointTable& points = CurrentFile().Geometry().Points;
  const tPointTable& before = UndoCopyOfCurrentFile() ? s.UndoPoints : points;
  for (int axis = 0; axis < 3; ++axis) {
    const double shown = Coordinate(points[At(n)], axis) + Coordinate(points[0], axis);
    const double undo = Coordinate(before[At(n)], axis) + Coordinate(before[0], axis);
    s.Text[static_cast<std::size_t>(axis)] = SpotValueText(shown);
    s.OrigText[static_cast<std::size_t>(axis)] = SpotValueText(undo);
    s.Color[static_cast<std::size_t>(axis)] =
        std::fabs(shown - undo) < kSamePoint ? tEntryColor::Normal : tEntryColor::Changed;
  }
  s.Typed = {};
}

void ProcessSpotEdit(int axis, tMainWindowHooks& hooks) {
  auto& s = S();
  const auto& st = MainWindowState;
  if (axis < 0 || axis > 2 || !VerifyEditFileOpen()) return;
  tEntryColor& color = s.Color[static_cast<std::size_t>(axis)];
  if (!st.EditsLive) {
    color = tEntryColor::Normal;
    return;
  }
  const int n = s.EditVariableX;
  if (n < 1 || n > MaxPointNumber) {
    platform::ShowMessage(std::string("RazOvuva invalid ") + "XYZ"[axis] + "edit EditVariableX=" + std::to_string(n));
    return;
  }
  const tValueEntry entry = ValFraction(s.Text[static_cast<std::size_t>(axis)]);
  if (!entry.Read()) {
    color = tEntryColor::Error;
    return;
  }
  tGeometryUnit& file = CurrentFile();
  tPointTable& points = file.Geometry().Points;
  const double stored = entry.value - Coordinate(points[0], axis);
  Coordinate(points[At(n)], axis) = stored;
  // Twins are stored with the same sign of Y: the same stored value serves both.
  if (MovesTwin(n)) Coordinate(points[At(LeftTwin(n))], axis) = stored;
  color = tEntryColor::Normal;
  s.Typed[static_cast<std::size_t>(axis)] = false;
  PointMoved(file, hooks);
}

void SpotEditChange(int axis, const std::string& text, tMainWindowHooks& hooks) {
  if (axis < 0 || axis > 2 || !MainWindowState.EditsLive) return;
  S().Text[static_cast<std::size_t>(axis)] = text;
  S().Typed[static_cast<std::size_t>(axis)] = true;
  if (MainWindowSettings.UpOnChange) {
    ProcessSpotEdit(axis, hooks);
    return;
  }
  S().Color[static_cast<std::size_t>(axis)] = ValFraction(text).Read() ? tEntryColor::Normal : tEntryColor::Error;
}

void SpotEditExit(int axis, tMainWindowHooks& hooks) {
  if (axis < 0 || axis > 2) return;
  if (S().Typed[static_cast<std::size_t>(axis)]) ProcessSpotEdit(axis, hooks);
  if (axis == 1) hooks.KeyboardCompute();
}

void SpotUpDownClick(int axis, bool up, tMainWindowHooks& hooks) {
  auto& s = S();
  if (axis < 0 || axis > 2 || !MainWindowState.EditsLive || s.EditVariableX <= 0) return;
  std::string& text = s.Text[static_cast<std::size_t>(axis)];
  const tValueEntry entry = ValFraction(text);
  if (!entry.Read()) return;
  const double step = MainWindowState.UpDownStep;
  text = SpotValueText(up ? entry.value + step : entry.value - step);
  ProcessSpotEdit(axis, hooks);
}

void SpotEditBegin() {
  const auto& st = MainWindowState;
  S().TypingFile = -1;
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return;
  S().TypingFile = st.nGeoFeature;
  S().TypingPoints = CurrentFile().Geometry().Points;
}

void SpotEditGiveBack(int axis, const std::string& text, tMainWindowHooks& hooks) {
  auto& s = S();
  const auto& st = MainWindowState;
  if (axis < 0 || axis > 2) return;
  s.Text[static_cast<std::size_t>(axis)] = text;
  s.Typed[static_cast<std::size_t>(axis)] = false;
  s.Color[static_cast<std::size_t>(axis)] = tEntryColor::Normal;
  const int n = s.EditVariableX;
  if (s.TypingFile != st.nGeoFeature || s.TypingFile > st.nGeoFiles || n < 1 || n > MaxPointNumber) return;
  tGeometryUnit& file = CurrentFile();
  tPointTable& points = file.Geometry().Points;
  bool moved = false;
  for (const int k : {n, MovesTwin(n) ? LeftTwin(n) : n})
    if (points[At(k)] != s.TypingPoints[At(k)]) {
      points[At(k)] = s.TypingPoints[At(k)];
      moved = true;
    }
  if (moved) PointMoved(file, hooks);
}

void SpotEditUndoButtonClick(tMainWindowHooks& hooks) {
  auto& s = S();
  const int n = s.EditVariableX;
  if (!VerifyEditFileOpen() || n < 1 || n > MaxPointNumber || !UndoCopyOfCurrentFile()) return;
  // The copy itself goes back, not its rounded text: the point is exactly as it was.
  tGeometryUnit& file = CurrentFile();
  tPointTable& points = file.Geometry().Points;
  points[At(n)] = s.UndoPoints[At(n)];
  if (MovesTwin(n)) points[At(LeftTwin(n))] = s.UndoPoints[At(LeftTwin(n))];
  PrepareVariableX(n);
  PointMoved(file, hooks);
}
