// The comparison of a binary data file with a data array, on hostile bytes: whatever
// the file holds (cut short, absurd counts, random records) it reports and returns,
// reading no more than the array's own sizes allow.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data_file.h"
#include "fuzz/fuzz_data_file_array.h"
#include "fuzz/fuzz_reader_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietMessages().answerYes = false;
  static const tZepRealDataArray array = MakeFuzzDataFileArray();
  tDataRecordBytes source({data, size});
  tIOresultHandler io;
  io.Init("fuzz input");
  std::vector<std::string> memo;
  CompareDataRecords(array, source, io, memo);
  io.Done();
  return 0;
}
