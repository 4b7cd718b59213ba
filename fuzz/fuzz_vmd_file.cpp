// Data files of any content opened in the analysis window: a refused file leaves the
// array as it was; an accepted one holds every point it claims, keeps the statistics its
// points give, whatever its statistics records said, and what the writer makes of it
// reads back to the same bytes.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/data_file_reader.h"
#include "fuzz/fuzz_data_statistics.h"
#include "fuzz/fuzz_reader_support.h"

namespace {

std::vector<std::uint8_t> Written(const tZepRealDataArray& array, const std::string& path) {
  std::vector<std::string> memo;
  array.SaveVemofile(path, memo);
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietMessages().answerYes = false;
  tZepRealDataArray array;
  std::string reason;
  if (!ReadDataFileBytes({data, size}, array, reason)) {
    if (reason.empty() || array.GetNumberPoints() != -1 || array.pDataArray) std::abort();
    return 0;
  }
  std::vector<double> vector(static_cast<std::size_t>(array.GetVectorLength() + 1));
  if (array.GetFirstPoint() >= 0)
    for (std::int32_t p = array.GetFirstPoint(); p <= array.GetNumberPoints(); ++p)
      if (!array.GetVector(p, vector)) std::abort();
  fuzz_data::CheckStatisticsAgainstPoints(array);
  const std::string path = FuzzWorkFile("output.VMD");
  const std::vector<std::uint8_t> first = Written(array, path);
  tZepRealDataArray again;
  if (!ReadDataFileBytes(first, again, reason)) std::abort();
  if (Written(again, path) != first) std::abort();
  array.Done2();
  again.Done2();
  return 0;
}
