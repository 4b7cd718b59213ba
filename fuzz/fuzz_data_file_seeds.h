#pragma once
// The seed corpus of the data-file fuzz target (fuzz/corpus/fuzz_data_file/): the
// writer's own file of the fuzz array, whole, cut inside its pages, with absurd counts in
// its first record, and empty. tools/write_fuzz_corpus writes them; the data-file tests
// check that the stored seeds are still what the writer makes.

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/data_file.h"
#include "fuzz/fuzz_data_file_array.h"

// The seeds by file name. scratchFile is where the writer puts the array's file, which
// is read back and left there for the caller to remove.
inline std::map<std::string, std::string> DataFileSeeds(const std::string& scratchFile) {
  std::vector<std::string> memo;
  MakeFuzzDataFileArray().SaveVemofile(scratchFile, memo);
  std::ifstream in(scratchFile, std::ios::binary);
  const std::string full{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (full.size() < 5 * kDataRecordBytes) return {{"full.bin", full}};
  tDataRecord header;
  std::memcpy(header.Bytes(), full.data(), kDataRecordBytes);
  header.SetInteger(4, -7);
  header.SetInteger(17, INT32_MAX);
  const std::string absurd = std::string(reinterpret_cast<const char*>(header.Bytes()), kDataRecordBytes) +
                             full.substr(kDataRecordBytes, 4 * kDataRecordBytes);
  return {{"full.bin", full},
          {"cut.bin", full.substr(0, 9 * kDataRecordBytes + 100)},
          {"absurd-counts.bin", absurd},
          {"empty.bin", ""}};
}
