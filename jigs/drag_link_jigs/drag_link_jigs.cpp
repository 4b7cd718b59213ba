#include "jigs/drag_link_jigs/drag_link_jigs.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_plots.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using jig_vector::NotSet;
using jig_vector::To3D;

namespace {

enum : int { kIdlerP = 51, kIdlerQ = 52, kIdlerX = 53, kPitmanP = 151, kPitmanQ = 152, kPitmanX = 153,
             kPitmanY = 154, kPitmanExtra = 156 };
constexpr tJigAxes kPivotAxisZ{3, 1};  // Z along the pivot axis, the drag-link point on X
const std::string kLabelSpacer(10, ' ');

t3Dpoint Current(const TSuspensionGeometryRecord& g, int n) {
  return To3D(g.CurrentPoints[static_cast<std::size_t>(n)], n);
}
t3Dpoint Mirrored(t3Dpoint p) {
  p.Y = -p.Y;
  return p;
}

std::string PointText(const tGeoPoint& body, const tGeoPoint& jig) {
  return VectorToText10(body) + kLabelSpacer + VectorToText10(jig);
}
std::string PointText(const t3Dpoint& body, const t3Dpoint& jig) {
  return VectorToText10(body) + kLabelSpacer + VectorToText10(jig);
}

// The four pitman rows (A, C, B, extra P) or the three idler rows (A, C, B) of a jig.
void FillArmLabels(std::map<std::string, std::string>& labels, const tJigAarmData& jig, const std::string& prefix,
                   bool pitman) {
  labels[prefix + "PointALabel"] = PointText(jig.BodyA, jig.JigA);
  labels[prefix + "PointCLabel"] = PointText(jig.BodyC, jig.JigC);
  labels[prefix + "PointBLabel"] = PointText(jig.BodyB, jig.JigB);
  if (pitman) labels[prefix + "PointPLabel"] = PointText(jig.BodyP, jig.JigP);
}

// The first auxiliary point set to the body point and marked attached, the others unset.
void AttachFirstAux(tJigAarmData& jig, const t3Dpoint& body) {
  std::array<t3Dpoint, 6> aux;
  aux.fill(NotSet());
  aux[0] = body;
  SetAuxPoints(jig, aux, tInitial::Set);
  SetAuxiliaryFlags(jig, {1, 0, 0, 0, 0, 0}, 1, {true, false, false, false, false, false});
}

}  // namespace

bool HasDragLinkSteering(const TSuspensionGeometryRecord& g) { return g.DragLink_Type && !g.NoSteering_Type; }

void tDragLinkJigs::Activate() {
  DragLinkAvailable = HasDragLinkSteering(Geometry);
  DrawingReady = false;
  SteerInput = 0.0;
  MagView = 0;
  IdlerSolution = {NotSet(), NotSet()};
  IdlerReached = true;
  if (!DragLinkAvailable) {
    platform::ShowMessage("This suspension does not have a Draglink steering system.");
    return;
  }
  if (!Corners.Both()) {
    platform::ShowMessage(Corners.NotClosed());
    return;
  }
  LoadDragLinkJigs();
  SteerPitman();
  DrawingReady = true;
}

void tDragLinkJigs::Deactivate() {
  if (PitmanBuilt) Done(PitmanJig);
  if (IdlerBuilt) Done(IdlerJig);
  PitmanBuilt = IdlerBuilt = false;
  DrawingReady = false;
}

void tDragLinkJigs::LoadDragLinkJigs() {
  const TSuspensionGeometryRecord& g = Geometry;
  if (g.Have_LeftDragLink) FillArmLabels(Labels, g.LeftDragLinkJig, "LeftDrag", true);
  if (g.Have_RightDragLink) FillArmLabels(Labels, g.RightDragLinkJig, "RightDrag", false);

  CrossTieLength = GeoMath::PointDistance(Current(g, kPitmanX), Current(g, kIdlerX));
  Labels["CrossTieLengthLabel"] = RealToText10(CrossTieLength);

  // The left arm is handled in right-side form.
  Init(PitmanJig, "Pitman Left", g.Metric_Units, false);
  PitmanBuilt = true;
  SetAarmPoints(PitmanJig,
                {Mirrored(Current(g, kPitmanP)), Mirrored(Current(g, kPitmanX)), Mirrored(Current(g, kPitmanQ))},
                kPivotAxisZ, 0, tInitial::Set);
  tAarmExtraPoints extra{NotSet(), Mirrored(Current(g, kPitmanY)), Mirrored(Current(g, kPitmanExtra))};
  extra.HaveP = extra.HaveQ = true;
  SetExtraPoints(PitmanJig, extra, tInitial::Set);
  SetPointNames(PitmanJig, "P", "X", "Q");
  SetAux1Name(PitmanJig, "L Tierod");
  FillArmLabels(Labels, PitmanJig, "LeftDynamic", true);

  Init(IdlerJig, "Idler Right", g.Metric_Units, false);
  IdlerBuilt = true;
  SetAarmPoints(IdlerJig, {Current(g, kIdlerP), Current(g, kIdlerX), Current(g, kIdlerQ)}, kPivotAxisZ, 0,
                tInitial::Set);
  SetPointNames(IdlerJig, "P", "X", "Q");
  SetAux1Name(IdlerJig, "R Tierod");
  FillArmLabels(Labels, IdlerJig, "RightDynamic", false);
}

void tDragLinkJigs::SteerPitman() {
  if (!PitmanBuilt) return;
  const tGeoPoint& B = PitmanJig.JigB;
  const double a = SteerInput * std::numbers::pi / 180.0;
  const t3Dpoint steered{B.X * std::cos(a), B.X * std::sin(a), B.Z, 0};
  SteeredDragPoint = MountOnBody(PitmanJig.Part, steered);
  Labels["LeftDynamicSteerXLabel"] = PointText(SteeredDragPoint, steered);
  AttachFirstAux(PitmanJig, SteeredDragPoint);
  // The car's own pitman-arm jig holds the arm in right-side form in a frame of its own:
  // the steered point is shown in that frame, and the solve's target stays the point on
  // the left side (mounting this jig's coordinates there would put the target on the
  // right side of the car, in another frame).
  if (Geometry.Have_LeftDragLink)
    Labels["LeftSteerPointXLabel"] =
        PointText(SteeredDragPoint, PointOnJig(Geometry.LeftDragLinkJig.Part, SteeredDragPoint));
  SteeredDragPoint = Mirrored(SteeredDragPoint);  // back to the left side
  if (IdlerBuilt) {
    DynamicCrossTie = GeoMath::PointDistance(SteeredDragPoint, To3D(IdlerJig.BodyB));
    Labels["DynCrossTieLabel"] = RealToText10(DynamicCrossTie);
  }
}

bool tDragLinkJigs::SolveIdler() {
  if (!IdlerBuilt) return false;
  tAarmTurnedPoint turned;
  IdlerReached = RotateToPoint(IdlerJig, SteeredDragPoint, CrossTieLength, turned);
  if (!IdlerReached) {
    // The idler stays where it is; the cross tie is shown as it stands, marked.
    const t3Dpoint standing = IdlerSolution.Body.X == kJigPointNotSet.X ? To3D(IdlerJig.BodyB) : IdlerSolution.Body;
    DynamicCrossTie = GeoMath::PointDistance(SteeredDragPoint, standing);
    Labels["DynCrossTieLabel"] = RealToText10(DynamicCrossTie) + " no reach";
    return false;
  }
  IdlerSolution = turned;
  AttachFirstAux(IdlerJig, turned.Body);
  Labels["RightDynamicPointXLabel"] = PointText(turned.Body, turned.Jig);
  DynamicCrossTie = GeoMath::PointDistance(SteeredDragPoint, turned.Body);
  Labels["DynCrossTieLabel"] = RealToText10(DynamicCrossTie);
  return true;
}

void tDragLinkJigs::Steer(double degrees) {
  SteerInput = degrees;
  SteerPitman();
  SolveIdler();
}

void DrawDragLinkJig(const tDragLinkJigs& jigs, int box, int Width, int Height, platform::Canvas& canvas) {
  canvas.pen.color = platform::colors::Black;
  canvas.brush.color = platform::colors::White;
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.FillRect({0, 0, Width, Height});
  const bool pitman = box == 1;
  if (!(pitman ? jigs.PitmanBuilt : jigs.IdlerBuilt)) return;
  tJigAarmPlot plot;
  plot.View = jigs.MagView;
  plot.ScalePercent = 100.0;
  plot.Reverse = pitman;
  plot.ShowAux = true;
  DrawJigAarmPlot(pitman ? jigs.PitmanJig : jigs.IdlerJig, "Left", plot, Width, Height, canvas);
}
