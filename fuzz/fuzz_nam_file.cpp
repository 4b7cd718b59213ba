// Channel-name files of any content: the reader never gives a channel a name longer
// than a name may be, a file it cannot read changes no channel, and what the writer
// makes of an accepted file reads back to the same lines. (The first write may settle a
// version-1 name that holds bars; from then on nothing may change.)

#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/file_path.h"
#include "dataanalysis/replacement_name.h"
#include "fuzz/fuzz_reader_support.h"

namespace {

tReplacementName Channels() {
  tReplacementName names;
  names.Init(5);
  const char* channels[] = {"SPEED", "RPM", "LF", "Distance", ""};
  for (int i = 1; i <= 5; ++i) names.SetName(i, channels[i - 1], std::string(channels[i - 1]) + "_out", 1.0, 0.0);
  return names;
}

// Writes the names' lines to the file and reads them into fresh channels.
std::vector<std::string> WriteAndRead(const tReplacementName& names, const std::string& file, tReplacementName& again) {
  const std::vector<std::string> lines = ReplacementNameFileLines(names);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\r\n";
  }
  again = Channels();
  if (!again.ReadFileName(file)) std::abort();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = WriteFuzzInput(data, size, "input.nam");
  tReplacementName names = Channels();
  const std::vector<std::string> before = ReplacementNameFileLines(names);
  if (!names.ReadFileName(input)) {
    if (ReplacementNameFileLines(names) != before) std::abort();
    return 0;
  }
  for (int i = 1; i <= names.Count(); ++i)
    if (names.Entry(i).OutName.size() > static_cast<std::size_t>(kReplacementNameLength)) std::abort();
  const std::string output = input.substr(0, FileNameStart(input)) + "output.nam";
  tReplacementName second, third;
  WriteAndRead(names, output, second);
  const std::vector<std::string> written = WriteAndRead(second, output, third);
  if (ReplacementNameFileLines(third) != written) std::abort();
  return 0;
}
