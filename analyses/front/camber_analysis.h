#pragma once
// How camber follows ride and roll, told from the corner's front-view instant centre at
// the last solved position: the swing-arm length L from the contact point to the centre
// gives the ride camber (degrees per unit of ride), the roll camber (degrees per degree of
// roll) and the ride scrub; a second centre the user types is compared with it; the
// camber is estimated at any ride and roll and set against the solved ride sweep. A
// front view shows the corner moved with the chassis ("World") or with the ground
// ("Chassis"), and plots show camber over ride and roll, and scrub or a camber range.
//
// Everything comes from the record copy: nothing is solved or changed here.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
struct tDrawingUnit;
namespace platform {
class Canvas;
}

// The three first-order gains of an instant centre at (icY, icZ) for a contact at contactY:
// -99 each when the centre stands straight above or below the contact. The roll camber of
// a contact at negative Y (the left side) is the right side's with its sign turned.
struct tCamberGains {
  double Length = -99.0, RideCamber = -99.0, RollCamber = -99.0, RideScrub = -99.0;
};
tCamberGains CamberGains(double contactY, double icY, double icZ);

enum class tCamberReference { World = 0, Chassis = 1 };

class tCamberAnalysis {
public:
  static constexpr int kMaxSweep = 101;

  // The side's contact points, instant centre, results and chassis points; the ranges
  // reset, the sweep curve read, the gains and estimates computed. False (said once) for
  // a file without a computed instant centre.
  bool LoadCamberSide(const TSuspensionGeometryRecord& g, bool left);
  void ComputeCompareGains();  // then UpdateCamberEstimates
  void UpdateCamberEstimates();
  void ComputeCamberRange();

  // The chassis turned by the roll change about X and lifted by the ride change; the ground
  // turned and lowered the other way.
  t3Dpoint MoveWithChassis(const t3Dpoint& q) const;
  t3Dpoint MoveWithGround(const t3Dpoint& q) const;

  void DrawFrontView(platform::Canvas& canvas, double scalePercent) const;
  void DrawRidePlot(platform::Canvas& canvas) const;
  void DrawRollPlot(platform::Canvas& canvas) const;
  // The range panel when Range is on, else the scrub panel when Scrub is on.
  void DrawFourthPlot(platform::Canvas& canvas) const;

  bool Available = false, Left = false, Metric = false;
  bool OtherClosed = true;  // the other corner closed: its wheel is drawn beside this one
  double Sign = 1.0;
  t3Dpoint P{}, P2{}, Pouter{}, P2outer{}, IC{}, H{}, A{}, D{}, A2{}, D2{};
  double Camber = 0.0, OtherCamber = 0.0, Toe = 0.0, OtherToe = 0.0, Scrub = 0.0;
  double TireDiameter = 0.0, RimWidth = 0.0;
  tCamberGains Gains{}, Compare{};
  double CompareY = 0.0, CompareZ = 0.0;
  double Ride = 0.0, Roll = 0.0, Ride0 = 0.0, Roll0 = 0.0;
  double RideMin = -100.0, RideMax = 100.0, RideStep = 25.0, RollMin = -5.0, RollMax = 5.0, RollStep = 1.0;
  double HighRideMin = -100.0, HighRideMax = 100.0, HighRollMin = 0.0, HighRollMax = 5.0;
  double Estimate = 0.0, CompareEstimate = 0.0, AngleChange = 0.0, CompareAngleChange = 0.0;
  tCamberReference Reference = tCamberReference::World;
  bool ScrubOn = false, RangeOn = false;

  struct tSweepEntry {
    double Ride, CamberRight, CamberLeft, ScrubRight, ScrubLeft;
  };
  std::vector<tSweepEntry> Sweep;
  std::array<double, 5> Figure{}, CompareFigure{};
  double RangeMin = 0.0, RangeMax = 0.0;

  // The moved points and the camber lines of the last estimate.
  t3Dpoint mP{}, mP2{}, mPouter{}, mP2outer{}, mIC{}, mCompare{}, mH{}, mA{}, mD{}, mA2{}, mD2{};
  std::array<double, 4> LineAngles{};
  t3Dpoint CurrentTop{}, EstimateTop{}, CompareTop{};

private:
  void CamberScale(double& lower, double& upper, double& step) const;
  // A ride panel's lines: the gain's from `base` at the solved ride, the compare gain's in
  // red where it differs, the solved sweep's values, and the line at the ride.
  void RideLines(platform::Canvas& canvas, const tDrawingUnit& d, double base, double gain, double compare,
                 double upper, double lower, const std::function<double(const tSweepEntry&)>& value) const;
};
