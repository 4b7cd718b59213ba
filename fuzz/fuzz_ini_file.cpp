// The settings file reader and writer on hostile files: nothing crashes, and a value
// written can be read back whatever junk surrounds it.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_reader_support.h"
#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzInput(data, size, "input.INI");
  const platform::IniFile ini(path);
  ini.ReadString("Constants", "Names", "");
  ini.ReadInteger("Constants", "TextMargin", 0);
  ini.ReadBool("History", "Filename1", false);
  if (ini.WriteString("Constants", "Names", "written value") &&
      ini.ReadString("Constants", "Names", "") != "written value")
    std::abort();
  return 0;
}
