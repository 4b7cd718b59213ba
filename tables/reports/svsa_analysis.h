#pragma once
// The side-view swing arm of one corner of a file's copy at its last computed position:
// the side-view instant centre of the corner's links, the side-view inclines of the upper
// and lower links, the swing arm's length, and the percent anti it gives against the
// centre of gravity or the wheelbase, measured from the contact point (out-board) or the
// hub centre (in-board). A double A-arm (with the MacPherson strut and the split lower
// link) and a solid rear axle on an upper and a lower link are read; a five-link
// independent is not (the analysis is then not valid and computes nothing). For a solid
// axle the bird-cage index gives the axle end's fore-aft rate and, from both sides, a roll
// rate. Lengths are in the file's units, angles in degrees; X grows rearward, Z upward.
// A side whose corner did not close at the last solved position reads nothing: its
// figures are N/A, its links are not drawn, and the text rows say which corner and where.

#include <array>
#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"

struct tSvsaSettings {
  bool RightSide = true;
  bool InBoard = false;             // the hub centre, not the contact point, as reference
  bool WheelbaseReference = false;  // percent anti against the wheelbase, not the CG
  double Plane = 0.0;               // the lateral plane of the plane analysis, as entered
  bool PlaneSet = false;
  double ScalePercent = 100.0;  // the drawing's "Multiple"
  bool VidaVire = false;        // the inner pivot lines drawn
};

// The points of the chosen side, read from the solved model. A', C', D', F' are the
// side-view projections of the pivots, IC the side-view instant centre, Nm the contact
// point the suspension model keeps, R the reference point.
struct tSvsaPoints {
  t3Dpoint A, C, D, F, T;
  t3Dpoint B, E, N, H, G, P, S;
  t3Dpoint Ap, Cp, Dp, Fp, IC;
  t3Dpoint Nm, CG, R;
};

struct tSvsaResults {
  double Length = 0.0;  // IC.X - Nm.X
  double UpperIncline = 0.0, LowerIncline = 0.0;
  double SvsaPercent = 0.0, SvsaAngle = 0.0;
  double CgPercent = 0.0, CgAngle = 0.0;
  double WbasePercent = 0.0, WbaseAngle = 0.0;
  int PercentAnti = -99;  // -99 when the reference incline is 0 or not known
  bool InclineValid = false;
};

// One side's bird-cage index: the fore-aft movement rate of the axle end and the Y of its
// contact point, kept until the next activation.
struct tBirdcageSideIndex {
  bool Done = false;
  bool Closed = true;  // the side's corner closed: its rate is N/A otherwise
  double Rate = 0.0, ContactY = 0.0;
};

// The inclines, percentages and percent anti of the points (IC, R and the CG read).
tSvsaResults SvsaResults(const tSvsaPoints& p, double wheelbase, bool wheelbaseReference);

class tSvsaAnalysis {
public:
  // Starts the analysis on a copy of the file: the settings of an opening (out-board for
  // an A-arm, in-board for a solid axle), no bird-cage index, and, when valid, the
  // computation.
  void Activate(const TSuspensionGeometryRecord& record);
  // Reads the chosen side's points and computes the results (nothing when not valid, and
  // nothing when the side's corner did not close at the last solved position: its values
  // are then N/A).
  void Compute();

  // The bird-cage index of the chosen side (solid axle only): its messages in order, two
  // for one side, three once both sides are done.
  std::vector<std::string> BirdcageIndex();
  // The Details messages: three for a double A-arm, one for a solid axle.
  std::vector<std::string> Details() const;

  const TSuspensionGeometryRecord& Record() const { return record_; }
  bool Valid() const { return valid_; }
  // The chosen side's corner closed at the last solved position.
  bool Closed() const { return closed_; }
  // "The left corner did not close at steer 5.000: its values are N/A."
  std::string NotClosedText() const;
  bool SolidAxle() const { return solidAxle_; }
  bool MacPherson() const { return record_.MacPherson_Type; }
  // The lower arm of a MacPherson strut made of two links: its second joint P is read.
  bool SplitLower() const;

  tSvsaSettings Settings;
  tSvsaPoints Points;
  tSvsaResults Results;
  std::array<tBirdcageSideIndex, 2> Birdcage;  // right, left

private:
  void ReadAarmPoints();
  void ReadSolidAxlePoints();
  // The side's side-view centre as the solver found it (at the contact's Y), or the mark.
  t3Dpoint SwingArmCentre() const;

  TSuspensionGeometryRecord record_;
  bool valid_ = false, solidAxle_ = false, closed_ = true;
};

inline constexpr const char* kSvsaRefusal =
    "SVSA Analysis can only be applied to double A-arm and certain rear-axle suspensions.";
