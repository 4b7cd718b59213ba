#pragma once
// The six-variable placement of an upright (or of a tire) by the goal solver: three
// translations and three plane rotations of a rigid part, driven until six measures of
// the placed part reach six goals. The measures of an upright (lower-arm legs or hub
// track and contact fore-aft, camber, caster or LBJ angle, toe, contact height) and the
// wheel's contact point live here so that the fixture form and the new-fixture design
// measure the same way. A solve says each of its diagnostics at most once, however many
// evaluations it takes, and keeps them for the caller's one message (core/goal_solve.h);
// a part a failed solve was placing goes back to where it stood before the solve.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "body/rigid_part.h"
#include "core/goal_solve.h"
#include "core/point3d.h"

using tSixValues = std::array<double, 6>;

// The finite-difference steps of the six placement variables (lengths, then degrees).
inline constexpr tSixValues kPlacementSteps{0.1, 0.1, 0.1, 0.5, 0.5, 0.5};

// The calculation options: which measures hold the upright.
inline bool HubTrackOption(int option) { return option <= 1; }  // hub track and contact fore-aft
inline bool CasterOption(int option) { return option % 2 == 1; }  // caster, else the LBJ angle

struct tUprightMeasureSettings {
  int Option = 0;  // 0 to 5
  bool UseNewSteer = false;
  double TireDiameter = 0.0;
  double ContactHeight = 0.0;
  double HubAxisLength = 0.0;  // of the car as loaded
};

// The placed points the measures read: the lower arm's pivots and the upright's joints
// and hub axis.
struct tFixtureUprightPoints {
  t3Dpoint A, C, B, E, H, K;
};

struct tUprightMeasure {
  tSixValues Measures{};
  t3Dpoint Contact;           // lowest point of the wheel circle
  bool HubAxisVertical = false;  // no plan-view length: the contact lies under H
  double PlanLength = 0.0;
};
tUprightMeasure MeasureUpright(const tFixtureUprightPoints& p, const tUprightMeasureSettings& s);

// Runs the goal solver from all-zero values: `evaluate` places the model at the trial
// values and returns its six measures.
tGoalSolveOutcome SolveSixPlacement(const std::string& name, const tSixValues& goals,
                                    const std::function<tSixValues(const tSixValues&)>& evaluate);
// The same for a part that `evaluate` places: when the solve fails the part is put back
// at the placement it had before, its last good one.
tGoalSolveOutcome SolvePartPlacement(t3Dpart& part, const std::string& name, const tSixValues& goals,
                                     const std::function<tSixValues(const tSixValues&)>& evaluate);

// Places `part` (local 0 B, 2 E, 6 H, 7 K; rotation point B) against the chassis' lower
// pivots (local 0 A, 1 C) until its measures reach the goals. Range and hub-axis
// diagnostics are kept once each, headed by the texts of the fixture form; a part that
// could not be placed goes back where it stood.
struct tUprightSolve {
  tGoalSolveOutcome Outcome;
  t3Dpoint Contact;  // of the solution (of the last trial after a failure: not to be shown)
};
tUprightSolve SolveUprightPart(const t3Dpart& chassis, t3Dpart& part, const tUprightMeasureSettings& s,
                               const tSixValues& goals);

// The texts of a trial placement out of range ("<head>  EvalAArack/<when> Transform ...")
// and of a hub axis with no plan-view length.
std::string PlacementRangeText(std::string_view head, const char* when, const tSixValues& values);
std::string HubAxisText(double planLength, const t3Dpoint& H, const t3Dpoint& K);

// The placement the six values stand for.
tPartPlacement PlacementOf(const tSixValues& values);
