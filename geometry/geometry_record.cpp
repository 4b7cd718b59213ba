#include "geometry/geometry_record.h"

std::array<double, 26> GetSideValueBlock(const TSuspensionGeometryRecord& record) {
  std::array<double, 26> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = record.*kSideValueBlock[i];
  return values;
}

void CopyWheelValuesToFixture(TSuspensionGeometryRecord& record) {
  auto& right = record.FIX_Extra[kFixtureRowRight];
  auto& left = record.FIX_Extra[kFixtureRowLeft];
  right[kFixtureColumnOffset] = record.Wheel_Offset_Loaded;
  right[kFixtureColumnSpacer] = record.Wheel_Spacer_Loaded;
  left[kFixtureColumnOffset] = record.Wheel_Offset_Unload;
  left[kFixtureColumnSpacer] = record.Wheel_Spacer_Unload;
}

void SetSideValueBlock(TSuspensionGeometryRecord& record, const std::array<double, 26>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) record.*kSideValueBlock[i] = values[i];
}
