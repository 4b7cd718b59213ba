#pragma once
// Why the position just solved did not close, in the user's words: which member of
// which corner cannot reach, or what else could not be solved, and at which position.
// The solution of a position writes it; the run shows it as one plain sentence (the
// problem list stays behind it for whoever wants the details), and the picture names
// each corner that did not close.

#include <array>
#include <string>

struct TSuspensionGeometryRecord;

struct tPositionFailure {
  std::array<const char*, 2> CornerMember{};  // right, left: what cannot reach; null: it closed
  const char* Other = nullptr;                 // what else could not be solved ("The rear axle cannot reach")
  std::string Where;  // "at steer 5.000", "at the design position"; empty for a position that is not a number

  bool Failed() const { return CornerMember[0] || CornerMember[1] || Other; }
  void Clear() { CornerMember = {}, Other = nullptr, Where.clear(); }
};

// "at ride 2.000, steer 5.000": the position's ride, roll, pitch and steering that are
// not zero, each with three decimals; "at the design position" when all are.
std::string PositionWhere(const TSuspensionGeometryRecord& g);
// The same of a position given by its ride, roll, pitch and steer (a stored result vector's).
std::string PositionWhere(double ride, double roll, double pitch, double steer);
// One corner's line for the picture: "Left tie rod cannot reach at steer 5.000".
std::string CornerFailureLine(const tPositionFailure& failure, int side);
// The position's sentence: "Right tie rod and left tie rod cannot reach at steer 9.000.";
// empty when nothing failed.
std::string FailureSentence(const tPositionFailure& failure);

// Whether the corner closed at the record's last solved position (a record that was not
// computed has no corner open). A report or listing asks it before it reads the corner.
bool CornerClosed(const TSuspensionGeometryRecord& g, bool right);
// What a report says once of a corner that did not close: "The left corner did not close
// at steer 5.000: its values are N/A." ("The rear axle did not close ..." for a solid
// axle), at the record's last solved position or at the position given.
std::string NotClosedLine(const TSuspensionGeometryRecord& g, bool right);
std::string NotClosedLine(bool right, const std::string& where);
