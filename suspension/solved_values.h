#pragma once
// The one door through which an analysis or a jig tool reads what the solver found at a
// file's last solved position. Every value comes with whether it exists there:
//   - a corner that did not close has no solved points, parts, centres or measures (its
//     parts stand on the solvers' last trials); a value of the whole car (the roll
//     centre, a T-bar) needs both corners;
//   - a centre whose lines do not meet (parallel arms: a centre at infinity) is missing,
//     not a point;
//   - a member's measure is its displacement from its design length, whatever the
//     display option shows in the member's display value.
// What does not exist is an empty optional (or a null part): its number cannot be read
// by mistake, and a dialog shows N/A for it. The door only reads; the raw arrays (the
// current and special points, the results vector, the values store) stay the solver's,
// the stored results' and the file's.
//
//   const tSolvedPosition solved(record);
//   if (const auto corner = solved.Corner(right)) {
//     const t3Dpoint B = corner->Point(2);                  // the side's point B
//     if (const auto ic = corner->FrontViewCentre()) ...    // found, at (0, Y, Z)
//   } else {
//     say(solved.NotClosedLine(right));                     // once, then N/A
//   }

#include <optional>
#include <string>
#include <string_view>

#include "core/point3d.h"
#include "geometry/geometry_record.h"

struct TSuspensionGeometryRecord;
struct t3Dpart;
struct tKinematicModel;

// The parts a corner carries, by their role.
enum class tCornerPart {
  Chassis,
  Upright,
  Lower,
  Upper,
  SteeringRack,
  Steer,
  RearAxle,
  SolidUpright,
  Spring,
  Shock,
  Poten,
  Halfshaft,
  AntiRoll,
  BarShadow,
  Pivot,
  Third,
  Kingpin,          // the kingpin figure
  InstantCentre,    // the front-view instant-centre figure
  TangentCentre,    // the tangent-centre figure
  SwingArm,         // the side-view swing-arm figure
};

// Parts of the whole car, placed from both corners.
enum class tCarPart { Tbar, ThirdT, Cross, Monoshock, Draglink, Panhard, Watts, RollCentre, Ackermann };

// The two-point members measured at every position.
enum class tMember { Spring, Shock, Poten, Halfshaft };

// A member at the solved position: how far it moved from its design length (positive
// longer) and its travel per unit of wheel travel (0 outside a rate pass).
struct tMemberMeasure {
  double Displacement = 0.0;
  double Ratio = 0.0;
};

// The two values of a values-store entry.
struct tStoredValue {
  double First = 0.0, Second = 0.0;
};

// A corner that closed at the solved position: every point and part it has exists.
class tSolvedCorner {
public:

  bool Right() const { return right_; }
  // The corner's solved point given by its right-side number (0 to 99): the left corner
  // reads its twin n + 100.
  t3Dpoint Point(int n) const;
  // The part of that role, as the solver placed it; null when the car has none.
  const t3Dpart* Part(tCornerPart part) const;
  // Local point n of the part at its solved place; nothing when the car has no such part
  // or point.
  std::optional<t3Dpoint> PartPoint(tCornerPart part, int n) const;
  // The tire contact point.
  t3Dpoint Contact() const;

  // The front-view instant centre (X 0, Y, Z) and the side-view centre (X, Y 0, Z);
  // nothing when the arms' lines do not meet.
  std::optional<t3Dpoint> FrontViewCentre() const;
  std::optional<t3Dpoint> SideViewCentre() const;
  // The pitch-centre height the side-view centre gives; nothing without that centre.
  std::optional<double> PitchCentreHeight() const;

  // The corner's values-store entry of the label (this side's one); nothing when the
  // store has none or marks it not computed.
  std::optional<tStoredValue> Value(std::string_view label) const;
  // A result of the corner's results vector by index; nothing when it is the mark.
  std::optional<double> Result(int index) const;
  // The member's displacement and ratio; nothing when the car has no such member or it
  // was not placed.
  std::optional<tMemberMeasure> Member(tMember member) const;
  // The shares of the side's tire load the solver computed (spring, bar, third spring);
  // nothing where it computed no tire load (absolute member lengths shown, no springs).
  std::optional<tWheelLoadParts> WheelLoads() const;

private:
  friend class tSolvedPosition;  // the only way to a corner is through its check
  tSolvedCorner(const TSuspensionGeometryRecord& record, bool right) : g_(&record), right_(right) {}

  const TSuspensionGeometryRecord* g_;
  bool right_;
};

class tSolvedPosition {
public:
  explicit tSolvedPosition(const TSuspensionGeometryRecord& record) : g_(record) {}

  // The file holds a solved model (it was computed at least once).
  bool Computed() const;
  // Whether the corner closed at the position; false without a computation.
  bool Closed(bool right) const;
  bool BothClosed() const { return Closed(true) && Closed(false); }
  // The corner when it closed.
  std::optional<tSolvedCorner> Corner(bool right) const;
  // What a dialog says once of a corner that did not close ("The left corner did not
  // close at steer 5.000: its values are N/A."); for a file not computed, that it must be
  // computed first.
  std::string NotClosedLine(bool right) const;

  // A solved point by its own number (0 to 199): a point the chassis carries exists once
  // the file is computed, any other when its corner (0 to 99 right, 100 to 199 left)
  // closed.
  std::optional<t3Dpoint> Point(int n) const;
  // The part of the whole car; null when the car has none or a corner did not close.
  const t3Dpart* Part(tCarPart part) const;
  // Local point n of the (right) chassis part: the body stands where the position put it
  // whether or not a corner closed. Nothing before a computation or without the point.
  std::optional<t3Dpoint> ChassisPoint(int n) const;

  // The roll centre (X 0, Y, Z): both corners closed and their lines met.
  std::optional<t3Dpoint> RollCentre() const;
  // The third spring's displacement and ratio (the one the values store lists first: a
  // U-bar's right one, else the T-bar's or cross rocker's); both corners closed.
  std::optional<tMemberMeasure> ThirdSpring() const;
  // An entry of the whole car's values store (the k-th of the label, 1 the first);
  // nothing when a corner did not close, the store has none or marks it not computed.
  std::optional<tStoredValue> Value(std::string_view label, int k = 1) const;
  // A result of the results vector by index; nothing when it is the mark.
  std::optional<double> Result(int index) const;

private:
  const TSuspensionGeometryRecord& g_;
};

// The model of a record, or null; the door's own reads go through it.
const tKinematicModel* SolvedModel(const TSuspensionGeometryRecord& record);
