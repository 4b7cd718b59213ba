#pragma once
// The program options of the main window that model code reads, with the values they
// start with. Owner: the main window. It reads most of them from the settings file at
// start-up, sets them from its menus and writes them back at exit; model code only
// reads them, except where a member says otherwise.

#include <array>

#include "platform/canvas.h"

// The limit of the steering input: while active, the solver solves an input beyond it at
// the limit. It is never applied unseen: the solver counts each input it held (Held, the
// last one asked in LastAsked) and the main window, which clears the count before a
// computation, says it in the status line after it.
struct tSteerLimitOption {
  bool Active = false;
  double Limit = 0.0;    // the largest steering input solved
  double Target = 30.0;  // degrees of toe steer that the limit was measured for
  int Held = 0;
  double LastAsked = 0.0;
};

struct tProgramOptions {
  // Toe angle from the plan-view length of the hub axis (settings key "NewSteer").
  bool UseNewSteer = false;
  // Lengths in millimetres when true, inches otherwise.
  bool MetricSetting = false;
  // How lengths are shown: 0, 1, 10, 11, 20, 21, 30 or 31 (the mode of InchFractionText).
  int SystemFraction = 0;
  // The steering input of a position is the steering-wheel angle (true) or the rack travel.
  bool SystemSteeringBox = false;
  tSteerLimitOption SteerLimitOption;

  // Force computation: 0 none, 1 right side, 2 left side, 3 both (the members shown are display options).
  int ShowForces_Sides = 0;

  bool MotionRatioSwitch = true;
  bool FirstLoadMessage = true;
  // These three are reset by every new loaded-file object.
  bool WattsCalculationSwitch = false;
  std::array<double, 2> TravelLimitMarks{};
  int VerificationCounter = 0;

  // Stock-car wording of point names (settings key "Names").
  bool StockCarNames = false;
  // Points 63 and 64 named as a second shock rather than a data potentiometer (key "2shock").
  bool SecondShockNames = false;

  // Member ratios as wheel travel per member travel: tire loads divide by the ratio and
  // motion-ratio values read "VR" instead of "MR" (settings key "Velocity").
  bool Velocity = false;
  // Second value of the force-application labels: 0 ride derivative, 1 percent links
  // (settings key "FAP2pct").
  int FAP2pct = 0;
  // Display options of the menus, not saved: value decorations drawn as line glyphs
  // instead of arrow characters, and the third value of stored values shown.
  bool ValueArrowGlyphs = false;
  bool ShowThirdValue = false;

  // Each wheel's static load is added to its tire-load result (settings key "Load").
  bool UseStaticLoad = false;
  // Toe and net steer are shown as lengths over the geometry's toe span (key "ToeSpan").
  bool ToeSpan = false;
  // Toe and steer are given in degrees: the same choice as ToeSpan, seen from the other side.
  bool ToeInDegrees() const { return !ToeSpan; }
  // Anti-roll bar twist is taken from the jig frames with the effective lever arms
  // (key "NewTwist").
  bool NewTwist = false;
  // 1 puts Acker-2 into the Ackermann result; 1 or more shows "Acker-2" (key "Ackermann").
  int Ackermann = 0;
  // Error warning level of the intersection routines: 0 all warnings, 1 intersecting
  // lines ignored, 2 to 8 error levels, 9 none; their messages show below 1 (key "ErrorWarn").
  int ErrorWarn = 0;
  // Display option of the menus, not saved: 1 stores and shows the rate of the
  // instant-centre length as a third value.
  int InstantCenterLengthOption = 0;

  // Iteration limit of the goal solver; the main window offers 10 to 200.
  int MaxIterations = 50;
  // Order of a one-variable sweep that starts below zero: 0 linear, 1 from zero out to the
  // start and on from zero to the finish, 2 from zero out to the start and back through
  // zero to the finish (settings key "IterZero").
  int IterationOrder = 0;
  // The solver's diagnostic message boxes ("Debug ON").
  bool DebugMode = false;
  // Listings and messages of the solvers (the attachment solvers keep none of their own).
  bool SolverListing = false;
  // Math messages of the line intersections; the main window switches it on when it prepares its menus.
  bool ShowMathMessages = false;
  // Print margin of text printouts (settings key "TextMargin"); the text print dialog sets it too.
  int TextMargin = 0;
  // The formatted printout's point lines carry inclination angles instead of distances
  // ("&Incline angle"; "&Check sums" clears it) and its track is half the track ("&Half track").
  bool InclineOption = false;
  bool HalfTrackOption = false;

  // The custom colours, colour numbers 25 to 28 (settings keys "clCustom1" to "clCustom4");
  // the colour palette sets them too.
  platform::Color clCustom1{128, 128, 128};
  platform::Color clCustom2{128, 255, 255};
  platform::Color clCustom3{64, 64, 64};
  platform::Color clCustom4{64, 64, 0};

  void Reset() { *this = tProgramOptions{}; }
};

extern tProgramOptions ProgramOptions;
