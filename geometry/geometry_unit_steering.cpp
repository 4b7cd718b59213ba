// The steering input of a position: limited, then turned into the rack position the
// solver uses and the steering-wheel angle the listings show; and the update of
// drag-link files of the older layout.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "core/question_help.h"
#include "core/small_dialogs.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/messages.h"

using platform::Lines;

namespace {

// Works out the steering state of a position inside the record. ProcessSteeringInput settles the
// sign and the box ratio, limits SteerInput, and then computes Steer_Posit from a wheel angle or
// Steer_Angle from rack travel, as SystemSteeringBox decides. For a drag link both routes first
// refresh Steer_Arm through GetSteeringArm, so moved points take effect. UpdateDraglinkSteering
// stands apart: it copies the drag-link Z points onto the rack points when the user agrees.
constexpr int kPointS = 8, kRackRight = 9, kDragZRight = 55;
constexpr int kDragP = 151, kDragQ = 152, kDragY = 154;
constexpr double kDefaultBoxRatio = 16.0;
constexpr double kDefaultSteeringArm = 5.0;
constexpr double kPi = std::numbers::pi;

t3Dpoint AsPoint(const tGeoPoint& p) { return VectorToPoint(p.X, p.Y, p.Z); }

// The largest gap along a single axis, not the straight distance: gaps of 0.3, 0.4 and 0 give 0.4,
// not 0.5.
double DiffMax(const tGeoPoint& a, const tGeoPoint& b) {
  return std::max({std::fabs(a.X - b.X), std::fabs(a.Y - b.Y), std::fabs(a.Z - b.Z)});
}

}  // namespace

void tGeometryUnit::UpdateDraglinkSteering() {
  auto& g = *record_;
  if (!g.DragLink_Type) return;
  // These are references into the record, so the assignments further down move the stored points:
  // 9 takes the place of 55, and 109 that of 155.
  tGeoPoint& rightRack = g.Points[kRackRight];
  tGeoPoint& leftRack = g.Points[kRackRight + kLeftTwinOffset];
  const tGeoPoint& rightZ = g.Points[kDragZRight];
  const tGeoPoint& leftZ = g.Points[kDragZRight + kLeftTwinOffset];
  const double diffMax = std::max(DiffMax(rightRack, rightZ), DiffMax(leftRack, leftZ));
  // After an update the gap is zero, so a later call returns here without asking again.
  if (diffMax <= 0.001) return;
  if (!platform::AskYesNo(Lines({"This DragLink steering system does not have updated points.",
                                 "It can easily be updated but the results of steering inputs may change slightly.",
                                 "DiffMax =" + RealToText10(diffMax),
                                 "Do you want to update the Draglink steering process?"})))
    return;
  // Both messages come before the copy, while the rack references still show the old positions.
  platform::ShowMessage(Lines({"The right side rack point will be set equal to the draglink Z point",
                               "Right Rack " + VectorToText10(rightRack), "Right Zdrag" + VectorToText10(rightZ)}));
  platform::ShowMessage(Lines({"The left side rack point will be set equal to the draglink Z point",
                               "Left Rack " + VectorToText10(leftRack), "Left Zdrag" + VectorToText10(leftZ)}));
  rightRack = rightZ;
  leftRack = leftZ;
  MarkChangedByContent();
}

// Refreshes Steer_Arm from points 151, 152 and 154, and leaves it untouched without a drag link.
// The foot is there for the call and is not used afterwards.
void tGeometryUnit::GetSteeringArm() {
  auto& g = *record_;
  if (!g.DragLink_Type) return;
  t3Dpoint foot;
  g.Steer_Arm = GeoMath::PointToLineDistance(AsPoint(g.Points[kDragP]), AsPoint(g.Points[kDragQ]),
                                             AsPoint(g.Points[kDragY]), foot);
}

void tGeometryUnit::ProcessSteeringInput() {
  auto& g = *record_;
  // An X of zero counts as positive, so the sign is 1 or -1 and never wipes out the values it
  // multiplies.
  g.Steering_Box_Sign = g.Points[kPointS].X >= 0 ? 1.0 : -1.0;
  const double s = g.Steering_Box_Sign;

  double r = g.Steering_BoxRatio;
  // Rear axles and files without steering are not asked. If the user declines, only r takes the
  // default; the stored ratio stays as it was, so the next call asks again.
  if (g.Steering_BoxRatio <= 0.001 && !g.RearAxle_Type && !g.NoSteering_Type) {
    r = kDefaultBoxRatio;
    const auto answer = platform::AskWithHelp(
        Lines({"Warning: The Steering Box Ratio is " + RealToText10(g.Steering_BoxRatio),
               "It should be greater than zero.  It can be set in Edit: Steering or here.",
               "Would you like to enter a Steering Box Ratio now?"}),
        kSteeringBoxRatioHelp, platform::Answer::No);
    double entered = g.Steering_BoxRatio;
    if (answer == platform::Answer::Yes &&
        InputRealDialog("Enter Steering Box Ratio",
                        "Current Steering Box Ratio is " + RealToText10(g.Steering_BoxRatio), entered,
                        {0.001, true, "The steering box ratio"})) {
      g.Steering_BoxRatio = entered;
      r = entered;
      MarkChangedByContent();
    }
  }
  // r is a divisor below. This catches a ratio near zero that skipped the question, while fabs
  // lets a negative one of normal size through.
  if (std::fabs(r) < 0.001) r = kDefaultBoxRatio;

  tSteerLimitOption& limit = ProgramOptions.SteerLimitOption;
  if (limit.Active && std::fabs(g.SteerInput) > limit.Limit) {
    // Counted, not said: a sweep holds many inputs, and the window says it once per run.
    ++limit.Held;
    // The request must be kept before the next line overwrites it: with a limit of 30, an input of
    // -45 is stored in LastAsked and SteerInput becomes -30.
    limit.LastAsked = g.SteerInput;
    g.SteerInput = std::copysign(limit.Limit, g.SteerInput);
  }

  // The steering arm of a drag link, 5.0 where the points give none.
  const auto steeringArm = [&](const char* caller) {
    GetSteeringArm();
    if (g.Steer_Arm > 0.001) return g.Steer_Arm;
    platform::ShowMessage(Lines({"Warning: The Steering Arm is " + RealToText10(g.Steer_Arm),
                                 "It should be greater than zero.  A 5.0 value will be used.",
                                 "It can be changed in Edit: Steering",
                                 "Points[ uPdrag ]" + VectorToText10(g.Points[kDragP]),
                                 "Points[ uQdrag ]" + VectorToText10(g.Points[kDragQ]),
                                 "Points[ uYdrag ]" + VectorToText10(g.Points[kDragY]),
                                 std::string("O_Geomty  ProcessSteeringInput with ") + caller}),
                           platform::MessageKind::Warning);
    // The fallback is returned but not stored, so Steer_Arm keeps the value the points gave.
    return kDefaultSteeringArm;
  };

  if (ProgramOptions.SystemSteeringBox) {  // the input is the steering-wheel angle
    g.Steer_Angle = g.SteerInput;
    if (g.DragLink_Type) {
      const double a = steeringArm("SystemSteeringBox");
      // The arm's turn in radians is the wheel angle divided by the ratio: 90 degrees at a ratio
      // of 16 is 5.625 degrees, and an arm of 5.0 then gives a travel of about 0.49.
      double t = g.Steer_Angle * kPi / (180.0 * r);
      if (std::fabs(t) > kPi / 3) {
        platform::ShowMessage(Lines({"Warning: The steering angle is extreme with an angle of " +
                                         RealToText10(t * 180.0 / kPi) + " degrees.",
                                     "An angle of 60 degrees will be used."}),
                              platform::MessageKind::Warning);
        // The tangent below grows without bound toward 90 degrees, so the turn is held at 60; with
        // an arm of 5.0 the travel stops near 8.66. Steer_Angle keeps the full input.
        t = std::copysign(kPi / 3, t);
      }
      g.Steer_Posit = s * a * std::sin(t) / std::cos(t);
    } else {
      // Here r works as travel per full wheel turn: 90 degrees at 16 gives 4.0 for a positive
      // sign.
      g.Steer_Posit = g.Steer_Angle * s * r / 360.0;
      // The pitman arm's turn is a note for the trace, not a question for the user.
      if (g.PitmanArm_Type)
        Trace(std::string("O_Geomty  ProcessSteeringInput  Have_PitmanArm ") + (g.Have_PitmanArm ? "TRUE" : "false") +
              " Steer_Angle" + RealToText10(g.Steer_Angle) + " Steer_Posit" + RealToText10(g.Steer_Posit));
    }
  } else {  // the input is the rack travel
    g.Steer_Posit = g.SteerInput;
    if (g.DragLink_Type) {
      const double a = steeringArm("Steer_Input");
      g.Steer_Angle = r * s * (180.0 / kPi) * GeoMath::AngleOfVector(g.Steer_Posit, a);
    } else {
      // The inverse of the wheel-angle formula: a travel of 4.0 at 16 gives back 90 degrees.
      // Multiplying by s again undoes the sign, since s is 1 or -1.
      g.Steer_Angle = s * 360.0 * g.Steer_Posit / r;
    }
  }
}
