#pragma once
// The four-bar views of the roll-centre dialogs (geometry method, numeric method,
// movement of IC and RC): which drawing and panels each of their linkages gets, the
// desired-upper linkage of the numeric method, and the stepping of the four linkages
// through the positions of a ride range. The dialogs hand in what they read; nothing
// here keeps state of its own.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "analyses/rollcentre/four_bar_theory.h"
#include "platform/canvas.h"

// The roll-centre dialogs that share the analyses.
enum class tRcForm { Movement, Geometry, Numeric, Debug, Fundamental };

// The four linkages every roll-centre dialog keeps, in this order (the numeric method a
// fifth, "Lower A-arm and Desired Upper").
enum tRcFourBar : int { kChassisFourBar, kLowerAarmFourBar, kLowerAarmContact, kUpperAarmContact, kDesiredFourBar };
inline constexpr int kRcFourBars = 5;
inline constexpr std::array<const char*, kRcFourBars> kRcFourBarTitles{
    "Chassis and Upright/Tire", "Lower A-arm and Upper A-arm", "Lower A-arm and IC-to-CP", "Upper A-arm and IC-to-CP",
    "Lower A-arm and Desired Upper"};
inline constexpr std::array<int, kRcFourBars> kRcFourBarKinds{kAboutInstantCentre, kAboutInverseCentre, kAboutNeither,
                                                             kAboutNeither, kAboutInverseCentre};

// What a dialog hands its four-bar views.
struct tFourBarViewInputs {
  int DebugLevel = 0;        // the views' drawing layout
  double Scale = 100.0;      // the drawing multiple, percent
  bool LargeFont = false;    // printing
  bool PivotsOnly = false;   // bounds of the static pivots only (stepping a range)
  double CurrRide = 0.0;     // geometry method: the ride step of the lower/upper view
  double FourBarMovement = 0.0;  // movement form: the movement of the views
  // The movement form's change values of the three linkages after the first.
  std::array<double, 4> ChangeValues{};
  // Instant centres of the 21 range steps and of the altered range (empty: none).
  std::span<const t3Dpoint> RangeKinematic, AlterWantKinematic;
};

// What a view worked out that the dialog keeps.
struct tFourBarViewResult {
  double InclineRate = kNoFourBarValue;  // movement form, chassis view: 5 x the rise of the centre
  bool HaveIncline = false;
};

// The view of one linkage of a dialog, filling a box of the size given: the framed
// background, the linkage and the panels the dialog's table gives it.
tFourBarViewResult DrawFourBarView(tRcForm form, int project, tFourBarTheory& fourBar,
                                   const tFourBarViewInputs& inputs, platform::Canvas& canvas, int width, int height);

// The goal the detail report of a dialog's linkages takes: the wanted rate (geometry
// method), 0 (numeric method); the movement form writes no report.
double FourBarReportGoal(tRcForm form, double wantRate);

// The numeric method's "Lower A-arm and Desired Upper": static positions only.
struct tDesiredFourBarPoints {
  t3Dpoint LowerInner, LowerBJ, DesiredUpperInner, UpperBJ, Contact;
  t3Dpoint KineUCG, CenterGravity;
  t3Dpoint ExtraOne, ExtraTwo;  // the chassis linkage's auxiliary line: lower inner, its foot
  t3Dpoint InsCen;              // the static instant centre
};
void SetUpDesiredFourBar(tFourBarTheory& fourBar, const tDesiredFourBarPoints& points);

// One position of the ride range for the four linkages of the movement form.
struct tFourBarRange {
  bool HaveRangeResults = false;
  double RideMin = -2.0, RideMax = 2.0;
  double RideMovement = 0.0;  // the movement the explain scroll bar set
  // The range's solved points of the right side, 21 each.
  std::span<const t3Dpoint> LowerBJ, UpperBJ, Contact, KineUCG;
  t3Dpoint OrigLowerInner, OrigUpperInner, CenterGravity, OrigKinematic, OrigLowerBJ, OrigContact;
  double OrigLowerAngle = 0.0, CurrLowerAngle = 0.0;
};
struct tFourBarRangeStep {
  int CurrentRangeIter = -1;
  double CurrentRangeRide = 0.0;
  double FourBarMovement = 0.0;
};
// Gives the four linkages the positions of step n as their altered points and their
// rotation estimates (the estimates of the analysis stay). False, said once, without
// range results or for a step outside them.
bool SetFourBarRangeStep(std::span<tFourBarTheory, 4> fourBars, const tFourBarRange& range, int n,
                         tFourBarRangeStep& step);
// The step set and the linkage the view option picks (4 to 7) drawn in the box with the
// bounds of its static pivots, so that stepping keeps the scale.
tFourBarViewResult RedrawFourBar(std::span<tFourBarTheory, 4> fourBars, const tFourBarRange& range, int n,
                                 int drawOption, tFourBarViewInputs inputs, tFourBarRangeStep& step,
                                 platform::Canvas& canvas, int width, int height);
