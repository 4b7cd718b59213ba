/*
 * Finds the roll centre by crossing the two sides' lines in the front view, then displays, stores
 * and lists it with its rates. Each side supplies a contact point and a second point, either
 * handed in directly or read from its sketch part. The base pass leaves its four values in the
 * roll-centre sketch, and later passes read them back to form rates, so that sketch must outlive
 * the passes.
 */
#include "suspension/roll_centre.h"

#include <cmath>

#include "body/rigid_part.h"
#include "body/values_store.h"
#include "core/geometry_math.h"
#include "suspension/corner_reporting.h"

namespace {

// Slots of the sketch's base values. Right comes before left here, but tRollCentreValues holds
// left before right, so values are matched by name when stored and by position when read back.
enum tRollCentreBase { kBaseHeight = 1, kBaseWidth = 2, kBaseRight = 3, kBaseLeft = 4 };
// Coordinates closer than this are one place.
constexpr double kSamePlace = 5e-4;

// The slope in per cent of the line from the contact point to the instant centre,
// positive when it rises towards the car's centre line; 0 for a line standing up.
double InboardIncline(const t3Dpoint& centre, const t3Dpoint& P, double inboard) {
  // The caller passes -100 for the right side and +100 for the left, which makes both read alike.
  // A right contact at Y 30, Z 0 with its centre at Y -30, Z 6 gives 6 * -100 / -60 = 10 per cent.
  const double dY = centre.Y - P.Y;
  return std::fabs(dY) <= 0.001 ? 0.0 : (centre.Z - P.Z) * inboard / dY;
}

std::string DerivativeLine(const char* label, const tRollCentreValues& v) {
  return label + ListingNumber(v.Width) + ListingNumber(v.Height) + "  " + ListingNumber(v.Left) + "%" +
         ListingNumber(v.Right) + "%";
}

// The line the side handed on, else its sketch's points 8 and 9.
tRollCentreLine SideLine(const t3Dpart& sketch, const tRollCentreLine* given) {
  if (given != nullptr && given->Given) return *given;
  return {true, true, PartPoint(sketch, 8), PartPoint(sketch, 9)};
}

// Two parallel lines that are one: the second contact point lies on the first line.
bool LinesCoincide(const tRollCentreLine& a, const tRollCentreLine& b) {
  const double dY = a.Centre.Y - a.Contact.Y, dZ = a.Centre.Z - a.Contact.Z;
  const double length = std::hypot(dY, dZ);
  // Written as a negated test so that a length that is not a number is refused along with zero.
  if (!(length > 0.0)) return false;
  // The cross product divided by the length is the distance of b's contact point from line a. The
  // direction of b is not tested, so this answers the question only for lines already known not to
  // cross.
  const double offLine = std::fabs(dY * (b.Contact.Z - a.Contact.Z) - dZ * (b.Contact.Y - a.Contact.Y)) / length;
  return offLine < kSamePlace;
}

}  // namespace

void KeepRollCentreBase(const tVehicleSuspension& corner, t3Dpart* sketch, const tRollCentreValues& values) {
  if (!corner.BasePass || sketch == nullptr) return;
  sketch->StoreBaseValue(kBaseHeight, values.Height);
  sketch->StoreBaseValue(kBaseWidth, values.Width);
  sketch->StoreBaseValue(kBaseRight, values.Right);
  sketch->StoreBaseValue(kBaseLeft, values.Left);
}

tRollCentreValues RollCentreBase(const t3Dpart* sketch) {
  // Without a sketch the base is all zeros, and the rates are then taken against zero.
  if (sketch == nullptr) return {};
  return {sketch->GetBaseValue(kBaseWidth), sketch->GetBaseValue(kBaseHeight), sketch->GetBaseValue(kBaseLeft),
          sketch->GetBaseValue(kBaseRight)};
}

tRollCentreValues RollCentreRates(const tVehicleSuspension& corner, const tRollCentreValues& current,
                                  const tRollCentreValues& base) {
  return {RateAgainst(corner, current.Width, base.Width), RateAgainst(corner, current.Height, base.Height),
          RateAgainst(corner, current.Left, base.Left), RateAgainst(corner, current.Right, base.Right)};
}

void ListRollCentre(tVehicleSuspension& corner, const tRollCentreListing& listing) {
  if (!corner.ListOn) return;
  const std::string heading = "Roll Center: " + corner.Name;
  const std::string centre = "   Roll Center       " + ListingPoint({0, listing.Width, listing.Height, 0});
  const std::string where = "Roll Center is " + ListingNumber(listing.Width) + " width and " +
                            ListingNumber(listing.Height) + " height.";
  ListSummary(corner, {"", heading, centre, "", where});
  // The detail listing gets the labelled construction points between heading and centre; the
  // summary gets only the result.
  ListDetail(corner, {"", heading});
  for (const auto& [label, point] : listing.Points) ListDetail(corner, {label + ListingPoint(point)});
  ListDetail(corner, {centre, where});
  if (!corner.RatePass) return;
  // A named list initialised from braces keeps its strings alive for its own lifetime, so both
  // calls below can use it.
  const std::initializer_list<std::string> block{
      "",
      "Roll Center derivatives:      Width    Height    Incline-L  Incline-R",
      DerivativeLine("   Current Roll Center   ", listing.Current),
      DerivativeLine("   Previous Roll Center  ", listing.Base),
      DerivativeLine("   Derivatives           ", listing.Rates),
      "   Goal for stability       0.00000   1.00000     + Inside  - Outside"};
  ListSummary(corner, block);
  ListDetail(corner, block);
}

tRollCentre GetIndependentRC(tVehicleSuspension& corner, const tIndependentRollCentreInput& input) {
  constexpr const char* kRoutine = "GetIndependentRC";
  // When a part is missing the default result, not valid, is returned before anything is stored or
  // drawn.
  if (!HavePart(corner, input.RightCentre, kRoutine, "right instant-centre") ||
      !HavePart(corner, input.LeftCentre, kRoutine, "left instant-centre"))
    return {};
  const tRollCentreLine right = SideLine(*input.RightCentre, input.RightLine);
  const tRollCentreLine left = SideLine(*input.LeftCentre, input.LeftLine);
  const t3Dpoint &rightIC = right.Centre, &rightP = right.Contact, &leftIC = left.Centre, &leftP = left.Contact;
  tRollCentre rc;
  // Only Y and Z enter, so a fore-aft difference between the sides has no effect. When the lines
  // do not cross, rc.Y and rc.Z still receive a place, which the sketch uses below.
  rc.Valid = GeoMath::IntersectTwoLines(rightIC.Y, rightIC.Z, rightP.Y, rightP.Z, leftIC.Y, leftIC.Z, leftP.Y,
                                        leftP.Z, false, "Roll Center", rc.Y, rc.Z);
  // Never built from a side without a line: its centre is no place to draw one through.
  const bool lines = right.Exists && left.Exists;
  if (!lines) rc.Valid = false;
  // Has to follow the test for missing lines, or a side without one could yield a centre. Contact
  // points at Y 30 and -30 on the ground give a centre at Y 0, Z 0.
  if (!rc.Valid && lines && LinesCoincide(right, left)) rc = {true, 0.5 * (rightP.Y + leftP.Y), 0.5 * (rightP.Z + leftP.Z)};
  const int mark = rc.Valid ? 0 : 99;
  // What an invalid centre measures is no value; its sketch keeps the fallback place.
  const double width = rc.Valid ? rc.Y : kNoValue, height = rc.Valid ? rc.Z : kNoValue;
  // The inclines depend on the lines and not on the crossing, so parallel lines keep real slopes
  // while width and height become no value.
  const tRollCentreValues current{width, height, lines ? InboardIncline(leftIC, leftP, 100.0) : kNoValue,
                                  lines ? InboardIncline(rightIC, rightP, -100.0) : kNoValue};
  // Keep before read: on the base pass the rates are then measured against this pass's own values.
  KeepRollCentreBase(corner, input.Sketch, current);
  const tRollCentreValues base = RollCentreBase(input.Sketch);
  const tRollCentreValues rates = RollCentreRates(corner, current, base);

  // Zero shrinks the square to a single point, so an invalid centre shows no square.
  const double q = rc.Valid ? input.HalfSize : 0.0;
  // Points 5 to 8 are the corners of the square. The first two lines join each contact point to
  // its instant centre, the next two are the square's diagonals and the last four its edges.
  RedrawShownSketch(corner, input.Sketch,
                    {rightP, rightIC, leftP, leftIC, {0, rc.Y, rc.Z, 0}, {0, rc.Y + q, rc.Z + q, 0},
                     {0, rc.Y - q, rc.Z + q, 0}, {0, rc.Y + q, rc.Z - q, 0}, {0, rc.Y - q, rc.Z - q, 0}},
                    {{0, 1}, {2, 3}, {6, 7}, {5, 8}, {5, 6}, {6, 8}, {5, 7}, {7, 8}});

  const t3Dpoint G = GravityPoint(corner);
  // Measured from the roll centre to the gravity point, so a gravity point at Z 18 over a centre
  // at Z 3 gives 15. Both arms are displayed, but only the vertical one goes to a result slot.
  const double armY = rc.Valid ? G.Y - rc.Y : kNoValue, armZ = rc.Valid ? G.Z - rc.Z : kNoValue;
  StoreDisplayValue(corner, "Roll Cen", 2, {0, 0, 10}, width, height, mark);
  StoreDisplayValue(corner, "Mnt. Arm", 2, {0, 0, 10}, armY, armZ, mark);
  StoreResult(corner, tCornerSlot::RollCenterWidth, width);
  StoreResult(corner, tCornerSlot::RollCenterHeight, height);
  StoreResult(corner, tCornerSlot::RollCenterMomentArm, armZ);
  // The listing's labelled points are built only for a listed position.
  if (!corner.ListOn) return rc;
  ListRollCentre(corner, {width,
                          height,
                          {{"   Contact point R:  ", rightP},
                           {"   Instant Center R: ", rightIC},
                           {"   Contact point L:  ", leftP},
                           {"   Instant Center L: ", leftIC}},
                          current,
                          base,
                          rates});
  return rc;
}
