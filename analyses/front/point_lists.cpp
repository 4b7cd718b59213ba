/*
 * Writes the point list texts and reads them back, so the number must stay first and be followed
 * by a blank for ReadPointPick to find it.
 */
#include "analyses/front/point_lists.h"

#include <charconv>

#include "geometry/geo_point.h"
#include "geometry/point_access.h"
#include "geometry/point_names.h"
#include "suspension/solved_values.h"

std::string PointListText(int n) {
  std::string text = std::to_string(n);
  if (n >= 1 && n <= 99) text += " Right";
  if (n >= 101 && n <= 199) text += " Left";
  return text + " " + GetPointDescription(n);
}

std::vector<tPointListEntry> UsedPointList(const TSuspensionGeometryRecord& record) {
  std::vector<tPointListEntry> list;
  for (int n = 0; n <= MaxPointNumber; ++n)
    if (PointUsedByType(record, n)) list.push_back({n, PointListText(n)});
  return list;
}

tPointPickResult ReadPointPick(std::string_view text) {
  // Without a blank the whole text is kept, so a bare "12" reads as 12.
  const std::string_view head = text.substr(0, text.find(' '));
  int n = 0;
  const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), n);
  // The end test refuses "12a", of which from_chars would accept the 12.
  if (head.empty() || error != std::errc() || end != head.data() + head.size()) return {};
  if (n < 0) return {tPointPick::NotANumber, n};
  if (n > MaxPointNumber) return {tPointPick::Beyond, n};
  return {tPointPick::Point, n};
}

std::optional<t3Dpoint> SolvedPlace(const TSuspensionGeometryRecord& record, int n) {
  const tSolvedPosition solved(record);
  // The highest number is read from CurrentPoints even in a computed file.
  if (solved.Computed() && n < MaxPointNumber) return solved.Point(n);
  const tGeoPoint& p = record.CurrentPoints.at(static_cast<std::size_t>(n));
  return t3Dpoint{p.X, p.Y, p.Z, 0};
}
