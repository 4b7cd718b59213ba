// Little-endian entries of the data file's records, the same on every machine.

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/data_file.h"

namespace {

void PutLittleEndian(std::uint64_t value, int bytes, std::uint8_t* out) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Each byte is widened to 64 bits before its shift: as a plain int, a shift by 32 or more for the
// upper bytes of a real would be undefined.
std::uint64_t GetLittleEndian(const std::uint8_t* in, int bytes) {
  std::uint64_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  return value;
}

}  // namespace

// Entries count in units of their own type, so real entry 1 shares its bytes with integer entries
// 2 and 3. The index is not checked; the caller keeps it inside the record.
void tDataRecord::SetInteger(int entry, std::int32_t value) {
  PutLittleEndian(static_cast<std::uint32_t>(value), 4, bytes_.data() + 4 * entry);
}

std::int32_t tDataRecord::Integer(int entry) const {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLittleEndian(bytes_.data() + 4 * entry, 4)));
}

void tDataRecord::SetReal(int entry, double value) {
  PutLittleEndian(std::bit_cast<std::uint64_t>(value), 8, bytes_.data() + 8 * entry);
}

double tDataRecord::Real(int entry) const {
  return std::bit_cast<double>(GetLittleEndian(bytes_.data() + 8 * entry, 8));
}

void EncodeReals(std::span<const double> values, std::uint8_t* bytes) {
  if constexpr (std::endian::native == std::endian::little) {
    // Already the file's byte order; a page of less than a record has no whole record to copy.
    if (!values.empty()) std::memcpy(bytes, values.data(), values.size_bytes());
  } else {
    for (std::size_t i = 0; i < values.size(); ++i)
      PutLittleEndian(std::bit_cast<std::uint64_t>(values[i]), 8, bytes + 8 * i);
  }
}

void DecodeReals(const std::uint8_t* bytes, std::span<double> values) {
  if constexpr (std::endian::native == std::endian::little) {
    if (!values.empty()) std::memcpy(values.data(), bytes, values.size_bytes());
  } else {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::bit_cast<double>(GetLittleEndian(bytes + 8 * i, 8));
  }
}

// Hands out whole records only and returns 0 even when fewer are left; the caller sees the
// shortage in `read`. With two and a half records left and three asked for, `read` is 2 and the
// trailing half stays undelivered.
int tDataRecordBytes::ReadRecords(std::uint8_t* destination, std::size_t records, std::size_t& read) {
  read = std::min(records, (bytes_.size() - position_) / kDataRecordBytes);
  if (read > 0) std::memcpy(destination, bytes_.data() + position_, read * kDataRecordBytes);
  position_ += read * kDataRecordBytes;
  return 0;
}

// The division rounds down: a PageSize of 1000 gives 8000 / 1024 = 7 records, or 896 reals. Ten
// elements at 100 points store 1000 reals, so nExtra is 104. It can be zero or negative when the
// points do not fill the whole records.
tDataPageLayout DataPageLayout(const tRealDataArray& array) {
  tDataPageLayout layout;
  layout.nRecords = array.PageSize * 8 / static_cast<int>(kDataRecordBytes);
  layout.storedReals = (array.VectorLength + 1) * array.PointsPerPage;
  layout.nExtra = layout.storedReals - layout.nRecords * kDataRecordReals;
  return layout;
}

// Counts up to the first page that is not allocated, so pages behind a gap are not counted.
std::int32_t DataFilePages(const tRealDataArray& array) {
  std::int32_t pages = 0;
  while (array.pDataArray && pages < static_cast<std::int32_t>(array.pDataArray->size()) &&
         (*array.pDataArray)[static_cast<std::size_t>(pages)])
    ++pages;
  return pages;
}

std::string DataFileVariableName(const tRealDataArray& array, std::int32_t element) {
  if (!array.bZepPlotInfo || !array.pZepPlotInfo || element < 0 ||
      element >= static_cast<std::int32_t>(array.pZepPlotInfo->pVarName.size()))
    return "none";
  return array.pZepPlotInfo->pVarName[static_cast<std::size_t>(element)];
}
