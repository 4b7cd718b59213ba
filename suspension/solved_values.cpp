/*
 * Reads a solved position out of the record and its model and turns the -99 marks into empty
 * optionals, so that callers need not test for them in most reads. It solves and changes nothing:
 * SolveGeometry has to have filled the record first. tSolvedPosition is the way in: it checks that
 * the position was computed and which corners closed, then hands out a tSolvedCorner for a closed
 * one. The corner object does not repeat that check and picks the right or left half of the same
 * record by its side flag.
 */
#include "suspension/solved_values.h"

#include <cmath>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "suspension/corner_results.h"
#include "suspension/position_failure.h"
#include "suspension/solver_model.h"

namespace {

// The value that stands for "not computed" in the results and the stored values.
constexpr double kMark = -99.0;
// Distance between a right point's number and its left twin's: right point 7 has its twin at 107.
constexpr int kTwin = 100;

bool IsMark(double v) { return v == kMark || !std::isfinite(v); }

// Returns the slot itself, which may be empty; callers test the pointer they take from it. A new
// tCornerPart needs its own case, or it ends at the right chassis below the switch.
const tPartSlot& CornerSlot(const tKinematicModel& m, tCornerPart part, bool right) {
  switch (part) {
    case tCornerPart::Chassis: return right ? m.pChassisR : m.pChassisL;
    case tCornerPart::Upright: return right ? m.pUprightR : m.pUprightL;
    case tCornerPart::Lower: return right ? m.pLowerR : m.pLowerL;
    case tCornerPart::Upper: return right ? m.pUpperR : m.pUpperL;
    case tCornerPart::SteeringRack: return right ? m.pSteeringRackR : m.pSteeringRackL;
    case tCornerPart::Steer: return right ? m.pSteerR : m.pSteerL;
    case tCornerPart::RearAxle: return right ? m.pRearaxleR : m.pRearaxleL;
    case tCornerPart::SolidUpright: return right ? m.pSolidUprightR : m.pSolidUprightL;
    case tCornerPart::Spring: return right ? m.pSpringR : m.pSpringL;
    case tCornerPart::Shock: return right ? m.pShockR : m.pShockL;
    case tCornerPart::Poten: return right ? m.pPotenR : m.pPotenL;
    case tCornerPart::Halfshaft: return right ? m.pHalfsR : m.pHalfsL;
    case tCornerPart::AntiRoll: return right ? m.pAntirollR : m.pAntirollL;
    case tCornerPart::BarShadow: return right ? m.pARBshadowR : m.pARBshadowL;
    case tCornerPart::Pivot: return right ? m.pPivotR : m.pPivotL;
    case tCornerPart::Third: return right ? m.pThirdR : m.pThirdL;
    case tCornerPart::Kingpin: return right ? m.pKingpinR : m.pKingpinL;
    case tCornerPart::InstantCentre: return right ? m.pICright : m.pICleft;
    case tCornerPart::TangentCentre: return right ? m.pCRright : m.pCRleft;
    case tCornerPart::SwingArm: return right ? m.pSVSAright : m.pSVSAleft;
  }
  return m.pChassisR;
}

const tPartSlot& CarSlot(const tKinematicModel& m, tCarPart part) {
  switch (part) {
    case tCarPart::Tbar: return m.pTbar;
    case tCarPart::ThirdT: return m.pThirdT;
    case tCarPart::Cross: return m.pCross;
    case tCarPart::Monoshock: return m.pMonoshock;
    case tCarPart::Draglink: return m.pDraglink;
    case tCarPart::Panhard: return m.pPanhard;
    case tCarPart::Watts: return m.pWatts;
    case tCarPart::RollCentre: return m.pRollCtr;
    case tCarPart::Ackermann: return m.pAckermann;
  }
  return m.pTbar;
}

// The point carries its record number n as its fourth member. An n beyond CurrentPoints throws
// through at() instead of reading past the end.
t3Dpoint Current(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.CurrentPoints.at(static_cast<std::size_t>(n));
  return {p.X, p.Y, p.Z, n};
}

// A special point whose view coordinates are both numbers.
std::optional<t3Dpoint> Found(const TSuspensionGeometryRecord& g, int number, bool sideView) {
  // A side view is drawn in X and Z, a front view in Y and Z, so only the two coordinates of the
  // view decide; the third may still hold the mark.
  const t3Dpoint p = GetGeometryPoint(g, number);
  if (IsMark(sideView ? p.X : p.Y) || IsMark(p.Z)) return std::nullopt;
  return p;
}

std::optional<tStoredValue> Stored(const tKinematicModel* m, std::string_view label, int k) {
  if (!m || !m->pValues) return std::nullopt;
  // Both halves start as the mark, so a lookup that writes nothing reads as absent below.
  tStoredValue v{kMark, kMark};
  m->pValues->FindValue(label, k, v.First, v.Second);
  // No such entry, or one a corner that did not close left marked as not computed.
  if (IsMark(v.First) && IsMark(v.Second)) return std::nullopt;
  // One marked half is enough to get here: {12.5, -99} is returned as it is, so a caller has to
  // test the half it uses.
  return v;
}

// A two-point member's change from its design length (points 0 and 1), as its force law
// takes it: the display option only chooses what the member's display value shows.
std::optional<double> Displacement(const t3Dpart* part) {
  // GetNumberPoints serves here as the highest point index, not a count: below 1 means that point
  // 1 does not exist.
  if (!part || !part->HaveLocalPoints || part->GetNumberPoints() < 1) return std::nullopt;
  t3Dpoint fixed, moving;
  part->GetPointLocation3(0, fixed);
  part->GetPointLocation3(1, moving);
  // Negative when the member is shorter than designed: design length 10 and a present distance of
  // 9.4 give -0.6.
  const double d = GeoMath::PointDistance(fixed, moving) - part->GetLength();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

// The points a chassis part carries stand wherever the position put the body.
bool ChassisCarries(const tKinematicModel& m, int n) {
  // Both halves are searched by point number, since either one may carry the point. Parts without
  // local points are passed by.
  for (const tPartSlot* slot : {&m.pChassisR, &m.pChassisL}) {
    const t3Dpart* part = slot->get();
    if (!part || !part->HaveLocalPoints) continue;
    for (std::int32_t i = 0; i <= part->GetNumberPoints(); ++i)
      if (part->GetPointID(i) == n) return true;
  }
  return false;
}

}  // namespace

// The record keeps ownership; the pointer is null when no model is prepared.
const tKinematicModel* SolvedModel(const TSuspensionGeometryRecord& record) { return record.Model.get(); }

// ---- a closed corner ----

t3Dpoint tSolvedCorner::Point(int n) const { return Current(*g_, right_ ? n : n + kTwin); }

// Null both without a model and for an empty slot.
const t3Dpart* tSolvedCorner::Part(tCornerPart part) const {
  const tKinematicModel* m = SolvedModel(*g_);
  return m ? CornerSlot(*m, part, right_).get() : nullptr;
}

// n is the point's index within the part, not its number in the record, and the highest index
// itself is valid.
std::optional<t3Dpoint> tSolvedCorner::PartPoint(tCornerPart part, int n) const {
  const t3Dpart* p = Part(part);
  if (!p || !p->HaveLocalPoints || n < 0 || n > p->GetNumberPoints()) return std::nullopt;
  t3Dpoint point;
  p->GetPointLocation3(n, point);
  return point;
}

t3Dpoint tSolvedCorner::Contact() const {
  const tGeoPoint& p = right_ ? g_->RightContactPoint : g_->LeftContactPoint;
  return {p.X, p.Y, p.Z, 0};
}

std::optional<t3Dpoint> tSolvedCorner::FrontViewCentre() const {
  return Found(*g_, right_ ? kRightFrontViewCentre : kLeftFrontViewCentre, false);
}

std::optional<t3Dpoint> tSolvedCorner::SideViewCentre() const {
  return Found(*g_, right_ ? kRightSideViewCentre : kLeftSideViewCentre, true);
}

std::optional<double> tSolvedCorner::PitchCentreHeight() const {
  if (!SideViewCentre()) return std::nullopt;
  // The stored height counts only where a side-view centre exists. Its first half is tested again
  // because Value lets a half-marked entry through.
  const auto pitch = Value("PitchCen");
  if (!pitch || IsMark(pitch->First)) return std::nullopt;
  return pitch->First;
}

std::optional<tStoredValue> tSolvedCorner::Value(std::string_view label) const {
  // Stored values are kept under 1 for the right corner and 2 for the left.
  return Stored(SolvedModel(*g_), label, right_ ? 1 : 2);
}

std::optional<double> tSolvedCorner::Result(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= g_->Results_Vector.size()) return std::nullopt;
  const double v = g_->Results_Vector[static_cast<std::size_t>(index)];
  if (IsMark(v)) return std::nullopt;
  return v;
}

std::optional<tMemberMeasure> tSolvedCorner::Member(tMember member) const {
  // Indexed by the numeric value of tMember, so the rows must stay in the order of its
  // enumerators.
  static constexpr struct {
    tCornerPart Part;
    tCornerSlot Ratio;
  } kMembers[] = {{tCornerPart::Spring, tCornerSlot::SpringRatio},
                  {tCornerPart::Shock, tCornerSlot::ShockRatio},
                  {tCornerPart::Poten, tCornerSlot::DataPotRatio},
                  {tCornerPart::Halfshaft, tCornerSlot::HalfShaftPlunge}};
  const auto& kind = kMembers[static_cast<std::size_t>(member)];
  const auto displacement = Displacement(Part(kind.Part));
  if (!displacement) return std::nullopt;
  tMemberMeasure measure;
  measure.Displacement = *displacement;
  // A half shaft reports its displacement alone. For the others a ratio without a value becomes
  // 0.0, so the measure survives a missing ratio but not a missing displacement.
  if (member != tMember::Halfshaft) {
    const tVehicleSuspension& corner = right_ ? g_->tSuspenRight : g_->tSuspenLeft;
    const auto ratio = Result(ResultIndex(corner, kind.Ratio));
    measure.Ratio = ratio ? *ratio : 0.0;
  }
  return measure;
}

std::optional<tWheelLoadParts> tSolvedCorner::WheelLoads() const {
  const std::size_t side = right_ ? 0 : 1;
  // Each side has its own validity flag, 0 for right and 1 for left; the loads are handed out only
  // while it is set.
  if (!g_->Measured.TireLoadValid[side]) return std::nullopt;
  return g_->Measured.WheelLoads[side];
}

// ---- the position ----

bool tSolvedPosition::Computed() const {
  const tKinematicModel* m = SolvedModel(g_);
  return m && m->pValues;
}

bool tSolvedPosition::Closed(bool right) const { return Computed() && CornerClosed(g_, right); }

std::optional<tSolvedCorner> tSolvedPosition::Corner(bool right) const {
  // The corner object works on this record through a pointer, so the record must outlive it.
  if (!Closed(right)) return std::nullopt;
  return tSolvedCorner(g_, right);
}

std::string tSolvedPosition::NotClosedLine(bool right) const {
  if (!Computed()) return "The suspension has not been computed: compute it first.";
  // The leading :: reaches the free function; without it the name would find this member.
  return ::NotClosedLine(g_, right);
}

std::optional<t3Dpoint> tSolvedPosition::Point(int n) const {
  if (n < 0 || n >= 2 * kTwin || !Computed()) return std::nullopt;
  // Numbers 0 to 99 depend on the right corner, 100 to 199 on the left: 130 needs the left one
  // closed. A point that a chassis part carries is given even when its corner is open.
  if (!Closed(n < kTwin) && !ChassisCarries(*SolvedModel(g_), n)) return std::nullopt;
  return Current(g_, n);
}

const t3Dpart* tSolvedPosition::Part(tCarPart part) const {
  if (!BothClosed()) return nullptr;
  return CarSlot(*SolvedModel(g_), part).get();
}

std::optional<t3Dpoint> tSolvedPosition::ChassisPoint(int n) const {
  if (!Computed()) return std::nullopt;
  // Needs no closed corner, because the body is placed before the corners are solved. The index is
  // that of the right chassis part.
  const t3Dpart* chassis = SolvedModel(g_)->pChassisR.get();
  if (!chassis || !chassis->HaveLocalPoints || n < 0 || n > chassis->GetNumberPoints()) return std::nullopt;
  t3Dpoint point;
  chassis->GetPointLocation3(n, point);
  return point;
}

std::optional<tMemberMeasure> tSolvedPosition::ThirdSpring() const {
  if (!BothClosed()) return std::nullopt;
  const tKinematicModel& m = *SolvedModel(g_);
  // With Ubar set the right third part is measured; otherwise pThirdT if it exists, else pCross.
  // An empty choice gives no displacement and so no result.
  const t3Dpart* part = g_.MemberUse.Ubar ? m.pThirdR.get() : m.pThirdT ? m.pThirdT.get() : m.pCross.get();
  const auto ratio = Value("3rd");
  const auto measure = Displacement(part);
  if (!measure || !ratio) return std::nullopt;
  // The ratio is the second half of "3rd". A missing entry has already ended the call, while an
  // entry with only this half marked still gives the displacement, with ratio 0.
  return tMemberMeasure{*measure, ratio->Second == kMark ? 0.0 : ratio->Second};
}

std::optional<t3Dpoint> tSolvedPosition::RollCentre() const {
  if (!BothClosed()) return std::nullopt;
  return Found(g_, kRollCentrePoint, false);
}

std::optional<tStoredValue> tSolvedPosition::Value(std::string_view label, int k) const {
  if (!BothClosed()) return std::nullopt;
  return Stored(SolvedModel(g_), label, k);
}

std::optional<double> tSolvedPosition::Result(int index) const {
  // Asks only for a computed position, not for closed corners: what an open corner left without a
  // value is caught by the mark.
  if (!Computed() || index < 0 || static_cast<std::size_t>(index) >= g_.Results_Vector.size()) return std::nullopt;
  const double v = g_.Results_Vector[static_cast<std::size_t>(index)];
  if (IsMark(v)) return std::nullopt;
  return v;
}
