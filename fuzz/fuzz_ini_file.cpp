// The settings file reader and writer on hostile files: nothing crashes, and a value
// written can be read back whatever junk surrounds it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/zaririz-fuzz-ini-" + std::to_string(getpid()) + ".INI";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const platform::IniFile ini(path);
  ini.ReadString("Constants", "Names", "");
  ini.ReadInteger("Constants", "TextMargin", 0);
  ini.ReadBool("History", "Filename1", false);
  if (ini.WriteString("Constants", "Names", "written value") &&
      ini.ReadString("Constants", "Names", "") != "written value")
    std::abort();
  std::remove(path.c_str());
  return 0;
}
