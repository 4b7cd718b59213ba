/*
 * Measures a two-point member's current length and compares it with its design length and with the
 * value kept from the base pass. The base pass must run before the rate pass, because the stored
 * base lives in the part itself and the ratio is taken against it. Outside the base pass, the
 * part's name then picks the result slots and display label through a prefix table. Listing comes
 * last and runs in every pass when it is switched on.
 */
#include "suspension/member_lengths.h"

#include <cmath>
#include <string_view>

#include "body/rigid_part.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "geometry/display_options.h"
#include "suspension/corner_reporting.h"

namespace {

// What a member's name says about it.
struct tMemberKind {
  std::string_view Prefix;
  tCornerSlot Length, Ratio;
  std::string_view Label;  // none: no display value
  tValuePlace Place;
  int OnSide;  // +1 right corner only, -1 left only, 0 both
};

// The first matching prefix wins, so "3rd-U" and "3rd-T" must stay ahead of the bare "3rd", which
// would otherwise catch them and leave them without a display value.
constexpr tMemberKind kMemberKinds[] = {
    {"Spring", tCornerSlot::SpringLength, tCornerSlot::SpringRatio, "Spring", {0, 75, 60}, 0},
    {"Shock", tCornerSlot::ShockLength, tCornerSlot::ShockRatio, "Shock", {0, 50, 30}, 0},
    {"Poten", tCornerSlot::DataPotLength, tCornerSlot::DataPotRatio, "Poten", {0, 25, 20}, 0},
    {"3rd-U", tCornerSlot::ThirdSpringLength, tCornerSlot::ThirdSpringRatio, "3rd-U", {0, 5, 30}, 1},
    {"3rd-T", tCornerSlot::ThirdSpringLength, tCornerSlot::ThirdSpringRatio, "3rd-T", {0, 5, 30}, -1},
    {"3rd", tCornerSlot::ThirdSpringLength, tCornerSlot::ThirdSpringRatio, "", {}, 0},
    {"Cross", tCornerSlot::ThirdSpringLength, tCornerSlot::ThirdSpringRatio, "3rd-T", {0, 5, 30}, -1},
    {"ARB", tCornerSlot::BarArmMovement, tCornerSlot::BarRatio, "ARBratio", {0, 25, 10}, 0},
};

const tMemberKind* MemberKind(std::string_view name) {
  for (const tMemberKind& kind : kMemberKinds)
    if (name.starts_with(kind.Prefix)) return &kind;
  // A name with no known prefix gives null, and the caller then stores nothing.
  return nullptr;
}

// The member's result and display value, as its name says.
void StoreLength(tVehicleSuspension& corner, std::string_view name, double change, double reported, double ratio) {
  const int count = DisplayCount(corner);
  if (name.starts_with("Half")) {
    StoreResult(corner, tCornerSlot::HalfShaftPlunge, change);
    StoreDisplayValue(corner, "Plunge", count, {0, 25, 20}, reported, ratio, 5);
  } else if (const tMemberKind* kind = MemberKind(name)) {
    StoreResult(corner, kind->Length, reported);
    // Outside a rate pass the ratio is just 0, so the slot keeps what it held.
    if (corner.RatePass) StoreResult(corner, kind->Ratio, ratio);
    // The product is positive when the sign of Side agrees with OnSide, so a value shared by both
    // corners is shown once.
    const bool onThisSide = kind->OnSide == 0 || kind->OnSide * corner.Side > 0.0;
    const bool secondShock = kind->Prefix == "Poten" && ProgramOptions.SecondShockNames;
    const std::string_view label = secondShock ? "2shock" : kind->Label;
    if (onThisSide && !label.empty()) StoreDisplayValue(corner, label, count, kind->Place, reported, ratio, 5);
  }
}

}  // namespace

double GetLength(tVehicleSuspension& corner, t3Dpart& member, bool velocityRatio, double& ratio) {
  const t3Dpoint fixed = PartPoint(member, 0), moving = PartPoint(member, 1);
  const double length = GeoMath::PointDistance(fixed, moving);
  const double design = member.GetLength();
  const double change = length - design;
  const double reported = DisplayOptions.AuxLength ? length : change;
  // The change is stored, not the reported length, so the ratio doesn't depend on the AuxLength
  // setting.
  if (corner.BasePass) member.StoreBaseValue(1, change);
  const double base = member.GetBaseValue(1);
  ratio = 0.0;
  // This test comes first because a NaN base would fail the 1e-4 comparison below and spread into
  // the ratio.
  if (corner.RatePass && !std::isfinite(base)) {
    ratio = kNoValue;  // the base pass could not place the member
  } else if (corner.RatePass) {
    if (velocityRatio && ProgramOptions.Velocity) {
      const double d = change - base;
      // With a step of 0.1, a change of 10.2 against a base of 10.0 gives 0.1 / 0.2 = 0.5. The
      // threshold also avoids dividing by zero.
      ratio = std::fabs(d) <= 1e-4 ? 999.0 : corner.DerivativeStep / d;
    } else {
      ratio = RateAgainst(corner, change, base);
    }
  }

  // A base pass stores no result and no display value: the member's name is not read.
  if (!corner.BasePass) StoreLength(corner, member.Name, change, reported, ratio);

  if (corner.ListOn) {
    const std::string heading = "Length of " + member.Name + ": " + corner.Name;
    const std::string rod = "   Length of rod:    " + ListingNumbers({length, design, change});
    const std::string derivative = "   Derivative is:    " + ListingNumbers({change, base, ratio});
    ListSummary(corner, {"", heading, rod});
    ListDetail(corner, {"", heading, "   Fixed point:      " + ListingPoint(fixed),
                        "   Moving point:     " + ListingPoint(moving), rod});
    if (corner.RatePass) {
      ListSummary(corner, {derivative});
      ListDetail(corner, {derivative});
    }
  }
  return Marked(reported);
}
