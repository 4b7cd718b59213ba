#pragma once
// The total bump steer of one front corner, built of jig parts (jigs/jig_aarm_suspension.h)
// from a copy of the file: the corner solved for any lower-arm angle and steering input;
// the ride sweep over the lower arm's range at straight ahead and at two steering
// inputs (and those two again without rack incline) with the loci of five points and
// their local centres; and the steer sweep over the steering range with toe's
// derivatives and the regressions of the tie-rod ends' heights on the steering input.
// The tie-rod points S and T are the user's to move; nothing else of the corner changes,
// and the record changes only through WriteBack.
//
// Points are true coordinates (the left corner at negative Y). A sweep leaves the
// position, inputs and outputs as it found them. What goes wrong in a sweep is said in
// one message naming its steps; a local centre of points on a line is not defined.

#include <array>
#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_aarm_suspension.h"

inline constexpr int kRideHalf = 20;   // the ride sweep's indices -20 to 20
inline constexpr int kSteerHalf = 22;  // the steer sweep's indices -22 to 22
inline constexpr int kRidePoints = 2 * kRideHalf + 1;
inline constexpr int kSteerPoints = 2 * kSteerHalf + 1;
inline constexpr int kCentres = kRidePoints - 2;  // the local centres of indices -19 to 19
inline constexpr int kToeCurves = 5;
inline constexpr int kLoci = 5;

// The curves of the ride sweep: straight ahead, the two steering inputs, and the two
// again without rack incline.
enum tToeCurve { kSteerZero = 0, kSteerOne = 1, kSteerTwo = 2, kSteerOneLevel = 3, kSteerTwoLevel = 4 };
// The loci: lower and upper ball joint, the tie rod's outer point, the hub, the contact.
enum tLocus { kLocusLower = 0, kLocusUpper = 1, kLocusS = 2, kLocusH = 3, kLocusContact = 4 };

// The local centre of curvature of three positions of a point, in the cross-plane of
// the middle one (its X). Three positions on a line (or on one spot) have none: the
// middle position, not defined.
struct tLocalCentre {
  t3Dpoint Centre;
  double Radius = 0.0;
  bool Defined = false;
};
tLocalCentre CalculateLocal(const t3Dpoint& previous, const t3Dpoint& middle, const t3Dpoint& next);

// The corner's points as the record gives them (true coordinates).
struct tBumpSteerCorner {
  t3Dpoint A, B, C, D, E, F, G, S, T, H, K, N;
  t3Dpoint OppositeT;  // the rack's second point: the axis runs through it and T
};

// One solved position.
struct tBumpSteerPosition {
  t3Dpoint Lower, Upper, S, T, H, K, N, Contact;
  double UpperAngle = 0.0, Camber = 0.0, Toe = 0.0, Caster = 0.0, Kingpin = 0.0, TireSpin = 0.0;
  double RackTravel = 0.0, SteeringWheel = 0.0;
  std::array<t3Dpoint, kJigAuxCount> DragLink{};
  int Code = 0;
  std::string Text;
  bool RackBelowGround = false;  // the steering put T below height 0.001
};

// Smallest and largest of values seen since Start.
struct tRange {
  double Min = 0.0, Max = 0.0;
  void Start(double v) { Min = Max = v; }
  void Add(double v) {
    if (v < Min) Min = v;
    if (v > Max) Max = v;
  }
};

// What the correlation panel's labels say.
struct tCorrelTexts {
  std::string XAverage, XDeviation, YAverage, YDeviation, Count, Correlation, Factor, Constant;
  std::string ShortVariable, ShortCorrelation, ShortFactor, ShortConstant;
};

// One regression of the steer sweep.
struct tRegression {
  double AverageX = 0.0, DeviationX = 0.0, AverageY = 0.0, DeviationY = 0.0;
  double Correlation = -9.0, Factor = 0.0, Constant = 0.0;
  bool Computed = false;
  int Count = 0;
};

// The regression of y on x from the sums of n pairs: a y without variation (rounding
// aside) has deviation 0 and no correlation (-9); an x without variation takes the
// deviation 1.
struct tSums {
  double n = 0, x = 0, xx = 0, y = 0, yy = 0, xy = 0;
};
tRegression RegressionOf(const tSums& sums);

class tBumpSteer {
public:
  tBumpSteer() = default;
  ~tBumpSteer() { Release(); }
  tBumpSteer(const tBumpSteer&) = delete;
  tBumpSteer& operator=(const tBumpSteer&) = delete;

  // A fresh opening on a copy of the file: the defaults, then the right corner loaded.
  void Activate(const TSuspensionGeometryRecord& record);
  void Release();
  const TSuspensionGeometryRecord& Record() const { return record_; }

  // ---- the corner ----
  bool RightSide = true;
  tBumpSteerCorner P;
  std::array<t3Dpoint, kJigAuxCount> DragStatic{};  // the drag link's nine points as declared
  double TireDiameter = 0.0, RimWidth = 0.0;
  bool SteeringWheelDegrees = false;  // the steering input is a steering-wheel angle
  bool TrueRack = false;              // the rack moves along its own line
  double RackIncline = 0.0;
  // Loads a side, declares its corner and sets the steering range.
  void LoadSidePoints(bool right);
  // The corner's points and options to the jig corner (after every edit of S or T).
  void DeclareJigSuspension();
  // The steering options alone (the incline, the true rack).
  void SetOptions();
  // The steering range of the steering-wheel flag: +-180 degrees or +-1.
  void SetSteeringRange();

  // ---- one position ----
  double LowerAngle = 0.0, SteerAngle = 0.0;
  tBumpSteerPosition Now;
  void SolvePosition();
  int Solves() const { return solves_; }

  // ---- the ride sweep ----
  double RideMin = -10.0, RideMax = 10.0;
  double SteerValueOne = 1.0, SteerValueTwo = -1.0;
  std::array<double, kRidePoints> RideAngle{};
  std::array<std::array<double, kRidePoints>, kToeCurves> ToeCurve{};
  std::array<double, kRidePoints> Kingpin{}, Caster{}, TireSpin{};
  tRange ToeRange, SteerZeroRange, KingpinRange, CasterRange, TireSpinRange;
  std::array<std::array<t3Dpoint, kRidePoints>, kLoci> Locus{};
  t3Dpoint TopLower, TopUpper, BottomLower, BottomUpper;  // the ball joints at the range's ends
  std::array<std::array<tLocalCentre, kCentres>, kLoci> Centre{};
  bool RideSwept = false;
  void ProcessRideSweep();
  void ComputeLocalCentres();

  // ---- the steer sweep ----
  double SweepMin = -1.0, SweepMax = 1.0;
  std::array<double, kSteerPoints> Steer{}, SteerToe{}, HeightS{}, HeightT{};
  std::array<double, kSteerPoints> FirstDerivative{}, SecondDerivative{};  // -21..21 and -20..20 used
  tRange SteerToeRange, FirstRange, SecondRange, HeightRange;
  tRegression HeightOfS, HeightOfT;
  tCorrelTexts Texts;
  bool SteerSwept = false;
  void ProcessSweep();

  // ---- the tie rod ----
  bool ChangeData = false;
  double TieRodLength() const;
  // Moves S (or T) in Y and Z, its X kept, along the tie rod's lateral direction until the
  // tie rod has the length; false (nothing moved) for a length shorter than the ends'
  // fore-aft distance or a tie rod without lateral extent.
  bool KeepLengthMoveS(double length) { return KeepLength(P.S, P.T, length); }
  bool KeepLengthMoveT(double length) { return KeepLength(P.T, P.S, length); }
  // S and T into the record (points 8 and 9, and 55 with a drag link; their left twins on
  // the left side and in a symmetric file, in the record's mirrored form). Nothing without
  // a change.
  void WriteBack(TSuspensionGeometryRecord& record) const;

  // The jig corner's own report of its parts.
  void ShowResults() const { ::ShowResults(corner_); }

  // Where a ride-sweep array holds index i (-20 to 20), and a steer-sweep array.
  static std::size_t Ride(int i) { return static_cast<std::size_t>(i + kRideHalf); }
  static std::size_t Sweep(int i) { return static_cast<std::size_t>(i + kSteerHalf); }

private:
  static bool KeepLength(t3Dpoint& moved, const t3Dpoint& kept, double length);
  void StoreRide(int i, int curve, double reference);
  void ToeCurveAt(int curve, double steer);
  void AddHeights(int i);

  TSuspensionGeometryRecord record_;
  tJigAarmSuspension corner_;
  bool built_ = false;
  int solves_ = 0;
  bool correlationSaid_ = false;
  std::vector<std::string> lowRackSteps_;
  // The steer sweep's sums: of S's heights and of T's.
  tSums sumsS_, sumsT_;
};
