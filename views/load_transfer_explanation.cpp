/*
 * Works out the lateral forces, load transfer, jacking forces and roll moments of one suspension,
 * and shows them step by step as arrows, moment bands and a caption. ComputeLoadTransfer turns the
 * record, the value table, the solved loads and the shared VehicleDynamics state into one
 * tLoadTransfer; the sketch and ExplanationCaption then read that same result for the current
 * step. A quantity that can't be computed carries the kNotComputed marker through the sums built
 * on it, and its arrow is left out.
 */
#include "views/load_transfer_explanation.h"

#include <cmath>

#include "body/values_store.h"
#include "body/vehicle_assembly.h"
#include "core/formatting.h"
#include "core/view_plots.h"
#include "geometry/geometry_record.h"
#include "views/panel_layout.h"
#include "views/solved_position_values.h"
#include "views/vehicle_dynamics_state.h"

namespace {

constexpr int kMassCentre = 199;  // left twin of the centre-of-gravity point
constexpr int kContact = 13, kSpringUpper = 27;
// These two index ResultEntry, not CurrentPoints as the point numbers above do.
constexpr int kJackingHeightRight = 24, kJackingHeightLeft = 25;
constexpr double kArrowLength = 15.0;
constexpr double kSameLateralPlace = 0.001;
constexpr int kLateralPlace = 12, kVerticalPlace = 13;
constexpr int kMarkerSize = 10;
constexpr tMomentBand kMomentBand{14.0, 10.0, true};

// n is used directly as the index, so it must lie inside CurrentPoints; it also travels along as
// the point's fourth member.
t3Dpoint CurrentPoint(const TSuspensionGeometryRecord& record, int n) {
  const tGeoPoint& p = record.CurrentPoints[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, n};
}

// Starts from the marker, so a missing table gives "not computed" and not a zero jacking force.
// Only the first of the two values found is used.
double JackInEntry(const t3Dvalues* values, int k) {
  double first = kNotComputed, second = kNotComputed;
  if (values != nullptr) values->FindValue("Jack-In", k, first, second);
  return first;
}

// The product when every factor is known, else the marker.
template <class... Factors>
double Known(double value, Factors... factors) {
  // The value is already computed when the factors are tested, so a marker may have gone through
  // the arithmetic; that result is thrown away here. The value itself isn't tested: every factor
  // that may be missing has to be passed as well.
  return (IsMissingValue(factors) || ...) ? kNotComputed : value;
}

std::string T10(double value) { return RealToText10(value); }

std::string LeftRight(const std::string& lead, double left, double right) {
  return lead + T10(left) + " left " + T10(right) + " right";
}

// Works on its own copy, so the caller's point stays where it was and can serve as the arrow's
// other end.
t3Dpoint Moved(t3Dpoint p, double dy, double dz) {
  p.Y += dy;
  p.Z += dz;
  return p;
}

bool Within(int step, int first, int last) { return step >= first && step <= last; }

// Puts the missing-value tests in one place, so the drawing steps can pass any quantity on. It
// keeps references only and must not outlive the vehicle and canvas it was given.
class tExplanationSketch {
public:
  tExplanationSketch(t3Dbody& vehicle, platform::Canvas& canvas) : vehicle_(vehicle), canvas_(canvas) {}

  void Marker(const t3Dpoint& p) { vehicle_.SketchCenterDudi(p, kMarkerSize, canvas_); }
  // Tests the value but not the point: a caller whose point may have a missing height has to test
  // that first.
  void Lateral(const t3Dpoint& p, double value, int colour) {
    if (!IsMissingValue(value))
      vehicle_.SketchVectors(p, Moved(p, kArrowLength, 0), value, kLateralPlace, colour, canvas_);
  }
  // The height is tested too, because points A and B take theirs from result entries that may be
  // missing.
  void Vertical(const t3Dpoint& p, double value, int colour) {
    if (!IsMissingValue(value) && !IsMissingValue(p.Z))
      vehicle_.SketchVectors(p, Moved(p, 0, kArrowLength), value, kVerticalPlace, colour, canvas_);
  }
  // The band's radii are inches, in the file's units.
  void Moment(const t3Dpoint& centre, double value, int colour, double direction = kArrowLength) {
    if (IsMissingValue(value)) return;
    const double inch = vehicle_.SketchInch();
    const tMomentBand band{kMomentBand.Outer * inch, kMomentBand.Inner * inch, kMomentBand.ShowValue};
    vehicle_.SketchMoment(centre, Moved(centre, direction, 0), band, value, 0, colour, canvas_);
  }

private:
  t3Dbody& vehicle_;
  platform::Canvas& canvas_;
};

}  // namespace

// The order matters: the side forces come first, since the jacking forces and moments are products
// of them, and the net roll comes last from the four moments.
tLoadTransfer ComputeLoadTransfer(const tLoadTransferInput& input) {
  const TSuspensionGeometryRecord& record = input.Record;
  const tVehicleDynamicsState& dynamics = VehicleDynamics;
  tLoadTransfer q;
  q.M = CurrentPoint(record, kMassCentre);
  q.ContactRight = CurrentPoint(record, kContact);
  q.ContactLeft = CurrentPoint(record, kContact + kLeftTwinOffset);
  q.SpringRight = CurrentPoint(record, kSpringUpper);
  q.SpringLeft = CurrentPoint(record, kSpringUpper + kLeftTwinOffset);

  const double W = record.Corner_Weight_Right + record.Corner_Weight_Left;
  const double Ay = dynamics.LateralG;
  // The split is the right side's share of the lateral force, the left taking the rest. With W =
  // 1000, Ay = 1 and a split of 0.6, the right gets 600 and the left 400.
  const double split = record.NoSteering_Type ? dynamics.RearSplit : dynamics.FrontSplit;
  q.LateralForce = W * Ay;
  q.ForceRight = split * W * Ay;
  q.ForceLeft = (1.0 - split) * W * Ay;

  // Tyres at one lateral place have no lever for the transfer.
  const double tread = q.ContactRight.Y - q.ContactLeft.Y;
  q.HaveLoadTransfer = std::fabs(tread) > kSameLateralPlace;
  // With Ay = 1, W = 1000, a mass centre height of 15 and a tread of 60, the transfer is 1 * 1000
  // * 15 / 60 = 250.
  q.LoadTransfer = q.HaveLoadTransfer ? Ay * W * q.M.Z / tread : 0.0;

  const double jRight = JackInEntry(input.Values, 1), jLeft = JackInEntry(input.Values, 2);
  q.JackingRight = Known(-q.ForceRight * jRight, jRight);
  q.JackingLeft = Known(-q.ForceLeft * jLeft, jLeft);

  const double heightRight = ResultEntry(record, kJackingHeightRight);
  const double heightLeft = ResultEntry(record, kJackingHeightLeft);
  // The lever is the mass centre's height above the jacking height: 15 over 3 with a force of 600
  // gives 12 * 600 / 12 = 600. It turns negative when the jacking height is the greater.
  q.MomentRight = Known((q.M.Z - heightRight) * q.ForceRight / 12.0, heightRight);
  q.MomentLeft = Known((q.M.Z - heightLeft) * q.ForceLeft / 12.0, heightLeft);
  q.A = {0.0, q.M.Y, heightRight, 0};
  q.B = {0.0, q.M.Y, heightLeft, 0};

  q.LoadRight = input.Solved.Right.SpringBarLoad;
  q.LoadLeft = input.Solved.Left.SpringBarLoad;
  // The lever keeps its sign, so contacts on opposite sides of the mass centre work against each
  // other. Levers of 30 and -30 with loads of 500 and 300 give 1250 and -750, together 500.
  q.SpringMomentRight = Known((record.RightContactPoint.Y - q.M.Y) * q.LoadRight / 12.0, q.LoadRight);
  q.SpringMomentLeft = Known((record.LeftContactPoint.Y - q.M.Y) * q.LoadLeft / 12.0, q.LoadLeft);
  q.NetRoll = Known((q.MomentRight + q.MomentLeft) - (q.SpringMomentRight + q.SpringMomentLeft), q.MomentRight,
                    q.MomentLeft, q.SpringMomentRight, q.SpringMomentLeft);
  return q;
}

// Jacking and lateral forces are written with their signs reversed, as the sketch draws them;
// spring loads and moments are written as stored.
std::string ExplanationCaption(const tLoadTransfer& q, int step) {
  const double netJacking = Known(-(q.JackingLeft + q.JackingRight), q.JackingLeft, q.JackingRight);
  const double netVertical = Known(-q.JackingLeft - q.JackingRight + q.LoadLeft + q.LoadRight, q.JackingLeft,
                                   q.JackingRight, q.LoadLeft, q.LoadRight);
  const auto negated = [](double value) { return Known(-value, value); };
  // Steps below 1 give an empty caption and steps above 16 that of 16, so the default branch
  // serves step 16 alone.
  switch (step <= 0 ? 0 : step >= 16 ? 16 : step) {
    case 0: return {};
    case 1: return "Lateral Force " + T10(q.LateralForce);
    case 2:
    case 8: return LeftRight("Lateral Force ", -q.ForceLeft, -q.ForceRight);
    case 3:
      return q.HaveLoadTransfer ? LeftRight("Load Transfer ", -q.LoadTransfer, q.LoadTransfer)
                                : std::string("Load Transfer ");
    case 4:
    case 5:
    case 6: return LeftRight("Jacking forces ", negated(q.JackingLeft), negated(q.JackingRight));
    case 7: return "Net Jacking force " + T10(netJacking);
    case 9: return LeftRight("Roll Moment ", q.MomentLeft, q.MomentRight);
    case 10: return "Roll Moment " + T10(Known(q.MomentLeft + q.MomentRight, q.MomentLeft, q.MomentRight));
    case 11: return LeftRight("Spring Bar Loads ", q.LoadLeft, q.LoadRight);
    case 12: return "Net Spring/Bar " + T10(Known(q.LoadLeft + q.LoadRight, q.LoadLeft, q.LoadRight));
    case 13: return "Net Vertical Load " + T10(netVertical);
    case 14: return LeftRight("Roll Moment ", q.SpringMomentLeft, q.SpringMomentRight);
    case 15:
      return "Roll Moment " + T10(Known(q.SpringMomentLeft + q.SpringMomentRight, q.SpringMomentLeft,
                                        q.SpringMomentRight));
    default: return "\tNet Roll " + T10(q.NetRoll);
  }
}

void DrawLoadTransferExplanation(const tLoadTransferInput& input, t3Dbody& vehicle, platform::Canvas& canvas) {
  const tVehicleDynamicsState& dynamics = VehicleDynamics;
  // Leaves before anything is computed while the explanation is off. When it is on, a step below 1
  // still draws the mass centre's marker.
  if (dynamics.ExplanationFlag < 1) return;
  const int k = dynamics.ExplanationStep;
  const tLoadTransfer q = ComputeLoadTransfer(input);
  tExplanationSketch sketch(vehicle, canvas);
  const auto negated = [](double value) { return Known(-value, value); };
  const bool haveA = !IsMissingValue(q.A.Z), haveB = !IsMissingValue(q.B.Z);

  sketch.Marker(q.M);
  if (Within(k, 1, 9)) sketch.Lateral(q.M, q.LateralForce, 2);
  // Open-ended tests like this one keep their arrows for all later steps, while the Within ranges
  // take an arrow away once a combined one replaces it.
  if (k >= 2) {
    sketch.Marker(q.ContactRight);
    sketch.Marker(q.ContactLeft);
    sketch.Lateral(q.ContactRight, -q.ForceRight, 4);
    sketch.Lateral(q.ContactLeft, -q.ForceLeft, 3);
  }
  if (k >= 3) {
    sketch.Marker(q.ContactRight);
    sketch.Marker(q.ContactLeft);
    if (q.HaveLoadTransfer) {
      sketch.Vertical(q.ContactRight, q.LoadTransfer, 12);
      sketch.Vertical(q.ContactLeft, -q.LoadTransfer, 11);
    }
  }
  if (k >= 4) {
    sketch.Vertical(q.ContactRight, negated(q.JackingRight), 4);
    sketch.Vertical(q.ContactLeft, negated(q.JackingLeft), 3);
  }
  const auto markersAB = [&] {
    if (haveA) sketch.Marker(q.A);
    if (haveB) sketch.Marker(q.B);
  };
  if (Within(k, 5, 7)) {
    markersAB();
    sketch.Vertical(q.A, negated(q.JackingRight), 4);
    sketch.Vertical(q.B, negated(q.JackingLeft), 3);
  }
  // Both jacking forces are first shown at the mass centre separately; from step 7 their sum
  // stands there instead.
  if (k == 6) {
    sketch.Vertical(q.M, negated(q.JackingRight), 4);
    sketch.Vertical(q.M, negated(q.JackingLeft), 3);
  }
  if (Within(k, 7, 12))
    sketch.Vertical(q.M, Known(-(q.JackingRight + q.JackingLeft), q.JackingRight, q.JackingLeft), 4);
  if (k >= 8) {
    markersAB();
    // Lateral doesn't look at the point's height, hence the tests here that the Vertical calls
    // above do without.
    if (haveA) sketch.Lateral(q.A, -q.ForceRight, 4);
    if (haveB) sketch.Lateral(q.B, -q.ForceLeft, 3);
  }
  if (k == 9) {
    sketch.Moment(q.M, q.MomentRight, 4);
    sketch.Moment(q.M, q.MomentLeft, 3);
  }
  // The combined moment replaces the two of step 9 and is drawn toward the opposite side.
  if (Within(k, 10, 15))
    sketch.Moment(q.M, Known(q.MomentRight + q.MomentLeft, q.MomentRight, q.MomentLeft), 13, -kArrowLength);
  if (k >= 11) {
    sketch.Marker(q.SpringRight);
    sketch.Marker(q.SpringLeft);
    sketch.Vertical(q.SpringRight, q.LoadRight, 14);
    sketch.Vertical(q.SpringLeft, q.LoadLeft, 10);
  }
  if (k == 12) sketch.Vertical(q.M, Known(q.LoadRight + q.LoadLeft, q.LoadRight, q.LoadLeft), 7);
  // One arrow now holds jacking and spring loads together, taking the place of the separate sums
  // that end at step 12.
  if (k >= 13)
    sketch.Vertical(q.M, Known(-q.JackingRight - q.JackingLeft + q.LoadRight + q.LoadLeft, q.JackingRight,
                               q.JackingLeft, q.LoadRight, q.LoadLeft),
                    7);
  // The spring moments and the net roll are drawn with reversed sign, while their captions give
  // them unreversed.
  if (k == 14) {
    sketch.Moment(q.M, negated(q.SpringMomentRight), 14);
    sketch.Moment(q.M, negated(q.SpringMomentLeft), 10);
  }
  if (k == 15)
    sketch.Moment(q.M, Known(-(q.SpringMomentRight + q.SpringMomentLeft), q.SpringMomentRight, q.SpringMomentLeft),
                  23);
  if (k >= 16) sketch.Moment(q.M, negated(q.NetRoll), 21);

  // The caption stands just above the bottom of plot box 1, or of the canvas when there is no such
  // box.
  const tPlotBox* first = ViewPlots.Box(1);
  const int bottom = first != nullptr ? first->BottomY : canvas.Height();
  canvas.TextOut(2, bottom - CaptionPitch(canvas) - 2, ExplanationCaption(q, k));
}
