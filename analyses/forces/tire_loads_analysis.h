#pragma once
// The total tire loads of a double A-arm car without their window: both tire loads as
// functions of the two wheel travels, from the springs, shocks, second springs and the
// anti-roll bar of the solved position (their positions and motion ratios from the values
// store), their curves over the travel range, and four ways to find the travels at which
// both loads reach target loads: one side at a time, a quadrant search of a travel box
// with its linearised step, and two searches in ride and roll. It works on its own copy of
// the record and hands nothing back. A values-store record the solver did not write reads
// -99 and its member takes no part in a load; no solver lets a value that is not a number
// into a label or the log.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// A spring, shock or second spring of one side at the computed position.
struct tTireMember {
  bool Wanted = false;
  std::string Name;
  double Position = -99, Ratio = -99, Force = 0, WheelForce = 0, Rate = 0;
  int Segment = -1;
  bool Usable() const { return Wanted && Position != -99 && Ratio != -99; }
};

// One side's evaluation: the member wheel forces (spring, shock, second spring) and the bar share.
using tLoadShares = std::array<double, 4>;

struct tLoadCurve {
  std::array<double, 101> Load{};
  std::array<tLoadShares, 101> Shares{};
};

// A step of the one-side solve: the bracket, the new travel and its load.
struct tSideStep {
  double Travel1 = 0, Load1 = 0, Travel2 = 0, Load2 = 0, NewTravel = 0, NewLoad = 0;
};

class tTireLoadsAnalysis {
public:
  static constexpr double kMark = -99.0;
  static constexpr int kMaxSearchSteps = 200;

  TSuspensionGeometryRecord Record;  // the dialog's copy
  bool AddScaleWeight = false;       // the program's "Add scale weight" option
  bool WantSpring = false, WantShock = false, WantDataPot = false, WantSwaybar = false, WantThirdSpring = false;
  double BarRate = 0.0;  // the anti-roll bar rate of the spring editor
  // [0] right, [1] left; each with the spring, the shock and the second spring.
  std::array<std::array<tTireMember, 3>, 2> Members;
  tTireMember Third;
  double MinRange = 0, MaxRange = 0, CursorTravel = 0;
  double TravelRight = kMark, TravelLeft = kMark, LoadRight = kMark, LoadLeft = kMark;
  double RightTarget = 0, LeftTarget = 0;
  // At the computed position: the bar's load on each wheel, and the sums of the forces on
  // each wheel (members, half the third spring, the bar), whose negatives are the solver's
  // tire loads; the spring totals leave the bar out.
  double StaticBarLoadRight = 0, StaticBarLoadLeft = 0;
  double TotalRight = 0, TotalLeft = 0, SpringTotalRight = 0, SpringTotalLeft = 0;
  // The travel box and its corner loads: side, that side's bound, the other side's bound.
  double RightOne = -4, RightTwo = 4, LeftOne = -4, LeftTwo = 4;
  double RightOneOne = 0, RightOneTwo = 0, RightTwoOne = 0, RightTwoTwo = 0;
  double LeftOneOne = 0, LeftOneTwo = 0, LeftTwoOne = 0, LeftTwoTwo = 0;
  // The curves: right load with the left wheel at LeftOne and LeftTwo, left load with the
  // right wheel at RightOne and RightTwo.
  std::array<double, 101> Travels{};
  std::array<tLoadCurve, 4> Curves;
  double CurveMin = 0, CurveMax = 0;
  // The last evaluation of each side.
  std::array<tLoadShares, 2> LastShares{};
  int TireCodeRight = -1, TireCodeLeft = -1;
  double SpringTravelRight = 0, SpringTravelLeft = 0, ShockTravelRight = 0, ShockTravelLeft = 0;

  // The one-side solve.
  std::vector<tSideStep> SideSteps;
  bool MidPoint = false;
  // The quadrant search and its linearised step.
  double SavedRightOne = 0, SavedRightTwo = 0, SavedLeftOne = 0, SavedLeftTwo = 0;
  bool HaveQ2 = false;
  double Rsolve = 0, Lsolve = 0;
  // The stepwise ride-and-roll search.
  struct tCompound {
    bool Interpolate = false;
    double GuessRide = 0, GuessRoll = 0, RideStep = 0.5, RollStep = 1.0;
    double PrevRide = 0, PrevRoll = 0, InterRide = -9, InterRoll = -9, PrevErr = 0, PrevPrevErr = 0;
    bool Halved = false, Finis = false;
    int StepCase = 0, StepCount = 0;
    int PrevCodeRight = -99, PrevCodeLeft = -99;
    double NextRight = 0, NextLeft = 0, NextLoadRight = 0, NextLoadLeft = 0;
    double LastLoadRight = 0, LastLoadLeft = 0, ErrorRight = kMark, ErrorLeft = kMark;
  } Compound;

  // Where the last ride-and-roll search ("&New") ended: its travels and errors.
  double FoundRight = kMark, FoundLeft = kMark, FoundErrorRight = kMark, FoundErrorLeft = kMark;

  std::vector<std::string> Log;  // the log memo
  std::map<std::string, std::string> Labels;  // label and edit texts by control name

  // Opening: the static values from the copy's solved model, the box, the targets, the curves.
  void Activate();
  double RightTireLoad(double rightTravel, double leftTravel);
  double LeftTireLoad(double leftTravel, double rightTravel);
  void ComputeLoadCurves();

  // The one-side solve; its steps go to the log whether or not the memo is shown, and it
  // ends with one message.
  void SolveSideTravel(int side, double target);
  void StartBox();
  // One quadrant step, then the linearised step and the curves; false when refused.
  bool NextBox();
  void SolveQ2();
  void Q2Button();
  // The ride-and-roll search to its end; each step goes to the log, one message at the end.
  int NewSearch();
  void MidStart(bool interpolate);
  void MidNext();
  // The travels of a ride and a roll (degrees).
  double RightTravelOf(double ride, double roll) const;
  double LeftTravelOf(double ride, double roll) const;
  // The "Record" messages: the left spring always, the others by their flags, then the right side.
  std::vector<std::string> RecordMessages() const;

  // The load panels.
  void DrawLoads(int side, bool solvePlot, platform::Canvas& canvas, int width, int height);
  // Typed values: false (nothing changed) for a text that is not a number.
  void SetCursor(double travel);

private:
  int SearchRideAndRoll();
  double SideLoad(int side, double own, double other);
  void FillLabels();
  // The box edits' texts: " -4.000", "-4.000" or " -4.000" trimmed.
  enum class tBoxText { Fixed, Trimmed, Spaced };
  void WriteBox(tBoxText style);
  void CornerLoads();
  tDrawingUnit drawing_;
};
