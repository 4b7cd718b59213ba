#pragma once
// The pitch-forces dialog without its window: a fore-aft force of 1000 at the tire
// contacts, half on each wheel, balanced in the side view of each wheel against its two
// A-arm lines and a jacking force; the answer is checked against the jacking force and
// pitch moment that the side-view instant centre predicts, and drawn as two side views.
// Everything works on the dialog's copy of the record.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// One wheel in the side view (-99: not defined).
struct tPitchSide {
  // The side-view swing-arm part's points 6 to 10 (10 the instant centre S) and the contact.
  t3Dpoint Lower1, Lower2, Upper1, Upper2, Centre, Contact;
  double Share = 500.0;
  double Under = -99.0, GeoJacking = -99.0, GeoMoment = -99.0;
  double Lower = 0.0, Upper = 0.0, Jacking = 0.0, SumTorque = 0.0;
  bool Solved = false;
};

class tPitchForces {
public:
  // The fixed loads: fore-aft, vertical, torque and the right wheel's percent.
  static constexpr double kForeAft = 1000.0, kVertical = 0.0, kTorque = 0.0, kRightPercent = 50.0;

  TSuspensionGeometryRecord Record;  // the dialog's copy
  bool DoubleAarm = false, Debug = false;
  t3Dpoint G;
  std::array<tPitchSide, 2> Sides;  // right, left
  std::map<std::string, std::string> Labels;
  std::map<std::string, bool> Red;
  std::vector<std::string> Memo;

  // Opening: the fixed loads, the geometric values of both sides and the right balance
  // (appended to the memo); nothing for a suspension that is not a double A-arm.
  void Activate();
  // The Right and Left buttons: the memo cleared and that side balanced.
  void Solve(int side);
  // Both side views; blank for a suspension that is not a double A-arm.
  void Draw(platform::Canvas& canvas) const;

private:
  bool ReadSides();
  void Balance(int side);
};
