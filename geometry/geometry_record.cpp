/*
 * Builds the results store and copies wheel and side values between the record and plain tables.
 */
#include "geometry/geometry_record.h"

#include "core/data_array.h"

namespace {

// The results store of a file: pages of 8,000 reals, 21 pages.
constexpr int kResultsPageSize = 8000;
// Links count from 0, so 20 gives the 21 pages, 168,000 reals in all.
constexpr int kResultsMaximumLink = 20;

}  // namespace

// nResultsVector must be set first. The pointer is replaced, so copies of the record that share
// the old store keep it.
void MakeResultsStore(TSuspensionGeometryRecord& record) {
  auto results = std::make_shared<tZepRealDataArray>();
  results->InitVector(record.nResultsVector, kResultsPageSize, kResultsMaximumLink, true);
  record.tResults = std::move(results);
  // Variables run from 0 to nResultsVector, so 79 needs 80 places.
  record.Results_Vector.assign(static_cast<std::size_t>(record.nResultsVector) + 1, -99.0);
}

std::array<double, 26> GetSideValueBlock(const TSuspensionGeometryRecord& record) {
  std::array<double, 26> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = record.*kSideValueBlock[i];
  return values;
}

void CopyWheelValuesToFixture(TSuspensionGeometryRecord& record) { CopyWheelValuesToFixture(record, record.FIX_Extra); }

// Writes only these four cells; the rest of the caller's table stays as it was.
void CopyWheelValuesToFixture(const TSuspensionGeometryRecord& record, OneBasedTable<double, 4, 6>& fixture) {
  auto& right = fixture[kFixtureRowRight];
  auto& left = fixture[kFixtureRowLeft];
  right[kFixtureColumnOffset] = record.Wheel_Offset_Loaded;
  right[kFixtureColumnSpacer] = record.Wheel_Spacer_Loaded;
  left[kFixtureColumnOffset] = record.Wheel_Offset_Unload;
  left[kFixtureColumnSpacer] = record.Wheel_Spacer_Unload;
}

// Walks the same member list as GetSideValueBlock, so a block taken there goes back to the same
// members.
void SetSideValueBlock(TSuspensionGeometryRecord& record, const std::array<double, 26>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) record.*kSideValueBlock[i] = values[i];
}
