#pragma once
// The link-forces dialog without its window: for a double A-arm car, a load at the tire
// shared between the wheels is balanced in the rear view of each wheel against its two
// A-arms and a jacking force at the contact patch; the answer is checked against what the
// instant centres predict, against the solved model's chassis totals and against the
// springs, and drawn. The right wheel is also balanced in three dimensions, about the
// contact patch and about the upper ball joint. Everything works on the dialog's copy of
// the record: nothing here reaches the open file.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// The loads the user types (their defaults are those of a new dialog).
struct tLinkForceInputs {
  double X = 0.0, Y = 1000.0, Z = 0.0, Axle = 0.0, Torque = 0.0;
  int RightPercent = 50;
};

// One wheel's rear-view balance and what its instant centre predicts (-99: not defined).
struct tLinkSide {
  // The instant-centre part's points 2, 5, 6, 7, 8 and 9.
  t3Dpoint LowerJoint, UpperJoint, UpperAxis, LowerAxis, Centre, Contact;
  double Share = 0.0;  // the side's lateral share force
  double Under = -99.0, GeoJacking = -99.0, GeoMoment = -99.0;
  double Lower = 0.0, Upper = 0.0, Jacking = 0.0, SumTorque = 0.0;
};

// The spring check of one side.
struct tSpringSide {
  t3Dpoint U, V;
  double Displacement = 0.0, Rate = 0.0, Force = 0.0, Vertical = 0.0, Torque = 0.0;
};

class tLinkForces {
public:
  TSuspensionGeometryRecord Record;  // the dialog's copy
  tLinkForceInputs Input;
  bool DoubleAarm = false, AdjustX = false, Debug = false, DrawSprings = false;
  std::array<tLinkSide, 2> Sides;  // right, left
  t3Dpoint G, RC;
  double TotalJacking = 0.0, TotalTorque = 0.0;  // of the latest Verify
  std::array<tSpringSide, 2> Springs;
  double SpringVertical = 0.0, SpringTorque = 0.0, NetVertical = 0.0, NetTorque = 0.0;
  // The last three-dimensional balance: its six forces and the column sums of its result
  // lines (what the listing's "Totals" or "Sums" line shows).
  std::array<double, 6> Forces{}, Totals{};

  // Label texts by control name, and whether a check label disagrees (shown red).
  std::map<std::string, std::string> Labels;
  std::map<std::string, bool> Red;
  std::vector<std::string> Memo;

  // Opening: the inputs to their defaults, the X-axis question, and for a double A-arm
  // the whole computation (its listing appended to the memo); otherwise the message.
  void Activate();
  // The Compute button.
  void Compute();
  void Verify();
  void Spring();
  // The right wheel in three dimensions, about the contact patch and about the upper
  // ball joint.
  void ThreeDim();
  void Vantel();
  // The rear view; blank for a suspension that is not a double A-arm.
  void Draw(platform::Canvas& canvas) const;

  // The per-side values and both balances (Compute without clearing the memo).
  void ComputeAll();

private:
  bool ReadSides();
  void Balance(int side);
};

// The unit vector and moment of a link from P to Q about C, as the force dialogs take them:
// the program's "SAE units" force option reverses X and Z of the points first.
struct tLinkVector {
  double ux = 0, uy = 0, uz = 0, mz = 0, mx = 0, my = 0;
};
tLinkVector LinkVector(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& C);

// A listing row: a name, the coefficients separated by one blank, " = " and the input.
std::string BalanceRow(const std::string& name, const std::vector<double>& coefficients, double input,
                       std::string (*text)(double));

// One wheel balanced in a plane ("Link2-D"): the lower and upper link forces and the
// jacking force that carry the three loads of `rows` (each: lower, upper and jacking
// coefficient, then the load), listed under their names. False, with the solver's words
// and "No solution", when the links cannot carry them.
bool SolvePlaneBalance(const double (&rows)[3][4], const char* const (&names)[3], std::vector<std::string>& memo,
                       double& lower, double& upper, double& jacking);

// The torque of a link force in a plane view: (da, db) the link's direction P1 - P2 in
// the plane, `length` its true length, (pa, pb) P1 from the centre of gravity; 0 for a
// link shorter than 0.001.
double PlaneTorque(double da, double db, double length, double pa, double pb, double force);
// Lists the two link torques about the centre of gravity and their sum, and gives the sum.
double ListTorques(std::vector<std::string>& memo, double lower, double upper);

// A label showing `shown`, red when `value` and `expected` do not agree within 0.001 or
// either is the -99 mark.
void CheckedLabel(std::map<std::string, std::string>& labels, std::map<std::string, bool>& red, const std::string& name,
                  double shown, double value, double expected);
