#pragma once
// The binary data file of data arrays: a sequence of 1,024-byte records, each read
// and written either as 256 signed 32-bit integers or as 128 IEEE 64-bit reals, all
// little-endian whatever the machine. Text is one character code an integer entry.
// Writing is tRealDataArray::SaveVemofile; ReadVemofile (core/data_file_reader.h)
// reads a file into a new array, and the comparison of a file with an array
// (tZepRealDataArray::CompareFile) also reads from bytes in memory through
// CompareDataRecords.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/io_result_handler.h"

inline constexpr std::size_t kDataRecordBytes = 1024;
inline constexpr int kDataRecordIntegers = 256;
inline constexpr int kDataRecordReals = 128;
// The version the writer stores, and the layout version the comparison reads.
inline constexpr std::int32_t kDataFileVersion = 4;
inline constexpr std::int32_t kDataCompareVersion = 2;

// One record with its little-endian entries.
class tDataRecord {
public:
  void Clear() { bytes_.fill(0); }
  void SetInteger(int entry, std::int32_t value);
  std::int32_t Integer(int entry) const;
  void SetReal(int entry, double value);
  double Real(int entry) const;
  std::uint8_t* Bytes() { return bytes_.data(); }
  const std::uint8_t* Bytes() const { return bytes_.data(); }

private:
  std::array<std::uint8_t, kDataRecordBytes> bytes_{};
};

// Reals to and from little-endian bytes, 8 bytes each.
void EncodeReals(std::span<const double> values, std::uint8_t* bytes);
void DecodeReals(const std::uint8_t* bytes, std::span<double> values);

// How a page lies in the file: nRecords whole records of its first reals, then one
// record with the next nExtra reals (nExtra may be negative: none) padded with -999.0.
struct tDataPageLayout {
  int nRecords = 0;
  int nExtra = 0;
  int storedReals = 0;  // the reals of the page's whole points: elements x PointsPerPage
};
tDataPageLayout DataPageLayout(const tRealDataArray& array);
inline constexpr double kDataPagePadding = -999.0;

// Pages the file holds: the allocated pages from page 0 up.
std::int32_t DataFilePages(const tRealDataArray& array);
// The name the file stores for an element ("none" without plot information).
std::string DataFileVariableName(const tRealDataArray& array, std::int32_t element);
inline constexpr int kNamesPerRecord = 32;
inline constexpr int kNameLetters = 8;

// Where the comparison reads its records from.
class tDataRecordSource {
public:
  virtual ~tDataRecordSource() = default;
  // Reads up to `records` whole records; `read` tells how many arrived. Returns a
  // file-step result code (0 also at the end of the data).
  virtual int ReadRecords(std::uint8_t* destination, std::size_t records, std::size_t& read) = 0;
};

// Records from bytes in memory; a partial record at the end does not count.
class tDataRecordBytes : public tDataRecordSource {
public:
  explicit tDataRecordBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  int ReadRecords(std::uint8_t* destination, std::size_t records, std::size_t& read) override;

private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// The comparison after the file is open: reads the records from the source, checks
// every read with the handler, compares them with the array and lists in memo. A
// read that fails (the data ends early) stops the reading. Returns the number of
// disagreements. The array is only read.
int CompareDataRecords(const tZepRealDataArray& array, tDataRecordSource& source, tIOresultHandler& io,
                       std::vector<std::string>& memo);
