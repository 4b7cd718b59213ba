/*
 * Cuts integers for reports and turns point identifiers into descriptions or single letters.
 */
#include "body/part_text.h"

#include "core/numeric_text.h"
#include "geometry/geo_point.h"
#include "geometry/point_names.h"

std::string IntegerCut5(std::int32_t n) { return CutText(std::to_string(n), 5); }

std::string PointDescriptionOf(std::int32_t id) {
  // The range test comes first, so GetPointDescription never sees an identifier outside 0 to
  // MaxPointNumber.
  return id >= 0 && id <= MaxPointNumber ? GetPointDescription(id) : std::string();
}

std::string PointLetter(std::int32_t id) {
  const std::string description = PointDescriptionOf(id);
  return description.empty() ? std::string() : description.substr(description.size() - 1);
}
