/*
 * Words the failure of a solved position for messages, the picture and reports. PositionWhere
 * turns the position's inputs into a place; the failure lines join a stored Where text to the
 * member that cannot reach. The NotClosedLine forms take that place from the record's model or
 * from the caller.
 */
#include "suspension/position_failure.h"

#include <cmath>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "suspension/solver_model.h"

namespace {

constexpr const char* kSideWords[2] = {"Right", "Left"};

std::string Value3(double value) { return TrimLeadingBlanks(FixedPointText(value, 10, 3)); }

}  // namespace

std::string PositionWhere(const TSuspensionGeometryRecord& g) {
  return PositionWhere(g.Current_Ride, g.Current_Roll, g.Current_Pitch, g.Steer_Posit);
}

std::string PositionWhere(double ride, double roll, double pitch, double steer) {
  const struct {
    const char* name;
    double value;
  } inputs[] = {{"ride", ride}, {"roll", roll}, {"pitch", pitch}, {"steer", steer}};
  std::string where;
  // Ride 2, roll 0.0004, pitch 0 and steer 5 give "at ride 2.000, steer 5.000". An input that is
  // not finite is not skipped, so it is named.
  for (const auto& input : inputs) {
    // What the position shows as zero (three decimals) is not named.
    if (std::isfinite(input.value) && std::fabs(input.value) < 0.0005) continue;
    where += (where.empty() ? "at " : ", ") + std::string(input.name) + " " + Value3(input.value);
  }
  return where.empty() ? "at the design position" : where;
}

// side must be 0 (right) or 1 (left), since it indexes both arrays. The line carries no full stop
// because FailureSentence adds its own.
std::string CornerFailureLine(const tPositionFailure& failure, int side) {
  const char* member = failure.CornerMember[static_cast<std::size_t>(side)];
  if (!member) return {};
  return std::string(kSideWords[side]) + " " + member + " cannot reach " + failure.Where;
}

std::string FailureSentence(const tPositionFailure& failure) {
  std::string sentence;
  const char* right = failure.CornerMember[0];
  const char* left = failure.CornerMember[1];
  if (right && left) {
    sentence = std::string("Right ") + right + " and left " + left + " cannot reach " + failure.Where + ".";
  } else if (right || left) {
    sentence = CornerFailureLine(failure, right ? 0 : 1) + ".";
  }
  // Other can stand alone or follow a corner sentence, so the blank depends on what is already
  // there.
  if (failure.Other) {
    if (!sentence.empty()) sentence += " ";
    sentence += failure.Other;
    if (!failure.Where.empty()) sentence += " " + failure.Where;
    sentence += ".";
  }
  return sentence;
}

// A record without a model counts as closed.
bool CornerClosed(const TSuspensionGeometryRecord& g, bool right) {
  return !g.Model || !g.Model->CornerOpen[right ? 0 : 1];
}

std::string NotClosedLine(bool right, const std::string& where) {
  return std::string(right ? "The right" : "The left") + " corner did not close" + (where.empty() ? "" : " " + where) +
         ": its values are N/A.";
}

// For a solid axle the side makes no difference to the line; without a model the position is left
// out.
std::string NotClosedLine(const TSuspensionGeometryRecord& g, bool right) {
  const std::string where = g.Model ? g.Model->Failure.Where : std::string();
  // Both ends of a solid axle close together, or neither does.
  if (g.RearAxle_Type)
    return "The rear axle did not close" + (where.empty() ? "" : " " + where) + ": its values are N/A.";
  return NotClosedLine(right, where);
}
