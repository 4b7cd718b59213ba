#include "geometry/geometry_record.h"

std::array<double, 26> GetSideValueBlock(const TSuspensionGeometryRecord& record) {
  std::array<double, 26> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = record.*kSideValueBlock[i];
  return values;
}

void SetSideValueBlock(TSuspensionGeometryRecord& record, const std::array<double, 26>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) record.*kSideValueBlock[i] = values[i];
}
