// The reconciliation of the instant centres found by force, by motion and by tyre movement.

#include "analyses/rollcentre/rc_reconcile.h"

#include <algorithm>
#include <cmath>

#include "analyses/rollcentre/rc_vector.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/solved_values.h"
#include "tables/reports/report_reading.h"

namespace {

constexpr double kMark = -99.0;

t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

bool Marked(double value) { return value == kMark || std::isnan(value); }

// The lateral coordinate of a view: Y in the front view, X in the side view.
double Lateral(const t3Dpoint& p, bool side) { return side ? p.X : p.Y; }
void SetLateral(t3Dpoint& p, bool side, double value) { (side ? p.X : p.Y) = value; }

// The height at `at` of the line from `from` through (lateral, height); the mark when
// the centre is not there or the line stands upright.
double HeightOnLine(const t3Dpoint& from, bool side, double lateral, double height, double at) {
  if (Marked(lateral) || Marked(height)) return kMark;
  return GeoMath::InterpolateLinear(Lateral(from, side), from.Z, lateral, height, at);
}

// Where a point moved relative to the chassis since the computation before, as a line
// through it square to that movement: the instant centre of the movement lies on it.
// The chassis' own rise is taken out of the movement.
t3Dpoint SquareToMovement(const t3Dpoint& now, const t3Dpoint& before, double chassisRise, bool side) {
  const double along = Lateral(before, side) - Lateral(now, side);
  const double up = (before.Z + chassisRise) - now.Z;
  t3Dpoint second = now;
  SetLateral(second, side, Lateral(now, side) + up);
  second.Z = now.Z - along;
  return second;
}

}  // namespace

void tRcReconcile::ReconcileCenters(const TSuspensionGeometryRecord& g) {
  Drawing.Init(g.Metric_Units);
  const tSolvedPosition solved(g);
  const t3Dpoint cg = Of(g.CurrentPoints[199]), cgBefore = Of(g.SavedCurrentPoints[199]);
  const double rise = cg.Z - cgBefore.Z;
  for (int k = 0; k < 2; ++k) {
    const bool right = k == 0;
    const int twin = right ? 0 : 100;
    Diameter[static_cast<std::size_t>(k)] = right ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
    RimWidth[static_cast<std::size_t>(k)] = right ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
    const auto corner = solved.Corner(right);
    Closed[static_cast<std::size_t>(k)] = corner.has_value();
    if (!corner) {
      // The corner stands on the solver's last trials: every figure of it is N/A.
      for (tReconcilePanel& p : Panels[static_cast<std::size_t>(k)]) {
        p = tReconcilePanel{};
        p.Values.fill(kMark);
        for (std::string& text : p.Texts) text = ResultText10(kMark);
        p.Texts[kTyrePitchCentre].clear();
      }
      Panels[static_cast<std::size_t>(k)][1].Texts[kTyrePitchCentre] = ResultText10(kMark);
      continue;
    }
    const auto now = [&](int n) { return corner->Point(n); };
    const auto before = [&](int n) { return Of(g.SavedCurrentPoints[static_cast<std::size_t>(n + twin)]); };
    const auto front = corner->FrontViewCentre();
    const auto swing = corner->SideViewCentre();
    for (int view = 0; view < 2; ++view) {
      const bool side = view == 1;
      tReconcilePanel& p = Panels[static_cast<std::size_t>(k)][static_cast<std::size_t>(view)];
      p.Values.fill(kMark);
      p.N = now(12), p.H = now(10), p.P = now(13);
      const auto stored = [&](const char* label) { return FindModelValue(g, label, k + 1); };
      const tModelValue force = stored(side ? "FAP-SV" : "F.A.P.");
      const tModelValue motion = stored(side ? "SV-Mot" : "Ins-CenM");
      p.Values[kForceBased] = force.First;
      p.Values[kJackingLateral] = Lateral(cg, side);
      // A centre the solver did not find (lines that do not meet) is N/A.
      const auto& kinematic = side ? swing : front;
      p.KinematicFound = kinematic.has_value();
      if (p.KinematicFound) {
        p.Values[kKinematicLateral] = side ? kinematic->X : kinematic->Y;
        p.Values[kKinematicHeight] = kinematic->Z;
      }
      p.Values[kJackingHeight] =
          side ? HeightOnLine(p.N, side, p.Values[kKinematicLateral], p.Values[kKinematicHeight], cg.X)
               : stored("Jack-CG").First;
      p.Values[kMotionLateral] = motion.First, p.Values[kMotionHeight] = motion.Second;
      p.MotionFound = !(Marked(motion.First) || Marked(motion.Second));
      p.Values[kMotionCentre] = HeightOnLine(p.N, side, motion.First, motion.Second, Lateral(cg, side));
      p.HCompanion = SquareToMovement(p.H, before(10), rise, side);
      p.PCompanion = SquareToMovement(p.P, before(13), rise, side);
      double a = 0.0, z = 0.0;
      p.TyreFound = GeoMath::IntersectTwoLines(Lateral(p.H, side), p.H.Z, Lateral(p.HCompanion, side), p.HCompanion.Z,
                                               Lateral(p.P, side), p.P.Z, Lateral(p.PCompanion, side), p.PCompanion.Z,
                                               false, "ReconcileCenters", a, z);
      if (p.TyreFound) {
        p.Values[kTyreLateral] = a, p.Values[kTyreHeight] = z;
        // The construction lines are drawn to where they cross.
        for (t3Dpoint* c : {&p.HCompanion, &p.PCompanion}) SetLateral(*c, side, a), c->Z = z;
        if (side) p.Values[kTyrePitchCentre] = HeightOnLine(p.N, side, a, z, cg.X);
      }
      p.Kinematic = p.N, p.Motion = p.N;
      SetLateral(p.Kinematic, side, p.Values[kKinematicLateral]), p.Kinematic.Z = p.Values[kKinematicHeight];
      SetLateral(p.Motion, side, motion.First), p.Motion.Z = motion.Second;
      // What the values store holds is shown as it holds it; what was built here says N/A
      // where it could not be built.
      for (int row = 0; row < kReconcileRows; ++row) {
        const bool fromStore =
            row == kForceBased || row == kMotionLateral || row == kMotionHeight || (row == kJackingHeight && !side);
        const double v = p.Values[static_cast<std::size_t>(row)];
        p.Texts[static_cast<std::size_t>(row)] = fromStore ? ResultText10(v) : ResultText10(v);
      }
      if (!side) p.Texts[kTyrePitchCentre].clear();
    }
  }
  Ready = true;
}

void tRcReconcile::Include(const t3Dpoint& p) {
  minX_ = std::min(minX_, p.X), maxX_ = std::max(maxX_, p.X);
  minY_ = std::min(minY_, p.Y), maxY_ = std::max(maxY_, p.Y);
  minZ_ = std::min(minZ_, p.Z), maxZ_ = std::max(maxZ_, p.Z);
}

void tRcReconcile::DrawReconcile(platform::Canvas& canvas, int width, int height) {
  if (!Ready) return;
  const tReconcilePanel& p = Shown();
  const std::size_t k = LeftSide ? 1 : 0;
  if (!Closed[k]) return;  // nothing of a corner that did not close is drawn
  minX_ = maxX_ = p.N.X, minY_ = maxY_ = p.N.Y, minZ_ = maxZ_ = p.N.Z;
  Include(p.H);
  t3Dpoint rim = p.N;
  rim.Y += (LeftSide ? -0.5 : 0.5) * RimWidth[k];
  t3Dpoint top = rim;
  top.Z += Diameter[k];
  if (!SideView) Include(rim);
  Include(top);
  if (p.KinematicFound) Include(p.Kinematic);
  if (p.MotionFound) Include(p.Motion);
  if (SideView) DrawReconcileSide(canvas, width, height);
  else DrawReconcileRear(canvas, width, height);
}

void tRcReconcile::DrawReconcileRear(platform::Canvas& canvas, int width, int height) {
  canvas.pen = {};
  canvas.brush = {rc_colors::White};
  canvas.Rectangle({0, 0, width, height});
  canvas.brush = {};
  const double half = std::max(std::fabs(minY_), std::fabs(maxY_));
  const tReconcilePanel& p = Shown();
  const std::size_t k = LeftSide ? 1 : 0;
  tViewLayout layout;
  layout.Caption = "Reconcile";
  layout.ScalePercent = Scale;
  layout.X0 = p.N.X, layout.Y0 = 0.0, layout.Z0 = Diameter[k] / 2.0;
  layout.SpanHeight = maxZ_ - minZ_, layout.SpanWidth = 2.0 * half;
  layout.Area = {0, 0, width, height};
  Drawing.SetRearScales(layout, canvas);
  Drawing.DrawRearTire({p.N, 0.0, Diameter[k], RimWidth[k]}, canvas);
  DrawConstruction(canvas);
}

void tRcReconcile::DrawReconcileSide(platform::Canvas& canvas, int width, int height) {
  canvas.pen = {};
  canvas.brush = {rc_colors::White};
  canvas.Rectangle({0, 0, width, height});
  canvas.brush = {};
  const double half = std::max(std::fabs(minX_), std::fabs(maxX_));
  const tReconcilePanel& p = Shown();
  const std::size_t k = LeftSide ? 1 : 0;
  tViewLayout layout;
  layout.Caption = "Reconcile";
  layout.ScalePercent = Scale;
  layout.X0 = 0.0, layout.Y0 = p.N.Y, layout.Z0 = Diameter[k] / 2.0;
  layout.SpanHeight = maxZ_ - minZ_, layout.SpanWidth = 2.0 * half;
  layout.Area = {0, 0, width, height};
  Drawing.SetSideScales(layout, canvas);
  Drawing.DrawSideTire(canvas, p.H.X, p.H.Y, p.H.Z, Diameter[k] / 2.0);
  DrawConstruction(canvas);
}

void tRcReconcile::DrawConstruction(platform::Canvas& canvas) const {
  const tReconcilePanel& p = Shown();
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) {
    if (SideView) Drawing.DrawSideLine(canvas, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
    else Drawing.DrawRearLine(canvas, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
  };
  canvas.pen = {rc_colors::Black, 3};
  line(p.H, p.HCompanion);
  line(p.P, p.PCompanion);
  canvas.pen = {rc_colors::Black, 1};
  if (p.MotionFound) line(p.N, p.Motion), line(p.H, p.Motion);
  canvas.pen = {rc_colors::Red, 1};
  if (p.KinematicFound) line(p.N, p.Kinematic), line(p.H, p.Kinematic);
  canvas.pen = {};
}
