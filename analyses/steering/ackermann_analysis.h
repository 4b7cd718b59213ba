#pragma once
// How near to Ackermann the front wheels of a file turn at its last solved position:
// each wheel's steering angle, the steering-arm pivot (the kingpin axis at the height of
// the tie-rod end) and the kingpin's ground point, each wheel's axle line in plan view;
// for the pair the turn centre, the Ackermann percentage it gives, the enhanced
// Jeantaud construction of each steering arm with the percentage it predicts, the
// Ackermann track, the turn radius with the classic angle of the other wheel and the net
// steer. The report is a list of lines; every value is kept for the views and the
// form's further reports.
//
// The analysis reads one plain input (filled from the solved parts by AckermannInputOf,
// or by hand) and writes nothing anywhere else. What cannot be computed is said so:
// straight ahead the turn radius is infinite and no classic angle is formed; a turn
// centre, a hub axis, a Jeantaud side or a percentage that divides by nothing shows as
// not computed (-99, "N/A" in the report), never as a number kept from elsewhere.

#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"

// One wheel's points at the solved position (true coordinates: the left side at
// negative Y) and its static values.
struct tAckermannWheelInput {
  t3Dpoint B, E, S, H, K, C;  // ball joints, tie-rod outer point, hub centre and extension, contact
  t3Dpoint T;                 // the tie rod's inner point
  double StaticToe = 0.0;     // degrees
  double StaticContactX = 0.0;
};

struct tAckermannCase {
  std::string FileName;
  tAckermannWheelInput Right, Left;
  double Wheelbase = 0.0;
  t3Dpoint RightContact, LeftContact;  // the solved contact points
  bool Metric = false;
  // What the views draw the tires and the car with.
  double Track = 0.0;
  double RightTireDiameter = 0.0, LeftTireDiameter = 0.0, RightRimWidth = 0.0, LeftRimWidth = 0.0;
};

// The input from the file's solved parts; false (with its reason) when the file was not
// solved or its front corners did not close.
bool AckermannInputOf(const TSuspensionGeometryRecord& record, tAckermannCase& input, std::string& reason);

struct tAckermannWheel {
  tAckermannWheelInput In;
  t3Dpoint Ks, Kg;          // the kingpin axis at S's height and at the contact's
  bool HubDefined = false;  // the hub axis has a plan length
  double Delta = -99.0;     // steering angle, degrees
  double Sigma = -99.0;     // the same in radians as the further reports take it
  double Alpha = -99.0;     // the adjusted angle: less the static toe
  double Tangent = 0.0;     // tan(Alpha); 0 without a hub axis
  t3Dpoint M, NS, NSIntersect;
  // The enhanced Jeantaud construction.
  double a = 0.0, b = 0.0;
  t3Dpoint J;
  double Xc = -99.0;
  bool JeantaudValid = false;
  t3Dpoint P1, P2, P3;
  double Yc = 0.0;
  double EstimatedAckermann = -99.0;
  t3Dpoint JeantaudPoint() const { return {Xc, 0.0, In.S.Z, 0}; }
};

struct tAckermannAnalysis {
  tAckermannCase Case;
  tAckermannWheel Right, Left;
  bool SAhead = false;
  bool TurnCentreValid = false;
  t3Dpoint TurnCentre;               // X and Y; -99 when the axle lines do not cross
  double TurnCentrePercent = -99.0;  // Ackermann based on the turn centre
  double Track = 0.0, AckermannTrack = 0.0, PercentLess = -99.0;
  bool RightBased = true;
  bool RadiusFinite = false;  // |R| below a million (and not straight ahead)
  double Radius = -99.0;
  bool HaveClassic = false;  // a classic angle was formed
  double ClassicAngle = -99.0, ClassicNetSteer = -99.0;
  double NetSteerPercent = -99.0;
  std::vector<std::string> Report;
};

// The analysis and its report; drawMode 2 or more adds the construction details.
tAckermannAnalysis PerformAckermann(const tAckermannCase& input, int drawMode);

// The steering-link analysis of one arm (the derivatives of the arm's angle with a
// lateral move of S, per unit length): -99 throughout for an arm along Y or S on the axis.
struct tSteeringArmLink {
  double dy = 0.0, dx = 0.0, Tangent = 0.0, Length = 0.0, D1 = -99.0, D2 = -99.0;
};
tSteeringArmLink SteeringArmLinkOf(const tAckermannWheel& side);
// The three texts of the NetSteer report.
std::vector<std::string> NetSteerReport(const tAckermannAnalysis& result);
// The five texts of the Calculus report: the turn centre from the angles as tangents.
std::vector<std::string> CalculusReport(const tAckermannAnalysis& result);

// The design panel: the left toe and the net steer that put the turn centre at X on the
// right wheel's axle line; false when the right wheel is within 0.001 rad of straight.
struct tAckermannDesign {
  double LeftToe = 0.0, NetSteer = 0.0;
};
bool DesignTurnCentre(const tAckermannAnalysis& result, double X, tAckermannDesign& design);
