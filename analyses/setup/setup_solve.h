#pragma once
// The setup tools' own model of one double A-arm corner: four rigid parts ("Chassis",
// "Upright", "SteRack", "Tire") built from a copy of the geometry record, and a six-
// variable difference-matrix solve that places the upright so that both arms and the tie
// rod keep their lengths and the tire keeps its ground height after the chassis mounts
// moved by the setup deltas. It never runs the kinematic solver and never writes the record.
//
// Frames: the parts hold the side's points in vehicle axes (the left side at negative Y),
// and so does every point computed here; a positive Y delta moves a mount outboard on
// either side. Values that cannot be computed (an instant centre of parallel arms) are -99.
// Nothing is read while the parts are not built.

#include <array>
#include <string>

#include "analyses/setup/setup_delta_record.h"
#include "body/rigid_part.h"
#include "core/point3d.h"

struct TSuspensionGeometryRecord;

// The values derived from the corner in one state (unmoved or solved).
struct tCornerValues {
  double Camber = 0.0, Toe = 0.0, Caster = 0.0;  // degrees
  double KingpinGroundX = 0.0, KingpinGroundY = 0.0;
  t3Dpoint Contact;
  double Trail() const { return Contact.X - KingpinGroundX; }
};

// The moved chassis mounts and the solved upright points.
struct tSetupDynamicPoints {
  t3Dpoint A, C, D, F, T;  // chassis points plus their deltas
  t3Dpoint B, E, S, P, Q;  // solved upright points (P and Q of a five-link corner)
};

// The label texts of the values before and after the change.
struct tSetupLabels {
  std::string OriginalCamber, OriginalToe, OriginalCaster, OriginalTrail, OriginalTrack, OriginalHubtr, OriginalInsCen;
  std::string StaticCamber, StaticToe, StaticCaster, StaticTrail, StaticTrack, StaticHubtr, StaticInsCen;
};

// What a setup form asks of the one solve. The full setup form takes everything; the
// compact A-arm shim form solves a plain double A-arm corner (its upright carries no
// five-link joints), places no tire outline, and says a failed solve in its own window so
// that dragging a bar through a bad range does not raise a box at every step.
struct tSetupSolveOptions {
  bool FiveLinkPoints = true;  // the upright carries G, P and Q of a five-link corner
  bool TireArc = true;         // the tire outline is built and placed on the solved corner
  bool SayInBoxes = true;      // false: a failure or note goes to Note, not to a box
};

class tSetupSolve {
public:
  static constexpr int kTireCirclePoints = 25;  // 24 segments of 15 degrees
  static constexpr int kTireMaximumPoint = 102;

  tSetupSolve() = default;
  ~tSetupSolve() { DisposeSetupParts(); }
  tSetupSolve(const tSetupSolve&) = delete;
  tSetupSolve& operator=(const tSetupSolve&) = delete;

  // The record and the delta record are borrowed and must outlive the built parts.
  void BuildSetupParts(const TSuspensionGeometryRecord& record, int side, const TSetupDeltaRecord& deltas);
  void DisposeSetupParts();
  bool PartsBuilt() const { return built_; }

  // The entry of every adjustment: refuses a rear axle, a strut and a five-link corner.
  void Calculate();
  bool CanCalculate() const;
  // The "Setup" button: the same solve without the type check.
  void CalculateSetup();

  void SolveSetupUpright();
  void ProcessOriginalSuspension();
  void ProcessStaticSuspension();
  // Front-view instant centre in the plane X = contactX: of the moved mounts and solved
  // ball joints (useDynamic) or of the file's points. False (centre -99) when the arms'
  // lines do not meet.
  bool ComputeInstantCenter(bool useDynamic, bool showSteps, double contactX, double contactY, double& icY,
                            double& icZ);
  // The ball joint of one arm (upper or lower) swung to height offset t; ArcPoint keeps
  // its value when the arm does not reach.
  void SolveForArc(bool upperArm, bool useDynamic, bool showSteps, double heightOffset);
  void SolveTireArc();
  // The swing arm of the last centre as the labels show it: "parallel" when the arms'
  // lines do not meet.
  std::string SwingArmText() const;

  // Inputs the form sets.
  tSetupSolveOptions Options;  // read when the parts are built and at every solve
  std::array<double, 4> TargetArmLengths{};  // lower forward, lower rear, upper forward, upper rear
  bool LengthsSet = false;

  // Results.
  tCornerValues Original, Static;
  t3Dpoint OriginalB, OriginalE;
  t3Dpoint StaticHub, StaticHubExtension;
  tSetupDynamicPoints Dynamic;
  double InstantCenterY = -99.0, InstantCenterZ = -99.0, SwingArmLength = -99.0;  // of the last call
  double OriginalIcY = -99.0, OriginalIcZ = -99.0, StaticIcY = -99.0, StaticIcZ = -99.0;
  t3Dpoint ArcPoint;
  bool Solved = false;  // a solve has placed the upright since the parts were built
  bool Failed = false;  // the last solve did not converge: the upright is a last trial
  std::string Note;     // without boxes: what the last solve or evaluation had to say
  tSetupLabels Labels;

  // The placed tire outline (vehicle frame of the plot) and the parts, for the plots.
  const t3Dpart& TirePart() const { return tire_; }
  const t3Dpart& UprightPart() const { return upright_; }
  int Side() const { return side_; }
  double SideSign() const { return side_ == 2 ? -1.0 : 1.0; }

  // The six results of the upright evaluator: arm lengths, tie-rod length plus tieTerm,
  // contact height with the radius plus squashTerm. In goal mode the upright and the
  // mounts are unmoved.
  std::array<double, 6> EvalAArack(std::array<double, 9>& variables, bool goalMode, double tieTerm,
                                   double squashTerm);

private:
  void BuildTireArcPoints();
  std::array<double, 6> EvalTireArc(std::array<double, 9>& variables, bool goalMode);
  t3Dpoint MountPlusDelta(int local, tSetupMount mount) const;
  tCornerValues CornerValuesNow(const char* caller, t3Dpoint& hub, t3Dpoint& extension);
  void ReportSpindle(double planDistance, const t3Dpoint& H, const t3Dpoint& K);
  bool FiveLink() const;
  void Say(const std::string& text, bool warning);

  const TSuspensionGeometryRecord* record_ = nullptr;
  const TSetupDeltaRecord* deltas_ = nullptr;
  int side_ = 0;
  double diameter_ = 0.0;
  bool built_ = false;
  bool spindleReported_ = false;  // the vertical-spindle note is said once per solve
  t3Dpart chassis_, upright_, steRack_, tire_;
};
