#pragma once
// The design values of one side of a double A-arm front suspension (a strut where
// stated): working copies of its points, the ball joints projected to the contact
// point's fore-aft station, front-view instant centres, the roll centre, side-view swing
// arms, ideal tie-rod heights, the outboard half-shaft point, kingpin values and the
// values implied by tire stagger. One set serves the whole program: LoadDesignPoints
// starts every use and each computation overwrites what it writes. Nothing here
// changes a record; the design changes (design_changes.h) do that.

#include <string>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;

struct tDesignValues {
  int DesignSide = 0;  // 0 both sides, 1 right, 2 left
  // Point numbers of the loaded side.
  int nA = 1, nB = 2, nC = 3, nD = 4, nE = 5, nF = 6, nG = 7, nS = 8, nT = 9, nContact = 13;
  bool Strut = false;
  t3Dpoint A, B, C, D, E, F, G, S, T, Contact;
  double HalfTrack = 0.0, Track = 0.0, TireDiameter = 0.0;
  t3Dpoint UpperAxisPoint, ProjectedUpperBJ, LowerAxisPoint, ProjectedLowerBJ;
  double UpperArmLength = 0.0, LowerArmLength = 0.0;
  t3Dpoint InstantCenter;
  double SwingArmLength = 0.0, InstantCenterHeight = 0.0;
  double LeftHalfTrack = 0.0, LeftSwingArmLength = 0.0;
  t3Dpoint LeftInstantCenter;
  t3Dpoint RollCenter;
  t3Dpoint SideViewA, SideViewB, SideViewD, SideViewE, SideViewInstantCenter;
  double SVSALength = 0.0, SVSAHeight = 0.0, LeftSVSALength = 0.0, LeftSVSAHeight = 0.0;
  t3Dpoint TieRodPoint;
  double TieRodHeight = 0.0;
  t3Dpoint HalfshaftPoint;
  double StaggerDiameterRight = 0.0, StaggerDiameterLeft = 0.0, StaggerWheelbaseOffset = 0.0;
  // Where the last design change put the inner pivots and the arms' axis points.
  t3Dpoint NewA, NewC, NewD, NewF, NewLowerAxisPoint, NewUpperAxisPoint;

  void Reset() { *this = tDesignValues{}; }
};

extern tDesignValues DesignValues;

// Fills the working points of a side (2 the left points, 0 and 1 the right ones).
void LoadDesignPoints(const TSuspensionGeometryRecord& record, int side);
// True when the arm's design length could be determined; a pivot axis that cannot be
// cut at the contact point's station fails silently and changes nothing.
bool ComputeProjectedUpperBJ();
bool ComputeProjectedLowerBJ();
void ComputeInstantCenter();
void ComputeLeftInstantCenter(const TSuspensionGeometryRecord& record);
// Uses the last instant centres of both sides; run the two computations first.
void ComputeDesignRC();
void ComputeSVSA();
// Ideal height of the inboard end T for the outboard end S, and the reverse.
void ComputeTieRodOutHeight();
void ComputeTieRodInHeight();
void ComputeHalfshaftOuter(const TSuspensionGeometryRecord& record, int side);
void LoadStaggerValues(const TSuspensionGeometryRecord& record);

struct tKingpinDesignValues {
  double KingpinAngle = 0.0, ScrubRadius = 0.0, CasterAngle = 0.0, CasterTrail = 0.0, TrackAtHub = 0.0;
};
// From the ball joints of the last loaded side; a vertical axis gives zero angles.
tKingpinDesignValues ComputeKingpinValues(const TSuspensionGeometryRecord& record);

// Asks "Do you want to implement the DESIGN change?"; on Yes writes the heights of the
// working pivots A, C, D and F into the record for the side code and returns true.
bool ConfirmDesignChange(TSuspensionGeometryRecord& record, int side);

double GetUpperArmDesignLength();
double GetLowerArmDesignLength();
double GetDesignICLength();
double GetDesignICHeight();
double GetDesignRCWidth();
double GetDesignRCHeight();
double GetDesignSVSALength();
double GetDesignSVSAHeight();
double GetDesignTieRodHeight();
double GetHalfshaftForeAft();
double GetHalfshaftLateral();
double GetHalfshaftHeight();
double GetDesignTireDiameter();
// Half the track when the half-track display option is on.
double GetDesignTrackWidth(bool halfTrack);
double GetStaggerCamber();
double GetStaggerToe();

// The point of the pivot axis P1-P2 at the fore-aft station, and the ball joint moved
// parallel to that axis to the same station. An axis that cannot be cut there is
// reported (with `text`) and the unprojected front view stands in.
void ProjectArmAtStation(const t3Dpoint& p1, const t3Dpoint& p2, const t3Dpoint& ball, double stationX,
                         const char* text, t3Dpoint& axisPoint, t3Dpoint& projected);
// Record point n as a working point, and the number of n on a side.
t3Dpoint DesignRecordPoint(const TSuspensionGeometryRecord& record, int n);
int SidePointNumber(int n, int side);
