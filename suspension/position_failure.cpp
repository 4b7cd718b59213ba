#include "suspension/position_failure.h"

#include <cmath>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "geometry/geometry_record.h"

namespace {

constexpr const char* kSideWords[2] = {"Right", "Left"};

std::string Value3(double value) { return TrimLeadingBlanks(FixedPointText(value, 10, 3)); }

}  // namespace

std::string PositionWhere(const TSuspensionGeometryRecord& g) {
  const struct {
    const char* name;
    double value;
  } inputs[] = {{"ride", g.Current_Ride}, {"roll", g.Current_Roll}, {"pitch", g.Current_Pitch}, {"steer", g.Steer_Posit}};
  std::string where;
  for (const auto& input : inputs) {
    // What the position shows as zero (three decimals) is not named.
    if (std::isfinite(input.value) && std::fabs(input.value) < 0.0005) continue;
    where += (where.empty() ? "at " : ", ") + std::string(input.name) + " " + Value3(input.value);
  }
  return where.empty() ? "at the design position" : where;
}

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
  if (failure.Other) {
    if (!sentence.empty()) sentence += " ";
    sentence += failure.Other;
    if (!failure.Where.empty()) sentence += " " + failure.Where;
    sentence += ".";
  }
  return sentence;
}
