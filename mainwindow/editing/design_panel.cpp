#include "mainwindow/editing/design_panel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "geometry/compare_geometry.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/data_iteration.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/design_slider.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/editing/undo_points.h"
#include "mainwindow/state/edit_file_guard.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/state/value_entry.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "suspension/build_changes.h"
#include "suspension/design_changes.h"
#include "suspension/design_geometry.h"

tDesignPanelState DesignPanelState;
[[maybe_unused]] static const bool kDesignPanelRegistered =
    platform::RegisterProgramState([] { DesignPanelState.Reset(); });

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

tDesignPanelState& P() { return DesignPanelState; }
tMainWindowState& St() { return MainWindowState; }
int DesignNumber() { return St().Display.DesignNumber; }
int EditSides() { return St().Display.EditSides; }
tGeometryUnit& CurrentUnit() { return St().GeoFile(St().nGeoFeature); }
TSuspensionGeometryRecord& Current() { return CurrentUnit().Geometry(); }

// The panel's number form: three decimals right-aligned in eight characters.
std::string V8(double value) { return BoxText(value); }
// A length the design computes, N/A where it could not be found (the part is missing).
constexpr double kNotFound = -99.0;
std::string Found8(double value) { return value == kNotFound ? "     N/A" : V8(value); }
std::string Cut(const std::string& text, std::size_t length) { return text.substr(0, length); }

void ShowLabel(int k, const std::string& text) {
  P().Label[static_cast<std::size_t>(k)] = text;
  P().LabelShown[static_cast<std::size_t>(k)] = true;
}

// Line k of the design: its caption, its design value in the box, and the value as it
// was at the design's start in the start-value label while the design sets up.
void ValueLine(int k, const std::string& caption, double value) {
  const auto i = static_cast<std::size_t>(k);
  P().Label[i] = caption;
  P().DesignValue[i] = value;
  P().EditText[i] = V8(value);
  P().EditColor[i] = tBoxColor::White;
  if (St().Display.DesignRefresh) P().OrigText[i] = V8(value) + " original";
}

// A computed value shown only in the start-value label of line k.
void OrigLine(int k, const std::string& caption, const std::string& orig) {
  P().Label[static_cast<std::size_t>(k)] = caption;
  P().OrigText[static_cast<std::size_t>(k)] = orig;
}

void StartValues(int k, double value) { P().DesignStartValue[static_cast<std::size_t>(k)] = value; }

// The rows of a rear-axle link design: lateral, height and length of the link from
// `end` to `other`, the moved end's position in the boxes.
void LinkLines(const char* name, int end, int other, bool lateral) {
  const TSuspensionGeometryRecord& g = Current();
  const int side = EditSides() == 2 ? 2 : 1;
  const t3Dpoint a = DesignRecordPoint(g, SidePointNumber(end, side));
  const t3Dpoint b = DesignRecordPoint(g, SidePointNumber(other, side));
  const double values[3] = {lateral ? a.Y : a.X, a.Z, std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z)};
  const std::string captions[3] = {lateral ? std::string(name) + " lateral" : "Fore-aft",
                                   lateral ? std::string(name) + " height" : "Height",
                                   lateral ? std::string(name) + " length" : "Length"};
  for (int k = 1; k <= 3; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    ValueLine(k, captions[i], values[i]);
    P().OrigText[static_cast<std::size_t>(k)] = V8(values[i]);
  }
}

void PanhardLines(int end) {
  const TSuspensionGeometryRecord& g = Current();
  const t3Dpoint a = DesignRecordPoint(g, end), b = DesignRecordPoint(g, end == 71 ? 72 : 71);
  const double values[3] = {a.X, a.Z, std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z)};
  const char* captions[3] = {"Fore-aft", "Height", "Length"};
  for (int k = 1; k <= 3; ++k) {
    ValueLine(k, captions[k - 1], values[k - 1]);
    P().OrigText[static_cast<std::size_t>(k)] = V8(values[k - 1]);
  }
}

void StaggerLines(const TSuspensionGeometryRecord& g) {
  LoadStaggerValues(g);
  const double right = g.Tire_Diameter_Loaded, left = g.Tire_Diameter_Unload;
  const auto tire = [](double d) { return Cut(V8(d / 2.0) + V8(d) + V8(d * std::numbers::pi), 24); };
  ValueLine(1, "Right Tire Rad/Dia/Rollout", right);
  P().OrigText[1] = tire(right);
  ValueLine(2, "Left Tire Rad/Dia/Rollout", left);
  P().OrigText[2] = tire(left);
  ValueLine(3, "Wheelbase Offset", g.Wheelbase_Offset);
  P().OrigText[3] = V8(g.Wheelbase_Offset);
  ValueLine(4, "Track", (g.Track_Loaded + g.Track_Unload) / 2.0);
  const double camber = GetStaggerCamber(), toe = GetStaggerToe();
  ValueLine(5, "Camber Left/Right", camber);
  P().OrigText[5] = Cut(V8(camber) + V8(g.Camber_Setting_Unload) + V8(g.Camber_Setting_Loaded), 24);
  ValueLine(6, "Toesteer Left/Right", toe);
  P().OrigText[6] = Cut(V8(toe) + V8(g.Toe_Setting_Unload) + V8(g.Toe_Setting_Loaded), 24);
}

bool VirtualAxis(const TSuspensionGeometryRecord& g) { return g.FiveLink_Type || g.MultiLinkStrut_Type; }

// Lines 1 to 4: the steering axis, or the stagger of a solid rear axle's tires.
void SteeringAxisLines(const TSuspensionGeometryRecord& g, const tKingpinDesignValues& k) {
  if (g.RearAxle_Type) {
    const double s = g.Tire_Diameter_Loaded - g.Tire_Diameter_Unload;
    ShowLabel(1, Cut("Stagger/Rollout" + V8(s * std::numbers::pi), 23));
    ShowLabel(2, Cut("Stagger/Diam.  " + V8(s), 23));
    ShowLabel(3, Cut("Stagger/Radius " + V8(s / 2.0), 23));
    if (DesignNumber() <= 18) {
      const double a = std::atan(s / (g.Track_Loaded + g.Track_Unload)) * kDegrees;
      ShowLabel(4, Cut(Cut("Stagger Camber " + V8(a), 23) + " degrees", 31));
    }
  } else if (VirtualAxis(g)) {
    ShowLabel(1, "Kingpin axis VIRTUAL degrees");
    ShowLabel(2, "Scrub radius VIRTUAL");
    ShowLabel(3, "Caster       VIRTUAL");
    ShowLabel(4, "Caster trail VIRTUAL");
  } else {
    ShowLabel(1, Cut(Cut("Kingpin axis " + V8(k.KingpinAngle), 21) + " degrees", 29));
    ShowLabel(2, Cut("Scrub radius " + V8(k.ScrubRadius), 21));
    ShowLabel(3, Cut(Cut("Caster       " + V8(k.CasterAngle), 21) + " degrees", 29));
    ShowLabel(4, Cut("Caster trail " + V8(k.CasterTrail), 21));
  }
}

struct tArmsShown {
  bool upper = true, lower = true;
};

// The arm lengths of the file shown. A length that cannot be found is the mark, never
// the one found last (on this file or another), and its line is hidden.
tArmsShown ArmLengths(const TSuspensionGeometryRecord& g) {
  tArmsShown shown;
  auto& values = P().DesignValue;
  if (g.RearAxle_Type) {
    values[5] = values[6] = kNotFound;
    return {false, false};
  }
  if (!g.MacPherson_Type && ComputeProjectedUpperBJ()) {
    values[5] = GetUpperArmDesignLength();
  } else {
    shown.upper = false;
    values[5] = kNotFound;
  }
  if (St().EditNumber != 22 && ComputeProjectedLowerBJ()) {
    values[6] = GetLowerArmDesignLength();
  } else {
    shown.lower = false;
    values[6] = kNotFound;
  }
  return shown;
}

void DesignLines(const TSuspensionGeometryRecord& g, const tKingpinDesignValues& k, tArmsShown arms) {
  auto& p = P();
  const bool refresh = St().Display.DesignRefresh;
  switch (DesignNumber()) {
    case 1:
    case 8:
      ValueLine(5, "Upper A-arm", p.DesignValue[5]);
      ValueLine(6, "Lower A-arm", p.DesignValue[6]);
      for (const int k : {5, 6})
        if (p.DesignValue[static_cast<std::size_t>(k)] == kNotFound) {
          p.EditText[static_cast<std::size_t>(k)] = Found8(kNotFound);
          if (refresh) p.OrigText[static_cast<std::size_t>(k)] = Found8(kNotFound) + " original";
        }
      break;
    case 2:
      ValueLine(1, "Kingpin axis", k.KingpinAngle);
      ValueLine(2, "Scrub radius", k.ScrubRadius);
      ValueLine(3, "Caster", k.CasterAngle);
      ValueLine(4, "Caster trail", k.CasterTrail);
      if (VirtualAxis(g)) {
        if (refresh) p.OrigText[1] = " VIRTUAL";
        platform::ShowMessage("UpdateDesignPanel with a VIRTUAL suspension");
      }
      break;
    case 3:
      ComputeTieRodOutHeight();
      OrigLine(1, "Inboard Tierod Height", V8(GetDesignTieRodHeight()));
      break;
    case 25:
      ComputeTieRodInHeight();
      OrigLine(1, "Outboard Tierod Height", V8(GetDesignTieRodHeight()));
      break;
    case 4:
      ComputeInstantCenter();
      ValueLine(1, "I.C. length", GetDesignICLength());
      ValueLine(2, "I.C. height", GetDesignICHeight());
      break;
    case 5:
      ComputeInstantCenter();
      ComputeLeftInstantCenter(g);
      ComputeDesignRC();
      ValueLine(1, "R.C. width", GetDesignRCWidth());
      ValueLine(2, "R.C. height", GetDesignRCHeight());
      break;
    case 6:
      ComputeSVSA();
      ValueLine(1, "SVSA length", GetDesignSVSALength());
      ValueLine(2, "SVSA height", GetDesignSVSAHeight());
      break;
    case 7:
      ComputeInstantCenter();
      ComputeLeftInstantCenter(g);
      ComputeDesignRC();
      ComputeSVSA();
      ValueLine(1, "I.C. length", GetDesignICLength());
      ValueLine(2, "R.C. width", GetDesignRCWidth());
      ValueLine(3, "R.C. height", GetDesignRCHeight());
      ValueLine(4, "SVSA length", GetDesignSVSALength());
      ValueLine(5, "SVSA height", GetDesignSVSAHeight());
      break;
    case 11: ValueLine(5, "Tire Diameter", GetDesignTireDiameter()); break;
    case 12:
      ValueLine(5, MainWindowSettings.Track ? "Half-track" : "Track Width",
                GetDesignTrackWidth(MainWindowSettings.Track));
      break;
    case 13:
      ValueLine(6, "Camber angle", 0.0);
      StartValues(6, 0.0);
      break;
    case 14:
    case 15:
    case 16: {
      const int n = DesignNumber();
      const double five = n == 15 ? k.CasterAngle : k.KingpinAngle;
      const double six = n == 14 ? k.ScrubRadius : n == 15 ? k.CasterTrail : k.CasterAngle;
      ValueLine(5, n == 14 ? "Kingpin axis" : n == 15 ? "Caster angle" : "Kingpin angle", five);
      ValueLine(6, n == 14 ? "Scrub radius" : n == 15 ? "Caster trail" : "Caster angle", six);
      StartValues(5, five);
      StartValues(6, six);
      break;
    }
    case 17:
      ComputeHalfshaftOuter(g, EditSides());
      OrigLine(1, "Halfshaft Fore-Aft", V8(GetHalfshaftForeAft()));
      OrigLine(2, "Halfshaft Lateral", V8(GetHalfshaftLateral()));
      OrigLine(3, "Halfshaft Height", V8(GetHalfshaftHeight()));
      break;
    case 18: StaggerLines(g); break;
    case 19: LinkLines("Lower", 5, 1, true); break;
    case 22: LinkLines("Lower", 1, 5, true); break;
    case 20: LinkLines("Upper", 8, 9, true); break;
    case 23: LinkLines("Upper", 9, 8, true); break;
    case 21: PanhardLines(71); break;
    case 24: PanhardLines(72); break;
    default:
      // No design, or one without value lines: the arm lengths.
      p.Label[5] = Cut("Upper A-arm  " + Found8(p.DesignValue[5]), 21);
      p.LabelShown[5] = arms.upper;
      p.Label[6] = Cut("Lower A-arm  " + Found8(p.DesignValue[6]), 21);
      p.LabelShown[6] = arms.lower;
      if (arms.lower && refresh) p.OrigText[6] = V8(p.DesignValue[6]) + " original";
  }
}

// Which lines each design shows: labels, boxes, spin buttons, start values, as bit
// sets of lines 1 to 8.
struct tPanelLayout {
  unsigned labels, boxes, spins, origs;
};
constexpr unsigned Lines(int first, int last) {
  unsigned bits = 0;
  for (int k = first; k <= last; ++k) bits |= 1u << k;
  return bits;
}
constexpr unsigned Line(int k) { return 1u << k; }

bool LayoutOf(int n, tPanelLayout& layout) {
  const unsigned all = Lines(1, 8), fiveSix = Line(5) | Line(6);
  switch (n) {
    case 0: layout = {all, 0, 0, 0}; return true;
    case 1:
    case 8: layout = {all, fiveSix, fiveSix, fiveSix}; return true;
    case 2: layout = {all, Lines(1, 4), Lines(1, 4), Lines(1, 4)}; return true;
    case 3:
    case 25: layout = {Line(1), 0, 0, Line(1)}; return true;
    case 4:
    case 5:
    case 6: layout = {all, Lines(1, 2), Lines(1, 2), Lines(1, 2)}; return true;
    case 7: layout = {Lines(1, 5), Lines(1, 5), Lines(1, 5), Lines(1, 5)}; return true;
    case 9: layout = {all, Lines(1, 2), 0, 0}; return true;
    case 11:
    case 12: layout = {Lines(1, 5), Line(5), Line(5), Line(5)}; return true;
    case 13: layout = {all, Line(6), Line(6), Line(6)}; return true;
    case 14:
    case 15:
    case 16: layout = {all, fiveSix, 0, Line(1) | fiveSix}; return true;
    case 17: layout = {Lines(1, 3), 0, 0, Lines(1, 3)}; return true;
    case 18: layout = {Lines(1, 6), 0, 0, Lines(1, 6)}; return true;
    default:
      if (n >= 19 && n <= 24) {
        layout = {Lines(1, 3), Lines(1, 3), 0, Lines(1, 3)};
        return true;
      }
      return false;
  }
}

// The design routine of each number, with the edit number shown after it; false when
// the number has none. Whether it changed the file is judged by its content afterwards.
struct tImplemented {
  bool known = false, changed = false;
  int editAfter = 1;
};

tImplemented RunBuildChange(int n, TSuspensionGeometryRecord& g);

tImplemented RunDesign(int n) {
  tGeometryUnit& unit = CurrentUnit();
  TSuspensionGeometryRecord& g = unit.Geometry();
  const auto& v = P().DesignValue;
  const int sides = EditSides();
  tImplemented done{true, false, 1};
  switch (n) {
    // An arm whose length could not be found is left as it is.
    case 1:
      if (v[5] != kNotFound) unit.ExtendUpper(sides, v[5]);
      if (v[6] != kNotFound) unit.ExtendLower(sides, v[6]);
      break;
    case 8:
      if (v[5] != kNotFound) unit.FitUpper(sides, v[5]);
      if (v[6] != kNotFound) unit.FitLower(sides, v[6]);
      break;
    case 2: done.changed = Design_Hub(g, sides, v[1], v[2], v[3], v[4]); break;
    case 3: done = {true, Design_TieRod_Inboard(g, sides, false, 0.0), 2}; break;
    case 25: done = {true, Design_TieRod_Upright(g, sides, false, 0.0), 2}; break;
    case 4: done.changed = Design_InsCen(g, sides, v[1], v[2]); break;
    case 5: done.changed = Design_ICRC(g, v[1], v[2]); break;
    case 7: done.changed = Design_Total(g, v[1], v[2], v[3], v[4], v[5]); break;
    case 9: done = {true, Design_Ackerman(g, sides), 2}; break;
    case 17: done = {true, Design_Hshaft(g, sides), 6}; break;
    case 18:
      Design_Stagger(g);
      done = {true, true, 12};
      break;
    default:
      done = RunBuildChange(n, g);
  }
  return done;
}

// The build targets and the solid axle's link placements. They write without asking (a
// link too short for its position moves nothing).
tImplemented RunBuildChange(int n, TSuspensionGeometryRecord& g) {
  const auto& v = P().DesignValue;
  const auto& o = P().DesignStartValue;
  const int sides = EditSides();
  const int lock = St().Display.BuildRotation;
  tImplemented done{true, false, 1};
  switch (n) {
    case 11: Build_Tire_Diameter(g, sides, v[5]); break;
    case 12: Build_Track_Width(g, sides, v[5], MainWindowSettings.Track); break;
    case 13: Build_Kingpin_Axis(g, sides, lock, v[6] - o[6], 0.0, 0.0, 0.0); break;
    case 14: Build_Kingpin_Axis(g, sides, lock, o[5] - v[5], v[6] - o[6], 0.0, 0.0); break;
    case 15: Build_Kingpin_Axis(g, sides, lock, 0.0, 0.0, v[5] - o[5], v[6] - o[6]); break;
    case 16: Build_Kingpin_Axis(g, sides, lock, o[5] - v[5], 0.0, v[6] - o[6], 0.0); break;
    case 19:
    case 22: Design_Lower_Link(g, n == 19, sides, v[3], v[2], v[1]); done.editAfter = 12; break;
    case 20:
    case 23: Design_Upper_Link(g, n == 20, sides, v[3], v[2], v[1]); done.editAfter = 12; break;
    case 21:
    case 24: Design_Panhard(g, n == 21, v[3], v[2], v[1]); done.editAfter = 13; break;
    default: done.known = false;
  }
  return done;
}

}  // namespace

namespace {

void ShowLayout(const tPanelLayout& layout) {
  auto& p = P();
  for (int k = 1; k <= kDesignLines; ++k) p.LabelShown[static_cast<std::size_t>(k)] = (layout.labels & Line(k)) != 0;
  for (int k = 1; k <= kDesignValueLines; ++k) {
    const auto i = static_cast<std::size_t>(k);
    p.EditShown[i] = (layout.boxes & Line(k)) != 0;
    p.UpDownShown[i] = (layout.spins & Line(k)) != 0;
    p.OrigShown[i] = (layout.origs & Line(k)) != 0;
  }
}

}  // namespace

void PrepareDesignPanel() {
  tPanelLayout layout{};
  const int n = DesignNumber();
  if (!LayoutOf(n, layout)) {
    platform::ShowMessage("RazOvuva  PrepareDeisgnPanel  unknown DesignNumber=" + std::to_string(n));
    return;
  }
  ShowLayout(layout);
}

void UpdateDesignPanel() {
  auto& p = P();
  p.ImplementShown = p.CancelShown = DesignNumber() >= 1;
  if (!St().Display.KingpinDisplayShown || !VerifyEditFileOpen()) return;
  const TSuspensionGeometryRecord& g = Current();
  // Every caption is written afresh from this file, and the lines shown are those of the
  // design in progress (none once a screen change has ended it): a line this design does
  // not fill shows nothing of a design or a file before it.
  for (std::string& label : p.Label) label.clear();
  if (tPanelLayout layout{}; LayoutOf(DesignNumber(), layout)) ShowLayout(layout);
  tArmsShown arms;
  tKingpinDesignValues kingpin;
  if (St().EditNumber < 1) {
    p.PanelShown = false;
  } else {
    LoadDesignPoints(g, EditSides());
    kingpin = ComputeKingpinValues(g);
    SteeringAxisLines(g, kingpin);
    arms = ArmLengths(g);
    ShowLabel(7, Cut("Track at ground " + V8((g.Track_Loaded + g.Track_Unload) / 2.0), 24));
    ShowLabel(8, Cut("Track at hub    " + V8(kingpin.TrackAtHub), 24));
    p.PanelShown = true;
  }
  // Every design computation starts from the edited side's points.
  LoadDesignPoints(g, EditSides());
  DesignLines(g, kingpin, arms);
}

namespace {

constexpr const char* kSteeringTierod =
    "RazOvuva  Design: Steering Tierod only works with Double A-Arm and MacPherson Strut suspensions.";
constexpr const char* kRearLowerLink = "RazOvuva  Design: Solid Rearaxle Lower Link only works with Solid Rear-axle suspensions.";
constexpr const char* kRearUpperLink = "RazOvuva  Design: Solid Rearaxle Upper Link only works with Solid Rear-axle suspensions.";

using S = tDesignSuits;
constexpr tDesignCommand kDesignCommands[] = {
    {"DesignExtendUpperMenu", 1, 1, 1, S::DoubleAArm,
     "RazOvuva  Design: Extend Upper A-arm only works with Double A-Arm suspensions."},
    {"DesignExtendLowerMenu", 1, 2, 1, S::DoubleAArm,
     "RazOvuva  Design: Extend Lower A-arm only works with Double A-Arm suspensions."},
    {"DesignFitUpperMenu", 8, 0, 1, S::DoubleAArm, "RazOvuva  Design: Fit Upper only works with Double A-Arm suspensions."},
    {"DesignFitLowerMenu", 8, 0, 1, S::DoubleAArm, "RazOvuva  Design: Fit Lower only works with Double A-Arm suspensions."},
    {"DesignKingpinMenu", 2, 0, 1, S::DoubleAArm, "RazOvuva  Design: Kingpin only works with Double A-Arm suspensions."},
    {"DesignAckermannMenu", 9, 0, 2, S::DoubleAArmOrStrut,
     "RazOvuva  Design: Ackermann only works with Double A-Arm and MacPherson Strut suspensions."},
    {"DesignSteeringTierodOutMenu", 3, 3, 2, S::DoubleAArmOrStrut, kSteeringTierod},
    {"DesignSteeringTierodInMenu", 25, 25, 2, S::DoubleAArmOrStrut, kSteeringTierod},
    {"DesignHalfshaftMenu", 17, 0, 6, S::Halfshaft,
     "RazOvuva  Design: Halfshaft only works with Independent suspensions with Halfshafts."},
    {"DesignInstantCenterMenu", 4, 0, 1, S::DoubleAArm,
     "RazOvuva  Design: Instant Center only works with Double A-Arm suspensions."},
    {"DesignRollCenterMenu", 5, 0, 1, S::DoubleAArm, "RazOvuva  Design: Roll Center only works with Double A-Arm suspensions."},
    {"DesignSideViewMenu", 7, 0, 1, S::DoubleAArm, "RazOvuva  Design: SVSA only works with Double A-Arm suspensions."},
    {"DesignSolidRearaxleMenu", 18, 0, 12, S::SolidRearAxle,
     "RazOvuva  Design: Solid Rearaxle only works with Solid Rear-axle suspensions."},
    {"DesignSolidRearLowerAxleMenu", 19, 0, 12, S::SolidRearAxle, kRearLowerLink},
    {"DesignSolidRearLowerLinkMenu", 22, 0, 12, S::SolidRearAxle, kRearLowerLink},
    {"DesignSolidRearUpperAxleMenu", 20, 0, 12, S::SolidRearAxle, kRearUpperLink},
    {"DesignSolidRearUpperLinkMenu", 23, 0, 12, S::SolidRearAxle, kRearUpperLink},
    // The Panhard rod designs show lateral control, not the rear axle.
    {"DesignSolidRearPanhardAxleMenu", 21, 0, 13, S::SolidRearAxle, kRearUpperLink},
    {"DesignSolidRearPanhardRodMenu", 24, 0, 13, S::SolidRearAxle, kRearUpperLink},
    {"BuildTireDiameterMenu", 11, 0, 1, S::Any, nullptr},
    {"BuildTrackWidthMenu", 12, 0, 1, S::Any, nullptr},
    {"BuildCamberMenu", 13, 0, 1, S::Any, nullptr},
    {"BuildKingpinMenu", 14, 0, 1, S::Any, nullptr},
    {"BuildCasterAngle", 15, 0, 1, S::Any, nullptr},
    {"BuildKingpinCasterMenu", 16, 0, 1, S::Any, nullptr},
};

bool Suits(tDesignSuits suits, const TSuspensionGeometryRecord& g) {
  switch (suits) {
    case S::DoubleAArm: return !g.RearAxle_Type && !g.MacPherson_Type && !g.FiveLink_Type;
    case S::DoubleAArmOrStrut: return !g.RearAxle_Type && !g.FiveLink_Type;
    case S::Halfshaft: return !g.RearAxle_Type && g.Want_Halfshaft;
    case S::SolidRearAxle: return g.RearAxle_Type;
    case S::Any: return true;
  }
  return false;
}

}  // namespace

std::span<const tDesignCommand> DesignCommands() { return kDesignCommands; }

bool CurrentFileSuits(tDesignSuits suits, const char* refusal) {
  if (!VerifyEditFileOpen()) return false;
  if (Suits(suits, Current())) return true;
  if (refusal) platform::ShowMessage(refusal);
  return false;
}

bool RunDesignCommand(const tDesignCommand& command, tMainWindowHooks& hooks) {
  return CurrentFileSuits(command.Suits, command.Refusal) &&
         StartDesign(command.Design, command.Slider, command.Edit, hooks);
}

bool StartDesign(int designNumber, int sliderNumber, int editNumber, tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) return false;
  auto& st = St();
  // The editing screen the design opens in shows the slider of this design.
  const int sliderBefore = std::exchange(st.DesignSliderNumber, sliderNumber);
  if (!EditFeatureFile(hooks)) {
    st.DesignSliderNumber = sliderBefore;
    return false;
  }
  st.DesignSliderNumber = sliderNumber;
  st.Display.DesignNumber = designNumber;
  P().DesignValue.fill(0.0);
  P().DesignStartValue.fill(0.0);
  P().OrigText.fill("");
  // The design's own rebuild keeps the undo copy of the file before the design, which
  // Cancel goes back to; its values start the start-value labels.
  EditPanelState.DesignSetup = true;
  st.Display.DesignRefresh = true;
  SetEditNumber(editNumber, hooks);
  hooks.PrepareEditPanel();
  PrepareDesignPanel();
  UpdateDesignPanel();
  st.Display.DesignRefresh = false;
  GetDesignSliderValue(hooks);
  hooks.ShowEditPanel();
  return true;
}

bool DesignLineHoldsCamber(int k) {
  // Build > Camber angle turns the upright to the camber typed in line 6.
  return DesignNumber() == 13 && k == 6;
}

void DesignEditChange(int k) {
  if (!St().EditsLive || k < 1 || k > kDesignValueLines) return;
  const auto i = static_cast<std::size_t>(k);
  const tValueEntry entry = ValFraction(P().EditText[i]);
  if (!entry.Read()) {
    P().EditColor[i] = tBoxColor::Red;
    return;
  }
  P().DesignValue[i] = entry.value;
  P().EditColor[i] = tBoxColor::White;
}

void DesignUpDownClick(int k, bool up) {
  if (k < 1 || k > kDesignValueLines) return;
  const auto i = static_cast<std::size_t>(k);
  // The step starts from the value the box stands for: the box shows it in eight
  // characters, which would cut its last digits at each click.
  double value = P().DesignValue[i];
  if (P().EditText[i] != V8(value)) {
    const tValueEntry entry = ValFraction(P().EditText[i]);
    if (!entry.Read()) return;
    value = entry.value;
  }
  value += up ? St().UpDownStep : -St().UpDownStep;
  P().EditText[i] = V8(value);
  if (!St().EditsLive) return;
  P().DesignValue[i] = value;
  P().EditColor[i] = tBoxColor::White;
}

void RefreshEditPanelQuietly(tMainWindowHooks& hooks) {
  auto& st = St();
  const bool live = st.EditsLive, rebuilding = EditPanelState.PanelRebuildActive;
  st.EditsLive = false;
  EditPanelState.PanelRebuildActive = true;
  hooks.PrepareEditPanel();
  EditPanelState.PanelRebuildActive = rebuilding;
  st.EditsLive = live;
}

static void ImplementDesign(tMainWindowHooks& hooks);

// The design routines say why a target cannot be reached, per side; with the panel's own
// refusals they come to the user in one box.
void ImplementButtonClick(tMainWindowHooks& hooks) {
  platform::InOneBox([&] { ImplementDesign(hooks); });
  // Whatever the design did, the data graphs show the file as it now is.
  FollowDataGraphs(hooks);
}

static void ImplementDesign(tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) return;
  const int n = DesignNumber();
  const bool defined = (n >= 1 && n <= 25 && n != 6 && n != 10);
  if (!defined) {
    platform::ShowMessage("RazOvuva  ImplementButtonClick has undefined DesignNumber=" + std::to_string(n));
    return;
  }
  tGeometryUnit& unit = CurrentUnit();
  const std::vector<std::string> before = GeometryFileText(unit.Geometry());
  const tPointTable pointsBefore = unit.Geometry().Points;
  tImplemented done = RunDesign(n);
  // Whatever the routine says, the file changed when it would now save other bytes.
  done.changed = done.known && GeometryFileText(unit.Geometry()) != before;
  if (!done.known) {
    platform::ShowMessage("RazOvuva  ImplementButtonClick  DesignNumber=" + std::to_string(n) +
                          " has no design change yet");
    return;
  }
  // Points a design moved hold what the file will hold, even where the file's own text is
  // the same (a height a hair from the one it had); a declined or unreachable design
  // leaves the file as it was, its changed mark too.
  if (done.changed || unit.Geometry().Points != pointsBefore) unit.AcceptEdit();
  if (!done.changed) return;
  unit.DudiForRecompute();
  auto& st = St();
  st.EditsLive = false;
  EditPanelState.PanelRebuildActive = true;
  SetEditNumber(done.editAfter, hooks);
  hooks.PrepareEditPanel();
  EditPanelState.PanelRebuildActive = false;
  st.EditsLive = true;
  // The design is done: the panel's next rebuilds take fresh undo copies again, while
  // Cancel can still go back to the file as it was before the design.
  EditPanelState.DesignSetup = false;
  // The changed file is solved and drawn once, whatever the automatic update says.
  if (!st.AllowAutoUpdate) UpdateEditGraph(hooks);
  UpdateDesignPanel();
  hooks.ShowEditPanel();
}

void CancelDesignButtonClick(tMainWindowHooks& hooks) {
  const int current = St().nGeoFeature;
  const auto& master = EditPanelState.UndoPointsFile;
  const auto& page = EditPanelState.UndoPointsEdit;
  const auto restore = [&](int edit, const char* status) {
    RestoreUndoPoints(current, edit, hooks);
    hooks.SetStatusText(status);
  };
  if (master.File != current || page.File != current) {
    if (page.File == current) restore(St().EditNumber, "Undo page points**");
    else if (master.File != current) platform::ShowMessage("RazOvuva  CancelDesignButtonClick invalid");
    else restore(-1, "Undo Master points**");
    return;
  }
  if (CompareFiles(page.Record, master.Record, nullptr, false)) {
    restore(-1, "Undo points");
    return;
  }
  const platform::Answer answer = platform::AskQuestion(
      platform::Lines({"There are two Undo choices available.", "The most recent is " + DateTimeText(page.Time),
                       "The oldest file is " + DateTimeText(master.Time),
                       "Do you want to go back to the original points when you started editing?"}),
      platform::Buttons::YesNoCancel, platform::Answer::Cancel);
  if (page.Edit != St().EditNumber) return;
  if (answer == platform::Answer::Yes) restore(-1, "Undo Master points");
  else if (answer == platform::Answer::No) restore(St().EditNumber, "Undo page points");
}
