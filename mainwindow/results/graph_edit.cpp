/*
 * Turns the panel's entries into coordinates of one design point, writes them into the current
 * geometry file and reruns the data sweep. Choosing a point loads it with its partner, and
 * ResetGraphEdit makes it the base the bars measure from. A bar then derives Current from Base and
 * calls GraphEditSolve, while a typed coordinate waits in Current for the next solve.
 * GraphEditState carries the coordinates, texts and colours between calls.
 */
#include "mainwindow/results/graph_edit.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "mainwindow/results/results_services.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "suspension/sweep_engine.h"

tGraphEditState GraphEditState;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { GraphEditState.Reset(); });

constexpr int kInnerTieRod = 9, kOuterTieRod = 8;
constexpr int kBothSides = 0, kRightSide = 1, kLeftSide = 2;
// A line shorter than this has no direction to move along.
constexpr double kShortestLine = 5e-4;

tGraphEditState& S() { return GraphEditState; }
tDisplayState& D() { return MainWindowState.Display; }
std::size_t At(int k) { return static_cast<std::size_t>(k); }

// A file is open and current (said by the guard where the Part asks for it).
bool FileCurrent() {
  const auto& st = MainWindowState;
  // Files are numbered from 1: with two open, the current number must be 1 or 2. CurrentFile makes
  // no such check, so its callers test this or the guard first.
  return st.nGeoFiles > 0 && st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles;
}
tGeometryUnit& CurrentFile() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature); }

bool IsPoint(int n) { return n >= 1 && n <= MaxPointNumber; }

std::array<double, 3> Coordinates(const tGeoPoint& p) { return {p.X, p.Y, p.Z}; }

// The twin written while both sides are edited: n + 100 below 100, n - 100 from 101.
int TwinOf(int n) {
  if (n < kLeftTwinOffset) return LeftTwin(n);
  if (n > kLeftTwinOffset) return n - kLeftTwinOffset;
  // The offset itself belongs to neither side; a negative answer tells GraphEditSolve to write no
  // twin.
  return -1;
}

std::string EditText(double value) { return FixedPointText(value, 8, 3); }

void ShowCoordinates(tEntryColor color) {
  for (std::size_t k = 0; k < 3; ++k) {
    S().Text[k] = EditText(S().Current[k]);
    S().Color[k] = color;
  }
}

// Position 50 with scale 2 gives 50 x 2 x 0.01 = 1. The sign follows the bar, and the callers
// subtract the step.
double Step(int position) { return position * D().GraphEditFactor * 0.01; }

}  // namespace

void GraphEditComboBoxChange(const std::string& text, tMainWindowHooks& /*hooks*/) {
  auto& s = S();
  auto& d = D();
  if (!MainWindowState.EditsLive) return;
  const std::string trimmed = TrimLeadingBlanks(text);
  std::int32_t n = 0;
  // Just the text before the first blank is read, so "9 Steering Tie-Rod Inner" gives 9. Without a
  // blank the whole text is tried, and a failure leaves the point chosen before in force.
  if (!TextToInteger(trimmed.substr(0, trimmed.find(' ')), n)) {
    s.ComboColor = tEntryColor::Error;
    return;
  }
  d.GraphEditPoint = n;
  s.ComboColor = tEntryColor::Normal;
  s.LengthRefusalSaid = false;
  if (n == kInnerTieRod) {
    d.GraphEditCompanion = kOuterTieRod;
    s.VarText = "T Tie-rod inner";
  } else {
    platform::ShowMessage("Unknown Variable selection " + std::to_string(n) + " is not defined");
  }
  ShowGraphEditSides();
  if (!VerifyEditFileOpen()) return;
  const tPointTable& points = CurrentFile().Geometry().Points;
  // Every point the solve may write is loaded first, so that a move starts from it.
  if (IsPoint(n)) s.Current = Coordinates(points[At(n)]);
  const int partner = d.GraphEditCompanion;
  // Cleared first, so that a point without a partner has length 0 and the length bar refuses to
  // move it.
  s.Length = 0.0;
  s.CheckValueText.clear();
  if (IsPoint(partner) && partner != n) {
    s.Partner = Coordinates(points[At(partner)]);
    s.Length = std::hypot(s.Current[0] - s.Partner[0], s.Current[1] - s.Partner[1], s.Current[2] - s.Partner[2]);
    s.CheckValueText = RealToText10(s.Length);
  }
  ResetGraphEdit(true);
}

void ResetGraphEdit(bool writeScale) {
  auto& s = S();
  if (!FileCurrent()) return;
  s.Base = s.Current;
  ShowCoordinates(tEntryColor::Normal);
  // False when the scale box itself is the caller, so that the text being typed there is not
  // replaced by a formatted one.
  if (writeScale) {
    s.ScaleText = EditText(D().GraphEditFactor);
    s.ScaleColor = tEntryColor::Normal;
  }
  s.Bars = {};
  s.Count = 0;
  s.CounterText = "0 count";
  // The next solve then makes a new drag instead of continuing from positions solved for the old
  // base.
  s.Drag.reset();
}

void GraphEditScaleEditChange(double scale, const std::string& text) {
  if (!MainWindowState.EditsLive) return;
  S().ScaleText = text;
  D().GraphEditFactor = scale;
  S().ScaleColor = tEntryColor::Normal;
  ResetGraphEdit(false);
}

void GraphEditCoordinateChange(int axis, double value, const std::string& text) {
  auto& s = S();
  if (!MainWindowState.EditsLive || axis < 0 || axis > 2) return;
  s.Text[At(axis)] = text;
  // Base stays as it is until the next reset, so the bars still measure from there.
  s.Current[At(axis)] = value;
  s.Color[At(axis)] = tEntryColor::Normal;
}

void GraphEditScrollBarChange(int bar, int position, tMainWindowHooks& hooks) {
  auto& s = S();
  if (!MainWindowState.EditsLive || bar < 0 || bar > kGraphEditLengthBar) return;
  s.Bars[At(bar)] = position;
  if (bar < kGraphEditLengthBar) {
    // Measured from Base and not from Current, so that repeated bar events do not add up. With a
    // base of 10 and scale 1, position 100 gives 9 and a return to 0 gives 10 again.
    s.Current[At(bar)] = s.Base[At(bar)] - Step(position);
    s.Text[At(bar)] = EditText(s.Current[At(bar)]);
    s.Color[At(bar)] = tEntryColor::Pending;
    GraphEditSolve(hooks);
    return;
  }
  // Along the line from the partner: the base's own distance changes by the step, so
  // that the bar at +100 with scale 1 takes exactly 1 off the line as the base has it.
  const double baseLength = std::hypot(s.Base[0] - s.Partner[0], s.Base[1] - s.Partner[1], s.Base[2] - s.Partner[2]);
  // Both lengths are tested because Base can have changed since Length was taken at the choice of
  // the point. This also keeps the division by baseLength below away from zero.
  if (!IsPoint(D().GraphEditCompanion) || D().GraphEditCompanion == D().GraphEditPoint || s.Length < kShortestLine ||
      baseLength < kShortestLine) {
    // A dragged bar sends many events, so the box appears once and stays quiet until a point is
    // chosen again.
    if (!s.LengthRefusalSaid)
      platform::ShowMessage(platform::Lines({"The length bar moves the point along the line from its partner point.",
                                             "This point has no partner, or the partner lies on the point.",
                                             "Choose \"9 Steering Tie-Rod Inner\" to move it along the tie rod."}));
    s.LengthRefusalSaid = true;
    return;
  }
  const double length = baseLength - Step(position);
  s.LengthText = RealToText10(length);
  // Scaling the vector from the partner keeps its direction. With the partner at 0, 0, 0, the base
  // at 0, 0, 10 and a step of 1, the length is 9 and the point lands at 0, 0, 9.
  for (std::size_t k = 0; k < 3; ++k) s.Current[k] = s.Partner[k] + (s.Base[k] - s.Partner[k]) * (length / baseLength);
  ShowCoordinates(tEntryColor::Pending);
  GraphEditSolve(hooks);
}

void GraphEditSolve(tMainWindowHooks& hooks) {
  auto& s = S();
  if (!FileCurrent()) return;
  tGeometryUnit& file = CurrentFile();
  TSuspensionGeometryRecord& g = file.Geometry();
  const int n = D().GraphEditPoint;
  // Without a valid point nothing is written, but the sweep still runs and is counted.
  if (IsPoint(n)) {
    const tGeoPoint point{s.Current[0], s.Current[1], s.Current[2]};
    g.Points[At(n)] = point;
    // The twin receives the same three coordinates, with no change of sign.
    if (D().EditSides == kBothSides && TwinOf(n) >= 0) g.Points[At(TwinOf(n))] = point;
    file.MarkChangedByContent();
    file.DudiForRecompute();
  }
  // Made at the first solve after a reset and kept for the following ones, so that the steps of
  // one drag share it.
  if (!s.Drag) s.Drag = std::make_shared<tSweepDrag>();
  // A steady clock is not moved by changes to the system time, so the elapsed time cannot come out
  // negative.
  const auto start = std::chrono::steady_clock::now();
  RunDataIteration(hooks);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  ++s.Count;
  s.CounterText = std::to_string(s.Count) + " count";
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%9.2f", elapsed.count());
  s.TimerText = std::string("E time: ") + seconds + " secs.";
}

void ShowGraphEditSides() {
  auto& d = D();
  if (!FileCurrent()) return;
  bool dataAsymmetric = false;
  // A file marked asymmetric is edited one side at a time even where its sides agree.
  if (!CurrentFile().IsAsymmetric(dataAsymmetric)) {
    d.EditSides = kBothSides;
    S().SideCaptions = {"Left", "Right", "BOTH"};
    return;
  }
  // An asymmetric file cannot stay on both sides, so the right side is taken; a side already
  // chosen is kept.
  if (d.EditSides == kBothSides) d.EditSides = kRightSide;
  S().SideCaptions = d.EditSides == kLeftSide ? std::array<std::string, 3>{"LEFT", "Right", "Both"}
                                              : std::array<std::string, 3>{"Left", "RIGHT", "Both"};
}

namespace {

void OneSide(int side, tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) return;
  TSuspensionGeometryRecord& g = CurrentFile().Geometry();
  // The file must be marked asymmetric before a side is chosen, since ShowGraphEditSides would
  // otherwise set both sides again. Any answer but Yes leaves the file and the side alone.
  if (!g.Want_Asymmetric) {
    if (platform::AskQuestion("Do you want this file to be Asymmetric?", platform::Buttons::YesNoCancel,
                              platform::Answer::Cancel) != platform::Answer::Yes)
      return;
    g.Want_Asymmetric = true;
    CurrentFile().MarkChangedByContent();
    hooks.PrepareMenus();
  }
  D().EditSides = side;
  ShowGraphEditSides();
}

}  // namespace

void GraphEditLeftButtonClick(tMainWindowHooks& hooks) { OneSide(kLeftSide, hooks); }
void GraphEditRightButtonClick(tMainWindowHooks& hooks) { OneSide(kRightSide, hooks); }

void GraphEditBothButtonClick(tMainWindowHooks& /*hooks*/) {
  if (!VerifyEditFileOpen()) return;
  tGeometryUnit& file = CurrentFile();
  TSuspensionGeometryRecord& g = file.Geometry();
  // Both sides may be edited together only when they agree, because each solve then writes one set
  // of coordinates to the point and its twin.
  if (file.VerifySymmetric(true, false)) {
    if (g.Want_Asymmetric) {
      g.Want_Asymmetric = false;
      // Marked as changed only when the flag really flips, so pressing the button on a symmetric
      // file does not mark it.
      file.MarkChangedByContent();
    }
    D().EditSides = kBothSides;
  } else {
    D().EditSides = kRightSide;
    platform::ShowMessage("The data is not symmetric - do not use the BOTH option.\r\nYou can now edit the RIGHT side");
  }
  ShowGraphEditSides();
}

void GraphEditIterationButtonClick(tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  AskFileOneIterationLimits(2, hooks);
}

void GraphEditSmartCheckBoxClick(bool checked, tMainWindowHooks& hooks) {
  D().SmartScaling = checked;
  hooks.PrepareMenus();
  GraphEditSolve(hooks);
}
