#include "suspension/rear_axle_parts.h"

#include "geometry/geometry_record.h"
#include "suspension/design_points.h"

namespace {

// Record point numbers (right side).
enum : int {
  kA = 1, kE = 5, kS = 8, kT = 9, kH = 10, kK = 11, kN = 12, kAxleEnd = 15, kKingpinP = 16, kKingpinQ = 17,
  kKingpinS = 18, kSpringLower = 28, kAxisP = 29, kAxisQ = 30, kBarRight = 31, kLinkRight = 32, kBarR = 36,
  kDriveShaftJ = 38, kShockLower = 62, kPotenLower = 64, kTorqueArmV = 66, kPinion = 69, kPanhardAxle = 71,
  kPanhardChassis = 72, kBarLeft = 75, kLinkLeft = 76,
};


// The axle centre: midway between the two hub centres (the axle ends of a steered axle).
t3Dpoint AxleCentre(const TSuspensionGeometryRecord& g) {
  const int hub = g.SolidAxle_Steer ? kAxleEnd : kH;
  const tGeoPoint& r = g.Points[static_cast<std::size_t>(hub)];
  const tGeoPoint& l = g.Points[static_cast<std::size_t>(hub + kLeftTwinOffset)];
  return {(r.X + l.X) * 0.5, (r.Y - l.Y) * 0.5, (r.Z + l.Z) * 0.5, -1};
}

void DefineAt(t3Dpart& part, int index, const t3Dpoint& p) { part.DefineLocalPoint(index, p.X, p.Y, p.Z); }

// Points 0 to 4 of either half: the link mounts, the contact and the hub (or axle end).
void DefineAxleBase(t3Dpart& part, const TSuspensionGeometryRecord& g, const tSidePoints& s) {
  s.Define(part, kAxleLowerLink, kE);
  s.Define(part, kAxleUpperLink, kS);
  // A steered axle carries the contact on its knuckles; the axle's copy is only a reference.
  if (g.SolidAxle_Steer) {
    s.DefineComputed(part, kAxleContact, kN);
    s.Define(part, kAxleHub, kAxleEnd);
    s.Define(part, kAxleHubExtension, kAxleEnd);
  } else {
    s.Define(part, kAxleContact, kN);
    s.Define(part, kAxleHub, kH);
    s.Define(part, kAxleHubExtension, kK);
  }
}

void DefineContactCopy(t3Dpart& part, const TSuspensionGeometryRecord& g, const tSidePoints& s, int index) {
  if (g.SolidAxle_Steer) {
    s.DefineComputed(part, index, kN);
  } else {
    s.Define(part, index, kN);
  }
}

// One half of the axle. Point 11 refers to the other side for the axle solve: the left
// hub centre on the right half, the right contact point on the left half.
void DefineHalf(t3Dpart& part, const TSuspensionGeometryRecord& g, tSide side) {
  const bool right = side == tSide::Right;
  const tSidePoints s(g, side);
  DefineAxleBase(part, g, s);
  s.Define(part, 5, kAxisP);
  s.Define(part, kAxleLateralLink, right || g.BendAxle_Type ? kPanhardAxle : kAxisQ);
  s.Define(part, 7, kSpringLower);
  s.Define(part, 8, kShockLower);
  DefineAt(part, kAxleCentre, AxleCentre(g));
  part.PrepareCheckSums();
  DefineContactCopy(part, g, s, 10);
  DefineAt(part, 11, right ? tSidePoints(g, tSide::Left).Point(kH) : tSidePoints(g, tSide::Right).Point(kN));
  part.SetRotationPoint(kAxleCentre);
  s.Define(part, 12, kPotenLower);
  s.Define(part, 13, kBarR);
  part.DefineLine(kAxleHub, kAxleHubExtension);
  if (!right) {
    if (g.SolidAxle_Steer) {
      s.Define(part, 14, kKingpinP);
      s.Define(part, 15, kKingpinQ);
    }
    return;
  }
  part.DefineLine(kAxleLowerLink, kAxleLateralLink);
  int next = kAxleWattsFirst;
  if (g.WattsPivot_Type) {
    // The links' points are single members: right-numbered, in true coordinates.
    s.Define(part, next++, g.WattsOnAxle_Type ? kAxisP : kLinkRight);
    s.Define(part, next++, g.WattsOnAxle_Type ? kAxisQ : kLinkLeft);
  } else {
    s.Define(part, next++, kDriveShaftJ);
  }
  s.Define(part, next++, kPinion);
  s.Define(part, next++, kTorqueArmV);
  if (g.SolidAxle_Steer) {
    s.Define(part, next++, kKingpinP);
    s.Define(part, next, kKingpinQ);
  }
}

// A rod between two points of one side, checked for rigidity.
void DefineRod(t3Dpart& part, const tSidePoints& s, int first, int second) {
  s.Define(part, 0, first);
  s.Define(part, 1, second);
  part.PrepareCheckSums();
  part.DefineLine(0, 1);
}

void DefineTruckArm(t3Dpart& part, const tSidePoints& s) {
  for (const auto& [index, n] : {std::pair{0, kE}, {1, kS}, {2, kA}, {3, kT}, {4, kSpringLower}})
    s.Define(part, index, n);
  part.DefineLine(0, 4);
  part.DefineLine(4, 2);
}

void DefineKnuckle(t3Dpart& part, const tSidePoints& s) {
  for (const auto& [index, n] :
       {std::pair{0, kKingpinQ}, {1, kKingpinP}, {2, kKingpinS}, {3, kN}, {4, kH}, {5, kK}})
    s.Define(part, index, n);
  part.PrepareCheckSums();
  part.DefineLine(0, 1);
  part.DefineLine(0, 2);
  part.DefineLine(1, 2);
}

// A part of two right-numbered points (a single member), with its length.
void DefineLink(t3Dpart& part, const tSidePoints& right, int first, int second) {
  right.Define(part, 0, first);
  right.Define(part, 1, second);
  part.SetRotationPoint(-1);
  part.ComputeLength();
  part.DefineLine(0, 1);
}

}  // namespace

void DefineRearAxleParts(tKinematicModel& m, TSuspensionGeometryRecord& g, tSide side) {
  const tSidePoints s(g, side);
  const bool right = side == tSide::Right;
  if (t3Dpart* axle = (right ? m.pRearaxleR : m.pRearaxleL).get()) DefineHalf(*axle, g, side);
  if (t3Dpart* rod = (right ? m.pPanhard : m.pPanBend).get()) DefineRod(*rod, s, kPanhardChassis, kPanhardAxle);
  if (t3Dpart* arm = (right ? m.pTruckarmR : m.pTruckarmL).get()) DefineTruckArm(*arm, s);
  if (t3Dpart* knuckle = (right ? m.pSolidUprightR : m.pSolidUprightL).get()) DefineKnuckle(*knuckle, s);
}

void DefineWattsParts(tKinematicModel& m, const TSuspensionGeometryRecord& g) {
  if (!m.pWatts) return;
  const tSidePoints right(g, tSide::Right);
  t3Dpart& bar = *m.pWatts;
  for (const auto& [index, n] : {std::pair{0, kAxisP}, {1, kAxisQ}, {2, kBarRight}, {3, kBarLeft}})
    right.Define(bar, index, n);
  bar.PrepareCheckSums();
  bar.SetRotationPoint(-1);
  bar.ComputeLength();
  for (const auto& [a, b] : {std::pair{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}}) bar.DefineLine(a, b);
  if (m.pRodR) DefineLink(*m.pRodR, right, kBarRight, kLinkRight);
  if (m.pRodL) DefineLink(*m.pRodL, right, kBarLeft, kLinkLeft);
}

int AxleKingpinUpper(const TSuspensionGeometryRecord& g, tSide side) {
  if (side == tSide::Left) return 14;
  return g.WattsPivot_Type ? 18 : 17;
}
