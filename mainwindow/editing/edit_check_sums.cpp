/*
 * Fills the check texts beside the rows of the edit panel with distances, angles and sums measured
 * on the current file. UpdateEditCheckSums is the entry: once a file is known to be open it sets
 * the caption and offers the edit number to three tests in turn, and the first that knows the
 * number ends the work. The helpers take the file from MainWindowState and the variable of a row
 * from EditPanelState, so the rows must already hold the variables of this edit number. Some
 * panels also set option boxes and switch rows on or off. Three of them write to the file as well,
 * placing points that follow from others.
 */
#include "mainwindow/editing/edit_check_sums.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>

#include "core/geometry_math.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "geometry/jig_presence.h"
#include "geometry/point_access.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/edit_row_values.h"
#include "mainwindow/editing/edit_rows.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

using R = TSuspensionGeometryRecord;

tEditPanelState& Panel() { return EditPanelState; }
// Looked up on each call, so the helpers follow a change of the current file. It needs an open
// file, which UpdateEditCheckSums verifies before any helper runs.
tGeometryUnit& Unit() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature); }
R& Record() { return Unit().Geometry(); }
int Sides() { return MainWindowState.Display.EditSides; }
// True for side 2 alone. Side 0, which edits both sides, therefore shows the Loaded track, tire
// and rim values, as side 1 does.
bool Left() { return Sides() == 2; }
// The variable code that a row shows, negative when it shows none. Codes are compared with the
// point numbers, but a code need not be a point.
int Var(int row) { return Panel().RowVariable[static_cast<std::size_t>(row)]; }

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// A measure between the variables of two rows, or of a row and a fixed point; nothing
// when a row shows no variable.
using tMeasure = std::function<double(int, int)>;

// Check `k` (1 to 9): a seven-character prefix and the value, cut to fifteen characters.
void Check(int k, const std::string& prefix, double value) {
  // With a seven-character prefix eight characters remain for the number. A longer number loses
  // its last characters without rounding, so a longer prefix would cost digits.
  Panel().Row(k).CheckText = (prefix + BoxText(value)).substr(0, 15);
}
void CheckText(int k, const std::string& text) { Panel().Row(k).CheckText = text; }

// The check of two variables, left empty when either row shows none.
void CheckOf(int k, const std::string& prefix, const tMeasure& measure, int a, int b) {
  // Here a and b are variable codes, not row numbers. The text is cleared rather than left, since
  // the row may still hold the check of an earlier panel.
  if (a < 0 || b < 0) {
    Panel().Row(k).CheckText.clear();
    return;
  }
  Check(k, prefix, measure(a, b));
}
// Takes row numbers and turns them into variable codes. Use CheckOf directly when one end is a
// fixed point that no row shows.
void CheckRows(int k, const std::string& prefix, const tMeasure& measure, int rowA, int rowB) {
  CheckOf(k, prefix, measure, Var(rowA), Var(rowB));
}

double D(int a, int b) { return DistanceBetweenPoints(Record(), a, b); }
// The inclination of the line from b to a, positive when a is higher.
double I(int a, int b) { return InclinationBetweenPoints(Record(), b, a); }
// The Incline setting turns the same check from a distance into an inclination, so the prefix
// stays and only the meaning of the number changes.
double M(int a, int b) { return MainWindowSettings.Incline ? I(a, b) : D(a, b); }
double SA(int a, int b) { return SideViewAngleBetweenPoints(Record(), a, b); }
double FA(int a, int b) { return FrontViewAngleBetweenPoints(Record(), a, b); }
// The number is used as an index without a test, so it must lie between 0 and MaxPointNumber. V
// and W read through here and are wrapped in PointsOnly wherever they measure rows.
const tGeoPoint& P(int n) { return Record().Points[static_cast<std::size_t>(n)]; }
// Front-view angles of the line from a to b: from the vertical (V) and from the horizontal (W).
double V(int a, int b) {
  return GeoMath::AngleOfVector(P(b).Y - P(a).Y, P(a).Z - P(b).Z) * kDegreesPerRadian;
}
double W(int a, int b) {
  return GeoMath::AngleOfVector(P(a).Z - P(b).Z, P(b).Y - P(a).Y) * kDegreesPerRadian;
}
// Both ends of the range count as points: 0 and MaxPointNumber pass, -1 and MaxPointNumber + 1 do
// not.
bool IsPoint(int code) { return code >= 0 && code <= MaxPointNumber; }
// Wraps a measure so that a code which is no point gives kUndefinedLength instead of reaching the
// point table. The result is a tMeasure holding a capture, so it fits CheckRows but not the plain
// function pointer of tPairCheck.
tMeasure PointsOnly(double (*measure)(int, int)) {
  return [measure](int a, int b) { return IsPoint(a) && IsPoint(b) ? measure(a, b) : kUndefinedLength; };
}

// The jig measures of the edited jig part.
// A jig the file lacks gives no measure: its rows have said so already.
bool HaveJigPoints(std::initializer_list<int> rows) {
  // The test for a negative variable comes first, so HasJigPoint is asked only about rows that
  // show one. A single failing row refuses the whole list.
  for (int row : rows)
    if (Var(row) < 0 || !HasJigPoint(Record(), MainWindowState.EditNumber, Var(row), Sides())) return false;
  return true;
}
// The edit number doubles as the number of the jig part, so this measure has a meaning only while
// a jig panel is being edited.
double JD(int a, int b) { return Unit().GetJigDistance(MainWindowState.EditNumber, a, b, Sides()); }
// Each entry gives the check row, the prefix and the two rows to measure between. An entry whose
// jig points are not both there is emptied, and the others are still written.
void JigChecks(std::initializer_list<std::tuple<int, const char*, int, int>> checks) {
  for (const auto& [k, prefix, a, b] : checks) {
    if (HaveJigPoints({a, b})) CheckRows(k, prefix, JD, a, b);
    else Panel().Row(k).CheckText.clear();
  }
}

double Rollout() {
  const R& g = Record();
  // The circumference of the tire, pi times its diameter: a diameter of 25 gives about 78.54.
  return std::numbers::pi * (Left() ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded);
}
double TrackAtGround() {
  const R& g = Record();
  const double track = Left() ? g.Track_Unload : g.Track_Loaded;
  // With the Track setting on, the half track is shown: a track of 60 gives 30.
  return MainWindowSettings.Track ? track * 0.5 : track;
}
void TrackCheck(int k) {
  // The Theight setting chooses between the track at the ground and the half track at the hub. The
  // prefix changes with it, so the text tells which one is shown.
  if (MainWindowSettings.Theight) Check(k, "TrakGnd", TrackAtGround());
  else Check(k, "HubTrak", HubHalfTrack(Record(), Left()));
}

// Rows a to b on or off; a row already so keeps its colours.
void Rows(int a, int b, bool on) {
  for (int row = a; row <= b; ++row)
    if (!VariableRowEnabledIs(row, on)) EnableVariableRow(row, on);
}

// Option box k: the option's name and its state, ticked when it is on.
void Box(int k, const std::string& caption, bool on) {
  // Boxes are numbered from 1 and the array from 0, so k must be at least 1.
  tOptionPanel& panel = Panel().OptionPanels[static_cast<std::size_t>(k - 1)];
  panel.CheckCaption = caption + (on ? " True" : " False");
  panel.Checked = on;
}

// ---- points that follow from others ----

struct tWheel {
  double w, r;  // half of track less rim width, half the tire diameter
};
tWheel Wheel(bool left) {
  const R& g = Record();
  // With a track of 60, a rim width of 8 and a tire diameter of 25, w is (60 - 8) / 2 = 26 and r
  // is 12.5.
  return left ? tWheel{(g.Track_Unload - g.Rim_Width_Unload) / 2.0, g.Tire_Diameter_Unload / 2.0}
              : tWheel{(g.Track_Loaded - g.Rim_Width_Loaded) / 2.0, g.Tire_Diameter_Loaded / 2.0};
}

// Sets the points of each edited side with `derive` (given the side's offset 0 or 100
// and its wheel); a changed point makes the solver's model anew.
void DerivePoints(const std::function<void(tPointTable&, int, const tWheel&)>& derive) {
  R& g = Record();
  // The copy lets the end of the function tell whether anything moved. The checks can run again
  // with the same inputs, and then the derived points come out equal and the model is not made
  // anew.
  const tPointTable before = g.Points;
  // Side 0 runs both lines, each with the wheel of its own side, so the two sides may get
  // different points when their tracks or tires differ.
  if (Sides() == 0 || Sides() == 1) derive(g.Points, 0, Wheel(false));
  if (Sides() == 0 || Sides() == 2) derive(g.Points, 100, Wheel(true));
  if (g.Points != before) Unit().DudiForRecompute();
}

tGeoPoint& At(tPointTable& points, int n) { return points[static_cast<std::size_t>(n)]; }

void TrailingLinkPoints() {
  DerivePoints([](tPointTable& p, int s, const tWheel& wheel) {
    // Points 1 and 3 are the inputs and are not written here, so running this again gives the same
    // result. The links share their inboard ends: 4 falls on 1, and 6 and 9 fall on 3.
    const tGeoPoint a = At(p, 1 + s), c = At(p, 3 + s);
    At(p, 4 + s) = a;
    At(p, 6 + s) = c;
    At(p, 9 + s) = c;
    At(p, 2 + s) = {0.0, wheel.w, wheel.r - 2.0};
    At(p, 5 + s) = {0.0, wheel.w, wheel.r + 2.0};
    // The wheel centre moved by the step from a to c, lengthwise and across, at the height of the
    // centre. With w = 26, r = 12.5, a = (20, 15, 8) and c = (24, 16, 9) it is (4, 27, 12.5).
    At(p, 8 + s) = {c.X - a.X, wheel.w + c.Y - a.Y, wheel.r};
  });
}

void TrailingArmPoints() {
  const double k = ProgramOptions.MetricSetting ? 50.0 : 2.0;
  DerivePoints([k](tPointTable& p, int s, const tWheel& wheel) {
    // Points 3 and 6 collapse onto point 1, which is the only input among the points; the rest
    // comes from the wheel.
    At(p, 3 + s) = At(p, 1 + s);
    At(p, 6 + s) = At(p, 1 + s);
    const tGeoPoint b{0.0, wheel.w, wheel.r - k};
    At(p, 2 + s) = b;
    // Points 73 and 74 stand off point 2 by k, one across and one down, so the three form a right
    // angle and never lie on one line. With w = 26, r = 12.5 and k = 2, point 2 is (0, 26, 10.5),
    // 73 is (0, 24, 10.5) and 74 is (0, 26, 8.5).
    At(p, 73 + s) = {b.X, b.Y - k, b.Z};
    At(p, 74 + s) = {b.X, b.Y, b.Z - k};
  });
}

void TruckArmPoints() {
  DerivePoints([](tPointTable& p, int s, const tWheel&) {
    // Point 9 falls on point 1 and point 8 stands straight above point 5. The wheel plays no part,
    // so track and tire changes leave these points alone.
    At(p, 9 + s) = At(p, 1 + s);
    const tGeoPoint e = At(p, 5 + s);
    At(p, 8 + s) = {e.X, e.Y, e.Z + 6.0};
  });
}

// ---- the checks of each edit number ----

void SuspensionChecks(int n) {
  CheckRows(1, "A to B=", M, 1, 2);
  CheckRows(2, "C to B=", M, 3, 2);
  CheckRows(3, "A to C=", M, 1, 3);
  // Panel 101 has only the first three checks. Panel 1 adds the second arm in rows 4 to 6 and the
  // sums of the whole corner below it.
  if (n == 1) {
    CheckRows(4, "D to E=", M, 4, 5);
    CheckRows(5, "F to E=", M, 6, 5);
    CheckRows(6, "D to F=", M, 4, 6);
    Check(7, "Rollout", Rollout());
    TrackCheck(8);
    CheckRows(9, "B to E=", D, 2, 5);
  }
}

void SteeringChecks(int n) {
  const R& g = Record();
  CheckRows(1, "S to T=", M, 1, 2);
  // B is not among the rows of this panel, so its point is named outright: 2, or 102 for the left
  // side.
  CheckOf(2, "B to S=", M, Var(1), Left() ? 102 : 2);
  if (n != 2) return;
  Box(1, "Draglink_Type", g.DragLink_Type);
  // The two steering types use different rows: with a drag link rows 3 to 7 are on and row 2 is
  // off, without one the reverse. Both branches switch both groups, because the type can change
  // while the panel is shown.
  if (g.DragLink_Type) {
    Rows(2, 2, false);
    Rows(3, 7, true);
    CheckRows(3, "PQ Fore", PointsOnly(SA), 3, 4);
    CheckRows(4, "PQ Wide", PointsOnly(FA), 3, 4);
    CheckRows(5, "XY Fore", PointsOnly(SA), 5, 6);
    CheckRows(6, "XY Wide", PointsOnly(FA), 5, 6);
    CheckRows(7, "S to Z=", D, 1, 7);
    CheckText(8, "Deg / Deg");
  } else {
    Rows(2, 2, true);
    Rows(3, 7, false);
    // Rows 3 to 7 carry drag-link checks only, so their texts are emptied here or they would
    // outlive a change of type.
    for (int k = 3; k <= 7; ++k) CheckText(k, "");
    // The box ratio is a length of the file's own units per turn of the wheel.
    CheckText(8, g.Metric_Units ? "mm / 360 degrees" : "in / 360 degrees");
  }
}

void AuxiliaryChecks() {
  const R& g = Record();
  // Each pair of rows is one unit, its length beside the first row and its angle beside the
  // second. For k = 1 these are checks 3 and 4, measured between rows 3 and 4.
  for (int k = 0; k < 3; ++k) {
    CheckRows(2 * k + 1, "U to V=", D, 2 * k + 1, 2 * k + 2);
    CheckRows(2 * k + 2, "Incline", PointsOnly(V), 2 * k + 1, 2 * k + 2);
  }
  const bool wants[] = {g.Want_Spring, g.Want_Shock, g.Want_Data_Pot};
  // The names stand in the same order as the flags above, and the index also picks the box and the
  // pair of rows, so a change of order must be made in all of them together.
  const char* names[] = {"Want_Spring", "Want_Shock", "Want_Data_Pot"};
  for (int k = 0; k < 3; ++k) {
    Box(k + 1, names[k], wants[k]);
    Rows(2 * k + 1, 2 * k + 2, wants[k]);
  }
}

void ThirdSpringChecks() {
  const R& g = Record();
  CheckRows(1, "Spring=", D, 1, 2);
  CheckRows(2, "Lever =", D, 1, 3);
  Box(1, "Want_Third_Spring", g.Want_Third_Spring);
  Rows(1, 2, g.Want_Third_Spring);
  Rows(3, 4, false);
  Box(2, "Want_CrossRocker", g.Want_CrossRocker);
  Rows(5, 5, g.Want_CrossRocker);
  // Both boxes find the conflict; it is said once.
  if (g.Want_Third_Spring && g.Want_CrossRocker)
    platform::ShowMessage("You can not have both Third_Spring and Cross-Rocker\r\nChoose one or the other");
}

// The edit numbers whose checks are pairs of rows: number, and per check its row
// number, prefix, measure and the two rows.
struct tPairCheck {
  // k is the row that receives the text; a and b are rows to read variables from, not point
  // numbers.
  int k;
  const char* prefix;
  double (*measure)(int, int);
  int a, b;
};
void PairChecks(std::initializer_list<tPairCheck> checks) {
  for (const tPairCheck& c : checks) CheckRows(c.k, c.prefix, c.measure, c.a, c.b);
}

bool UnchangedNumber(int n) {
  // These numbers count as handled with nothing written, which keeps them from being reported as
  // unknown. A new panel without checks belongs in this list.
  for (int silent : {0, 14, 18, 40, 109, 110, 140, 206, 207, 208, 221, 226, 502})
    if (n == silent) return true;
  return false;
}

// The checks of the chassis panels; false for a number without checks of its own.
bool ChassisChecks(int n) {
  R& g = Record();
  switch (n) {
    case 1: case 101: SuspensionChecks(n); return true;
    case 102:
      PairChecks({{1, "D to E=", M, 1, 2}, {2, "F to E=", M, 3, 2}, {3, "D to F=", M, 1, 3}});
      return true;
    case 2: case 104: SteeringChecks(n); return true;
    case 3: AuxiliaryChecks(); return true;
    case 4:
      CheckRows(1, "X to Z=", D, 1, 3);
      // Points 33 and 133 are twins on the two sides, so this length runs across the car and is
      // the same whichever side is edited.
      CheckOf(2, "Length=", D, 33, 133);
      CheckRows(3, "Z to R=", D, 3, 4);
      Box(1, "Want_Swaybar", g.Want_Swaybar);
      Rows(1, 4, g.Want_Swaybar);
      Box(2, "Want_Ubar", g.Want_Ubar);
      Box(3, "Want_Tbar", g.Want_Tbar);
      return true;
    case 5:
      PairChecks({{1, "P to Q=", D, 1, 2}, {2, "Incline", I, 1, 2}, {3, "M to W=", D, 3, 4}, {4, "Incline", I, 3, 4}});
      Box(1, "Want_Shock_Pivot", g.Want_Shock_Pivot);
      Rows(1, 4, g.Want_Shock_Pivot);
      return true;
    case 6:
      CheckRows(1, "I to J=", D, 1, 2);
      CheckRows(2, "Incline", PointsOnly(W), 1, 2);
      Box(1, "Want_Halfshaft", g.Want_Halfshaft);
      Rows(1, 2, g.Want_Halfshaft);
      return true;
    case 7:
      Box(1, "Want_Sketch", g.Want_Sketch);
      Rows(1, 1, g.Want_Sketch);
      return true;
    case 8: case 108:
      Box(1, "Want_Clearance", g.Want_Clearance);
      Rows(1, 4, g.Want_Clearance);
      return true;
    case 9: {
      tOptionPanel& box = Panel().OptionPanels[0];
      // The flag says that there is no steering while the box asks whether there is, so the tick
      // is its opposite. The caption is set directly because Box would add True or False to it.
      box.CheckCaption = g.NoSteering_Type ? "Steerable (No / Rear)" : "Steerable (Yes/ Front)";
      box.Checked = !g.NoSteering_Type;
      return true;
    }
    case 10: ThirdSpringChecks(); return true;
    case 11: case 111:
      PairChecks({{1, "A to B=", D, 1, 2}, {2, "B to C=", D, 2, 3}, {3, "A to C=", D, 1, 3}, {4, "B to G=", D, 2, 4}});
      if (n == 11) {
        PairChecks({{5, "E to G=", D, 4, 5}, {9, "B to E=", D, 2, 5}});
        Check(7, "Rollout", Rollout());
        // Panel 11 uses five rows and panel 111 four. Each branch also switches off the rows it
        // does not use.
        Rows(1, 5, true);
        Rows(6, 6, false);
      } else {
        Rows(1, 4, true);
        Rows(5, 6, false);
      }
      return true;
    case 12: case 112:
      PairChecks({{1, "A to E=", D, 1, 2}, {2, "Incline", I, 1, 2}, {3, "S to T=", D, 3, 4}, {4, "Incline", I, 3, 4}});
      Check(7, "Rollout", Rollout());
      Box(1, "TwistAxle_Type", g.TwistAxle_Type);
      // Only a truck-arm axle has its points placed; for other axles points 8 and 9 stay as
      // entered.
      if (g.Truckarm_Type) TruckArmPoints();
      return true;
    case 13: case 113: PairChecks({{1, "I to J=", D, 1, 2}, {2, "Incline", I, 1, 2}}); return true;
    // The push-rod or pull-rod setup: the rod's length is what the setup sets.
    case 517: PairChecks({{1, "M to W=", D, 1, 2}, {2, "Incline", I, 1, 2}}); return true;
    case 15:
      PairChecks({{1, "A to B=", D, 1, 2}, {2, "A to C=", D, 1, 3}, {3, "C to B*", D, 3, 4}, {4, "B to B*", D, 2, 4},
                  {5, "D to E=", D, 5, 6}, {6, "D to F=", D, 5, 7}, {7, "F to E*", D, 7, 8}, {8, "E to E*", D, 6, 8}});
      return true;
    case 16:
      CheckRows(1, "A to C=", D, 1, 3);
      TrailingLinkPoints();
      return true;
    case 17:
      PairChecks({{1, "P to Q=", D, 1, 2}, {2, "Incline", I, 1, 2}, {3, "M to W=", D, 3, 4}, {4, "Incline", I, 3, 4},
                  {5, "I to J=", D, 5, 6}, {6, "Incline", I, 5, 6}});
      Box(1, "WattsOnAxle_Type", g.WattsOnAxle_Type);
      return true;
    case 19:
      PairChecks({{3, "M to W=", D, 3, 4}, {4, "Incline", I, 3, 4}});
      Box(1, "Want_Monoshock", g.Want_Monoshock);
      Rows(1, 4, g.Want_Monoshock);
      return true;
    case 21:
      PairChecks({{1, "A to B=", D, 1, 2}, {2, "B to P=", D, 2, 4}, {3, "A to C=", D, 1, 3}, {4, "C to P=", D, 3, 4},
                  {5, "B to G=", D, 2, 5}, {6, "E to G=", D, 5, 6}});
      Check(7, "Rollout", Rollout());
      Rows(1, 6, true);
      return true;
    case 22:
      PairChecks({{2, "E to D=", D, 2, 3}, {4, "S to T=", D, 4, 5}});
      TrailingArmPoints();
      return true;
    case 23:
      PairChecks({{1, "A - Am=", M, 1, 2}, {2, "A to C=", M, 1, 3}, {3, "C - Cm=", M, 3, 4}, {4, "Am- Cm=", M, 2, 4},
                  {5, "D - Dm=", M, 5, 6}, {6, "D to F=", M, 5, 7}, {7, "F - Fm=", M, 7, 8}, {8, "Dm- Fm=", M, 6, 8}});
      return true;
    case 24:
      PairChecks({{1, "1 - 2 =", D, 1, 2}, {2, "1 - 3 =", D, 1, 3}, {3, "3 - 4 =", D, 3, 4}, {4, "2 - 4 =", D, 2, 4},
                  {5, "5 - 6 =", D, 5, 6}, {6, "5 - 7 =", D, 5, 7}, {7, "7 - 8 =", D, 7, 8}, {8, "6 - 8 =", D, 6, 8}});
      Box(1, "Want_Chassis_Tubes", g.Want_Chassis_Tubes);
      Rows(1, 8, g.Want_Chassis_Tubes);
      return true;
    case 25:
      CheckRows(1, "S to T=", M, 1, 2);
      if (!Left()) CheckRows(3, "S to T=", M, 3, 4);
      return true;
    case 26: PairChecks({{2, "P - Q =", D, 2, 3}, {4, "S - T =", D, 4, 5}}); return true;
    case 103:
      Check(1, "Rollout", Rollout());
      TrackCheck(2);
      // The mean of the two sides, whichever side is edited: 60 and 61 give 60.5.
      Check(9, "GrdTrak", (g.Track_Loaded + g.Track_Unload) / 2.0);
      return true;
    case 121:
      CheckRows(1, "U to V=", D, 1, 2);
      CheckRows(2, "Incline", PointsOnly(W), 1, 2);
      Box(1, "Want_Spring", g.Want_Spring);
      Rows(1, 2, g.Want_Spring);
      return true;
    default: return false;
  }
}

bool JigPanelChecks(int n) {
  const auto jp = [n](int a, int b, int c) {
    // The first two arguments change places: jp(A, B, C) asks for the distance of B from the line
    // through A and C, the perpendicular that the prefix names.
    return Unit().GetJigPointToLine(n, b, a, c, Sides());
  };
  switch (n) {
    case 201:
    case 202: {
      const bool lower = n == 201;
      JigChecks({{1, lower ? "A to B=" : "D to E=", 1, 2}, {2, lower ? "C to B=" : "F to E=", 3, 2},
                 {3, lower ? "A to C=" : "D to F=", 1, 3}});
      // Both measures need all three points of the arm, so they are asked for only when the jig
      // has each of them.
      if (HaveJigPoints({1, 2, 3})) {
        Check(4, lower ? "B perp=" : "E perp=", jp(Var(1), Var(2), Var(3)));
        Check(5, "Offset=", Unit().GetJigMeanX(n, Var(1), Var(2), Var(3), Sides()));
      }
      return true;
    }
    case 203: {
      CheckRows(1, "E to B=", D, 1, 2);
      if (HaveJigPoints({1, 2})) {
        double angle = 0, width = 0, offset = 0;
        // One call fills all three results, which then go to checks 2 to 4.
        Unit().GetJigKPI(n, Var(1), Var(2), Sides(), angle, width, offset);
        Check(2, "KPI ang", angle);
        Check(3, "KPI wid", width);
        Check(4, "KPI off", offset);
      }
      return true;
    }
    case 211: JigChecks({{1, "M to W=", 1, 2}, {3, "P to Q=", 3, 4}}); return true;
    case 212: JigChecks({{1, "P to Q=", 1, 2}, {3, "M to W=", 3, 4}}); return true;
    case 213: JigChecks({{1, "P to Q=", 1, 2}, {3, "X to Y=", 3, 4}}); return true;
    case 214: JigChecks({{1, "X to X=", 1, 2}, {2, "Pitman=", 1, 3}, {3, "Idler =", 2, 6}, {4, "Z to Z=", 4, 5}}); return true;
    case 215: JigChecks({{1, "P to Q=", 1, 2}, {3, "T to T*", 3, 4}}); return true;
    case 223: JigChecks({{1, "Track =", 1, 2}}); return true;
    case 222: PairChecks({{1, "Lower =", D, 1, 2}, {3, "Upper =", D, 3, 4}, {5, "Panhard", D, 5, 6}}); return true;
    default: return false;
  }
}

}  // namespace

void UpdateEditCheckSums() {
  if (!VerifyEditFileOpen()) return;
  const int n = MainWindowState.EditNumber;
  const auto& s = MainWindowSettings;
  Panel().CheckSumsCaption =
      n == 1 || n == 2 ? (s.Incline ? "Incline angle" : "Check distance") : "Check sums";
  // The tests run from left to right and stop at the first that returns true, so a number reaches
  // the message only when none of them knows it. A new edit number must be added to one of the
  // three.
  if (UnchangedNumber(n) || ChassisChecks(n) || JigPanelChecks(n)) return;
  platform::ShowMessage("RazOvuva  UpdateEditCheckSums has EditNumber=" + std::to_string(n));
}
