/*
 * Turns the placed points of a wheel into its angles, contact point and track change, then hands
 * them to the result store, the displays and the listing. Both wheel forms go through PlaceWheel,
 * which picks the parts to read and write, computes, and compares with base values kept on the
 * carrier part; a base pass must therefore come before its rate pass. Net values build up across
 * two calls, right corner first. CheckTireContactForeAft stands apart and works from the contact
 * copies in its input.
 */
#include "suspension/wheel_position.h"

#include <cmath>
#include <numbers>
#include <string>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/numeric_text.h"
#include "core/program_options.h"
#include "platform/messages.h"
#include "suspension/corner_model.h"
#include "suspension/corner_reporting.h"

namespace {

// Multiplying by this turns radians into degrees and dividing turns degrees into radians; it is
// about 57.296.
constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr const char* kRoutine = "GetSuspension";
const std::string kBreak = platform::kLineBreak;

// The labels of the wheel's display values, built once: they are stored at every pass.
struct tSteerLabel {
  std::string Degrees, Inches;
};
const std::string kCamberLabel = DegreeLabel("Camber");
const tSteerLabel kSteerLabel{DegreeLabel("Steer"), InchLabel("Steer")};
const tSteerLabel kNetSteerLabel{DegreeLabel("NetStr"), InchLabel("NetStr")};

// The form decides whether a separate upright may supply the points and whether hub X and rake are
// followed.
enum class tWheelForm { General, SolidAxle };

// Base values kept on the wheel's part between the base pass and the rate pass.
enum tWheelBase { kBaseToeSteer = 1, kBaseScrub = 2, kBaseCamber = 3, kBaseHubZ = 4, kBaseHubX = 5 };

// Where the wheel's points are read and where its contact point and base values go.
struct tWheelParts {
  const t3Dpart* Source = nullptr;
  // These numbers count on Source, while ContactPoint counts on Carrier; the two parts can differ.
  int PointN = 0, PointH = 0, PointK = 0;
  t3Dpart* Carrier = nullptr;  // the rear axle, or the upright
  int ContactPoint = 0;
};

tWheelParts FindWheelParts(const tVehicleSuspension& corner, const tWheelInput& input, tWheelForm form) {
  tWheelParts parts;
  if (corner.pRearaxle != nullptr) {
    parts.Carrier = corner.pRearaxle;
    parts.ContactPoint = 10;
  } else {
    parts.Carrier = corner.pUpright;
    parts.ContactPoint = 8;
  }
  // A steered solid axle reads its wheel from an upright of its own but still writes to the
  // carrier chosen above: with a rear axle present, points 3, 4 and 5 are read from the upright
  // and the contact goes to point 10 of the axle. Without that upright the form falls back to the
  // choices below.
  if (form == tWheelForm::SolidAxle && input.SolidUpright != nullptr) {
    parts.Source = input.SolidUpright;
    parts.PointN = 3, parts.PointH = 4, parts.PointK = 5;
  } else if (corner.pRearaxle != nullptr) {
    parts.Source = corner.pRearaxle;
    parts.PointN = 2, parts.PointH = 3, parts.PointK = 4;
  } else {
    parts.Source = corner.pUpright;
    parts.PointN = corner.UprightPointNo[4], parts.PointH = corner.UprightPointNo[5];
    parts.PointK = corner.UprightPointNo[6];
  }
  return parts;
}

std::string PointLine(const char* title, const t3Dpoint& p) {
  return title + RealToText10(p.X) + "  " + RealToText10(p.Y) + "  " + RealToText10(p.Z);
}

std::string HubPointLines(const tVehicleSuspension& corner) {
  return kBreak + PointLine("Point H is ", corner.HubCenter) + kBreak + PointLine("Point K is ", corner.HubExtension);
}

// Here d is the distance found from hub to contact and r the tire radius it is held against. The
// scrub shown is the one from before this position, as the new one is not yet computed.
void ReportContactMismatch(const t3Dpoint& P, double previousScrub, double d, double r) {
  platform::ShowMessage("O_Suspen  problem in calculating contact point" + kBreak + "yContact=" + RealToText15(P.Y) +
                            "  Scrub=" + RealToText15(previousScrub) + kBreak + "xContact=" + RealToText15(P.X) +
                            "  zContact=" + RealToText15(P.Z) + kBreak + "Dist_HN is " + RealToText15(d) +
                            "  Dist (diameter) is " + RealToText15(r) + "  diff=" + RealToText15(d - r),
                        platform::MessageKind::Error);
}

struct tWheelRates {
  // Zeros stand for a pass without rates, so the callers can store and add them without asking
  // which pass it is.
  double Steer = 0.0, Scrub = 0.0, Camber = 0.0, HubZ = 0.0, Rake = 0.0;
  // The values of the base pass, for the derivative listing.
  double BaseSteer = 0.0, BaseScrub = 0.0, BaseCamber = 0.0;
};

// Base values live on the carrier part, so storing and reading must use the same part and the same
// slot numbers. The corner's toe, scrub and camber must already be those of the present position
// when this runs.
tWheelRates KeepOrCompareBase(const tVehicleSuspension& corner, t3Dpart& carrier, tWheelForm form) {
  const t3Dpoint& H = corner.HubCenter;
  tWheelRates rates;
  if (corner.BasePass) {
    carrier.StoreBaseValue(kBaseToeSteer, corner.ToeSteer);
    carrier.StoreBaseValue(kBaseScrub, corner.Scrub);
    carrier.StoreBaseValue(kBaseCamber, corner.Camber);
    carrier.StoreBaseValue(kBaseHubZ, H.Z);
    // The solid-axle form does not store this slot, which is why the rake branch below keeps to
    // the same condition.
    if (form == tWheelForm::General) carrier.StoreBaseValue(kBaseHubX, H.X);
  }
  if (!corner.RatePass) return rates;
  rates.BaseSteer = carrier.GetBaseValue(kBaseToeSteer);
  rates.BaseScrub = carrier.GetBaseValue(kBaseScrub);
  rates.BaseCamber = carrier.GetBaseValue(kBaseCamber);
  rates.Steer = RateAgainst(corner, corner.ToeSteer, rates.BaseSteer);
  rates.Scrub = RateAgainst(corner, corner.Scrub, rates.BaseScrub);
  rates.Camber = RateAgainst(corner, corner.Camber, rates.BaseCamber);
  rates.HubZ = RateAgainst(corner, H.Z, carrier.GetBaseValue(kBaseHubZ));
  if (form == tWheelForm::General) {
    // Rake is counted forward on an upright and rearward on a rear axle.
    const double sense = corner.pRearaxle != nullptr ? 1.0 : -1.0;
    rates.Rake = sense * RateAgainst(corner, H.X, carrier.GetBaseValue(kBaseHubX));
  }
  return rates;
}

void AddNetValues(const tVehicleSuspension& corner, const tWheelRates& rates, tNetWheelValues& net) {
  if (corner.BasePass) return;
  if (corner.Side >= 0.0) {
    // Assigning rather than adding clears the sums of the pass before. With right toe 0.5 and left
    // toe -0.3 the net becomes 0.5, then 0.2; in the other order the left part would be lost.
    net = {corner.ToeSteer, rates.Steer, corner.Scrub, rates.Scrub};
  } else {
    net.Steer += corner.ToeSteer;
    net.SteerRate += rates.Steer;
    net.Scrub += corner.Scrub;
    net.ScrubRate += rates.Scrub;
  }
}

// A toe angle as a length over the toe span, when the program shows toe that way.
void StoreSteerDisplay(tVehicleSuspension& corner, const tSteerLabel& label, tValuePlace place, double steer,
                       double rate, double toeSpan, int kind) {
  if (ProgramOptions.ToeSpan) {
    // The value uses the true tangent and the rate the small-angle slope. With a span of 24, 1
    // degree shows as 24 * tan(1 degree) = 0.419, and a rate of 0.1 degree as 24 * 0.1 / 57.296 =
    // 0.042.
    StoreDisplayValue(corner, label.Inches, DisplayCount(corner), place, toeSpan * std::tan(steer / kDegrees),
                      toeSpan * rate / kDegrees, kind);
  } else {
    StoreDisplayValue(corner, label.Degrees, DisplayCount(corner), place, steer, rate, kind);
  }
}

void StoreWheelResults(tVehicleSuspension& corner, const tWheelInput& input, const tNetWheelValues& net, double rake,
                       tWheelForm form) {
  // Unlike the displays, these are handed over in the base pass too, where net still holds what
  // the caller passed in.
  StoreResult(corner, tCornerSlot::Ride, input.Ride);
  StoreResult(corner, tCornerSlot::Roll, input.Roll);
  StoreResult(corner, tCornerSlot::Steer, input.Steer);
  StoreResult(corner, tCornerSlot::Camber, corner.Camber);
  StoreResult(corner, tCornerSlot::ToeSteer, corner.ToeSteer);
  StoreResult(corner, tCornerSlot::NetSteer, net.Steer);
  StoreResult(corner, tCornerSlot::Scrub, corner.Scrub);
  StoreResult(corner, tCornerSlot::NetScrub, net.Scrub);
  StoreResult(corner, tCornerSlot::HubForeAft, corner.HubCenter.X);
  if (form == tWheelForm::General) StoreResult(corner, tCornerSlot::RakeRate, rake);
}

void StoreWheelDisplays(tVehicleSuspension& corner, const tWheelRates& rates, const tNetWheelValues& net,
                        double toeSpan, tWheelForm form) {
  if (corner.BasePass) return;  // a base pass shows nothing: spare the toe conversions
  const int count = DisplayCount(corner);
  const bool left = corner.Side < 0.0;
  StoreDisplayValue(corner, kCamberLabel, count, {0, 75, 85}, corner.Camber, rates.Camber, 2);
  StoreSteerDisplay(corner, kSteerLabel, {0, 75, 75}, corner.ToeSteer, rates.Steer, toeSpan, left ? 8 : 3);
  StoreDisplayValue(corner, "Scrub ", count, {0, 75, 40}, corner.Scrub, rates.Scrub, 2);
  StoreDisplayValue(corner, "HubZ  ", count, {0, 75, 95}, corner.HubCenter.Z, rates.HubZ, 2);
  if (form == tWheelForm::General)
    StoreDisplayValue(corner, "Rake  ", count, {0, 75, 95}, corner.HubCenter.X, rates.Rake, 0);
  if (!left) return;
  // The net sums are complete only once the left corner has added its part, so the right corner
  // does not show them.
  StoreSteerDisplay(corner, kNetSteerLabel, {0, 75, 64}, net.Steer, net.SteerRate, toeSpan,
                    ProgramOptions.ToeSpan ? 3 : 6);
  StoreDisplayValue(corner, "NetScrub", count, {0, 75, 30}, net.Scrub, net.ScrubRate, 5);
}

void ListWheel(tVehicleSuspension& corner, const GeoMath::tWheelOnAxis& wheel, double radius,
               const tWheelRates& rates) {
  if (!corner.ListOn) return;
  const std::string heading = "Suspension: " + corner.Name;
  const std::string camber = "Camber is    " + ListingNumber(corner.Camber) + " degrees.";
  const std::string toe = "Toe Steer is " + ListingNumber(corner.ToeSteer) + " degrees.";
  const std::string scrub = "Scrub (track change) is " + ListingNumber(corner.Scrub);
  ListSummary(corner, {"", heading, camber, toe, scrub});
  const t3Dpoint& H = corner.HubCenter;
  ListDetail(corner, {"", heading, "   Locked wheel pt:  " + ListingPoint(corner.LockedWheelPoint),
                      "   Hub center H:     " + ListingPoint(H), "   Hub extension K:  " + ListingPoint(corner.HubExtension),
                      "", "   CamSin,CamCos,SLR " + ListingNumbers({wheel.InclineSin, wheel.InclineCos, radius}),
                      "   Contact Point:    " + ListingPoint(corner.ContactPoint), "",
                      "   Verify H-N & H-CP " + ListingNumbers({GeoMath::PointDistance(H, corner.LockedWheelPoint),
                                                              GeoMath::PointDistance(H, corner.ContactPoint)}),
                      "", camber, toe, scrub});
  if (!corner.RatePass) return;
  // A swing arm of length E turns the wheel by 1/E radians per unit of ride.
  const double E = std::fabs(rates.Camber) <= 1e-6 ? 0.0 : kDegrees / rates.Camber;
  // A named initializer_list keeps its strings alive to the end of this function, so both calls
  // below may read it; a copy of the list kept longer would refer to strings already gone.
  const std::initializer_list<std::string> block{
      "",
      "Derivative analysis:",
      "   dScrub/dRide:     " + ListingNumbers({corner.Scrub, rates.BaseScrub, rates.Scrub}),
      "   dCamber/dRide     " + ListingNumbers({corner.Camber, rates.BaseCamber, rates.Camber}),
      "   dSteer/dRide:     " + ListingNumbers({corner.ToeSteer, rates.BaseSteer, rates.Steer}),
      "",
      "   Estimate SwingArm length from dCamber " + ListingNumber(E) + ListingNumber(-rates.Scrub * E)};
  ListSummary(corner, block);
  ListDetail(corner, block);
}

void PlaceWheel(tVehicleSuspension& corner, const tWheelInput& input, tNetWheelValues& net,
                tContactTargets targets, tWheelForm form) {
  const tWheelParts parts = FindWheelParts(corner, input, form);
  // This return comes before the wheel fields, the targets and net are written, so they keep their
  // earlier values.
  if (!HavePart(corner, parts.Source, kRoutine, "wheel") || !HavePart(corner, parts.Carrier, kRoutine, "wheel"))
    return;
  corner.LockedWheelPoint = PartPoint(*parts.Source, parts.PointN);
  corner.HubCenter = PartPoint(*parts.Source, parts.PointH);
  corner.HubExtension = PartPoint(*parts.Source, parts.PointK);
  const t3Dpoint& H = corner.HubCenter;
  const t3Dpoint& K = corner.HubExtension;
  const bool finite = IsFinitePoint(corner.LockedWheelPoint) && IsFinitePoint(H) && IsFinitePoint(K);
  // Whatever follows from points that are not numbers is not a number either, and is
  // written as -99 wherever it is delivered.
  if (!finite)
    platform::ShowMessage("O_Suspen  GetSuspension  There is a problem with the wheel points" + kBreak +
                              PointLine("Point N is ", corner.LockedWheelPoint) + HubPointLines(corner),
                          platform::MessageKind::Error);

  const double radius = input.TireDiameter * 0.5;
  const GeoMath::tWheelOnAxis wheel = GeoMath::WheelOnAxis(H, K, radius);
  // Asked only for finite points, so a bad point does not bring a second message about the same
  // trouble.
  if (finite && !wheel.PlanDefined)
    platform::ShowMessage("O_Suspen  GetSuspension  There is a problem with Dist_HK2=" +
                              GeneralRealText(wheel.PlanLength, 15) + HubPointLines(corner),
                          platform::MessageKind::Error);
  const t3Dpoint P = wheel.Contact;
  const double d = GeoMath::PointDistance(P, H);
  // A distance that is not a number fails this comparison and brings no message here.
  if (std::fabs(d - radius) > 0.001) ReportContactMismatch(P, corner.Scrub, d, radius);

  corner.ContactPoint = P;
  if (targets.Latest != nullptr) *targets.Latest = {P.X, P.Y, P.Z};
  if (targets.RateCopy != nullptr && corner.RatePass) *targets.RateCopy = {P.X, P.Y, P.Z};
  // The corner and the targets above take the contact point as it is; the part is given it only
  // from finite points, so values that are not numbers do not enter its geometry.
  if (finite) parts.Carrier->ChangeLocalPoint(parts.ContactPoint, P.X, P.Y, P.Z);

  const double extend = wheel.AxisLength;
  // Points that are not numbers must skip this branch, or their camber and toe would be delivered
  // as plausible zeros.
  if (finite && extend <= 0.001) {
    platform::ShowMessage("O_Suspen  GetSuspension problem with Extend=" + GeneralRealText(extend, 15) +
                              HubPointLines(corner),
                          platform::MessageKind::Error);
    corner.Camber = corner.ToeSteer = 0.0;
  } else {
    // K above H gives negative camber. On an axis 10 long with K 0.1745 higher, the sine is
    // 0.01745 and the camber about -1 degree.
    corner.Camber = -ArcSin((K.Z - H.Z) / extend) * kDegrees;
    // The two lengths differ once the axis is inclined. From H to K by (3, 4, 12) the plan length
    // is 5 and the full length 13, so toe is about -36.9 degrees with UseNewSteer and -13.3
    // without it.
    const double toeLength = ProgramOptions.UseNewSteer ? wheel.PlanLength : extend;
    // A wheel axis standing straight up has no plan-view direction to steer by.
    corner.ToeSteer = toeLength == 0.0 ? 0.0 : -ArcSin((K.X - H.X) / toeLength) * kDegrees;
  }
  // Side turns the left corner's negative Y positive, so outward is positive on both sides: with a
  // half track of 30, a contact at Y = 30.2 on the right or -30.2 on the left gives 0.2.
  corner.Scrub = corner.Side * P.Y - input.HalfTrack;

  // Must follow the camber, toe and scrub above, which it reads from the corner, and precede the
  // net sums, which take its rates.
  const tWheelRates rates = KeepOrCompareBase(corner, *parts.Carrier, form);
  AddNetValues(corner, rates, net);

  corner.TrackLimitPlus = 1.2 * input.HalfTrack;
  corner.TrackLimitMinus = -1.2 * input.HalfTrack;
  corner.TireDiameter = input.TireDiameter;

  StoreWheelResults(corner, input, net, rates.Rake, form);
  StoreWheelDisplays(corner, rates, net, input.ToeSpan, form);
  ListWheel(corner, wheel, radius, rates);
}

}  // namespace

void GetSuspension(tVehicleSuspension& corner, const tWheelInput& input, tNetWheelValues& net,
                   tContactTargets targets) {
  PlaceWheel(corner, input, net, targets, tWheelForm::General);
}

void GetSuspensionSolidAxle(tVehicleSuspension& corner, const tWheelInput& input, tNetWheelValues& net,
                            tContactTargets targets) {
  PlaceWheel(corner, input, net, targets, tWheelForm::SolidAxle);
}

void CheckTireContactForeAft(tVehicleSuspension& corner, const tForeAftCheck& check) {
  const double diff = check.Own.X - check.Opposite.X;
  // Written as a negated <= so that a difference that is not a number is reported too. With the
  // default tolerance of 0, any difference other than zero is reported.
  if (check.Report && !(std::fabs(diff) <= check.Tolerance))
    platform::ShowMessage("ERROR Tire Contact Fore-Aft" + kBreak + "Opposite Fore-aft" + RealToText10(check.Opposite.X) +
                              kBreak + "Current Fore-aft " + RealToText10(check.Own.X) + kBreak + "NetSteer Fore-aft" +
                              RealToText10(diff) + kBreak +
                              "This error is usually due to entering the left side OFFSET" + kBreak +
                              "as an absolute wheelbase. It MUST be the Wheelbase Offset.",
                          platform::MessageKind::Error);
  // The displayed value is how far this contact has moved from its static place. The gap to the
  // other side goes out only with the left corner, in the rate's position, while the right one
  // passes kNoValue.
  const double shift = check.Own.X - check.StaticContact.X;
  if (corner.Side >= 0.0)
    StoreDisplayValue(corner, "Steer-X", 1, {0, 75, 64}, shift, kNoValue, 17);
  else
    StoreDisplayValue(corner, "Steer-X", 2, {0, 75, 64}, shift, diff, 17);
}
