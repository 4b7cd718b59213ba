#include "views/solved_vehicle_marks.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "body/roll_centre_sketch.h"
#include "body/values_store.h"
#include "body/vehicle_assembly.h"
#include "core/color_of_number.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "geometry/point_names.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "suspension/corner_results.h"
#include "suspension/rear_axle_parts.h"
#include "suspension/solver_model.h"

namespace {

constexpr std::size_t kRollCentreMark = 0;
constexpr double kMoved = 0.001;  // a marked point that moved no more adds nothing to its trace
constexpr int kLastPoint = 200;
// Lists of a mark: the point as solved, the point to draw, and (0, roll, ride) of its position.
constexpr std::size_t kSolved = 0, kDrawn = 1, kPosition = 2;

bool Finite(const t3Dpoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

bool Moved(const t3Dpoint& a, const t3Dpoint& b) {
  return std::fabs(a.X - b.X) > kMoved || std::fabs(a.Y - b.Y) > kMoved || std::fabs(a.Z - b.Z) > kMoved;
}

// The names the trace's messages give it.
std::string TraceName(std::size_t k) { return k == 0 ? "RC" : k == 1 ? "IC" : "Point"; }

// A count beyond the lists is clamped to the last entry; the marked point's new place is
// added when it moved, a full trace dropping its oldest entry to make room.
void UpdateTrace(TSuspensionGeometryRecord& g, std::size_t k) {
  tModelPointList& trace = g.ModelPointLists[k];
  if (trace.Count > MaxModelPoints) {
    const std::string name = TraceName(k);
    platform::ShowMessage("O_RivUze  BUG with Trace" + name + "  NumberTrace" + name + "=" +
                          std::to_string(trace.Count) + "  MaxTrace" + (k == 1 ? "IC" : "RC") + "=" +
                          std::to_string(MaxModelPoints));
    trace.Count = MaxModelPoints;
  }
  // A centre seen in one view has the coordinate that view lacks at 0, so one rule
  // serves the centres and the traced point.
  const t3Dpoint p = GetGeometryPoint(g, trace.Selector);
  if (!Finite(p) || !Moved(p, trace.Lists[kSolved][static_cast<std::size_t>(trace.Count)])) return;
  if (trace.Count == MaxModelPoints) {
    for (auto& list : trace.Lists)
      for (int i = 1; i <= trace.Count; ++i) list[static_cast<std::size_t>(i - 1)] = list[static_cast<std::size_t>(i)];
    --trace.Count;
  }
  const auto next = static_cast<std::size_t>(trace.Count) + 1;
  trace.Count = static_cast<int>(next);
  trace.Lists[kSolved][next] = p;
  trace.Lists[kDrawn][next] = {p.X, p.Y, p.Z - g.Current_Ride, p.ID};
  trace.Lists[kPosition][next] = {0.0, g.Current_Roll, g.Current_Ride, p.ID};
}

// Where each entry is drawn: where it was solved, or with the vehicle frame of
// reference moved by the ride since it was taken.
void SketchTrace(TSuspensionGeometryRecord& g, std::size_t k, const t3Dbody& body, platform::Canvas& canvas) {
  tModelPointList& trace = g.ModelPointLists[k];
  if (!DisplayOptions.GeoDisplayOptions.Frame) {
    body.SketchPolyline(std::span<const t3Dpoint>(trace.Lists[kSolved]), trace.Count, canvas);
    return;
  }
  for (int i = 0; i <= trace.Count; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const t3Dpoint& a = trace.Lists[kSolved][n];
    trace.Lists[kDrawn][n] = {a.X, a.Y, a.Z - (trace.Lists[kPosition][n].Z - g.Current_Ride), a.ID};
  }
  body.SketchPolyline(std::span<const t3Dpoint>(trace.Lists[kDrawn]), trace.Count, canvas);
}

double OrNoValue(double v) { return std::isfinite(v) ? v : kNoValue; }

}  // namespace

tRollCentreMark RollCentreMarkOf(const TSuspensionGeometryRecord& g) {
  const tModelPointList& mark = g.ModelPointLists[kRollCentreMark];
  if (!mark.On) return {};
  const t3Dpoint& marked = mark.Lists[kSolved][0];
  return {true, marked.Y, marked.Z, mark.Lists[kPosition][0].Z, false};
}

void StoreRollCentreMark(const TSuspensionGeometryRecord& g, t3Dvalues& values) {
  const tModelPointList& mark = g.ModelPointLists[kRollCentreMark];
  if (!mark.On || DisplayOptions.GeoDisplayOptions.vRC < 1) return;
  // A repaint of the same position finds the mark already there.
  for (int i = 0; i <= values.NumberValues; ++i)
    if (values.Values[static_cast<std::size_t>(i)].Label == "Dudi RC") return;
  const t3Dpoint& marked = mark.Lists[kSolved][0];
  values.StoreValue("Dudi RC", 2, 0.0, -10.0, 10.0, OrNoValue(marked.Y), OrNoValue(marked.Z), 0, 0);
}

void DrawTraces(TSuspensionGeometryRecord& g, const t3Dbody& body, std::int32_t colour, platform::Canvas& canvas) {
  // A count out of its list is repaired and said once, all three traces in one box.
  platform::InOneBox([&] {
    for (std::size_t k = 0; k < g.ModelPointLists.size(); ++k)
      if (g.ModelPointLists[k].Count >= 0) UpdateTrace(g, k);
  });
  for (std::size_t k = 0; k < g.ModelPointLists.size(); ++k) {
    if (g.ModelPointLists[k].Count < 0) continue;  // the trace is off
    canvas.pen.color = ColorOfNumber(colour);
    canvas.pen.width = DisplayOptions.GeoDisplayOptions.RCwide;
    SketchTrace(g, k, body, canvas);
    canvas.pen.width = 1;
  }
}

void LabelPointLetters(const TSuspensionGeometryRecord& g, const t3Dbody& body, std::string_view letters,
                       platform::Canvas& canvas, tViewPointNames& names) {
  if (letters.empty()) return;
  for (int n = 0; n <= kLastPoint; ++n) {
    const auto i = static_cast<std::size_t>(n);
    // Only the points the solved car has: the others hold no place of this position.
    if (g.CurrentPointCount[i] < 1) continue;
    const std::string description = GetPointDescription(n);
    if (description.empty() || description.back() == ' ' || letters.find(description.back()) == std::string::npos)
      continue;
    const tGeoPoint& p = g.CurrentPoints[i];
    const t3Dpoint at{p.X, p.Y, p.Z, n};
    const std::string letter(1, description.back());
    if (!Finite(at)) continue;
    if (const auto corner = body.SketchTextCorner(at, letter, canvas)) names.Add(corner->x, corner->y, letter);
  }
  names.TakeStyle();
  names.Draw();
}

namespace {

constexpr int kCentreOfGravity = 199;
// The sketch's own inch: a hair longer than 25.4 millimetres.
constexpr double kInchesToMillimetres = 25.4000508;

// Whether the result of the slot in the corner's result map was computed.
bool Computed(const TSuspensionGeometryRecord& g, const tCornerResultMap& map, tCornerSlot slot) {
  const std::int32_t index = map[static_cast<std::size_t>(slot)];
  return index >= 0 && static_cast<std::size_t>(index) < g.Results_Vector.size() &&
         g.Results_Vector[static_cast<std::size_t>(index)] != kNoValue;
}

const t3Dpoint* PartPoint(const tPartSlot& part, std::size_t index) {
  return part && index < part->CurrentPoints.size() ? &part->CurrentPoints[index] : nullptr;
}

}  // namespace

void SketchRollCentre(const TSuspensionGeometryRecord& g, const t3Dbody& body, std::int32_t colour,
                      platform::Canvas& canvas) {
  if (DisplayOptions.GeoDisplayOptions.SketchOption_RC < 1 || !g.Model) return;
  const tKinematicModel& m = *g.Model;
  tRollCentreConstruction c;
  c.RollCentre = GetGeometryPoint(g, kRollCentrePoint);
  c.Gravity = GetGeometryPoint(g, kCentreOfGravity);
  c.UnitFactor = g.Metric_Units ? kInchesToMillimetres : 1.0;
  std::array<t3Dpoint, 2> starts{}, through{};
  if (g.RearAxle_Type) {
    const t3Dpoint* centre = PartPoint(m.pRearaxleR, kAxleCentre);
    if (centre == nullptr) return;
    starts[0] = through[0] = *centre;
    c.RollCentre.X = centre->X;
    c.Starts = std::span(starts).first(1), c.Through = std::span(through).first(1);
    c.Valid = Computed(g, kLeftCornerResultMap, tCornerSlot::RollCenterWidth);
  } else {
    // "IC-Right" and "IC-Left" keep the instant centre as point 8 and the contact point as 9.
    const t3Dpoint *rightIC = PartPoint(m.pICright, 8), *rightContact = PartPoint(m.pICright, 9);
    const t3Dpoint *leftIC = PartPoint(m.pICleft, 8), *leftContact = PartPoint(m.pICleft, 9);
    if (!rightIC || !rightContact || !leftIC || !leftContact) return;
    starts = {*rightContact, *leftContact}, through = {*rightIC, *leftIC};
    c.Starts = starts, c.Through = through;
    // The construction stands in the wheels' cross plane, where the centres keep the contact points' X.
    c.RollCentre.X = 0.5 * (rightContact->X + leftContact->X);
    c.Valid = Computed(g, kRightCornerResultMap, tCornerSlot::InstantCenterLength) &&
              Computed(g, kLeftCornerResultMap, tCornerSlot::InstantCenterLength) &&
              Computed(g, kLeftCornerResultMap, tCornerSlot::RollCenterWidth);
  }
  // The moment arm is the height between the two: drawn upright in the same plane.
  c.Gravity.X = c.RollCentre.X;
  SketchRCconstruction(body, c, colour, canvas);
}
