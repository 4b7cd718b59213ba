// Help files of any content: a topic is found, missing or the file refused as damaged,
// and a found topic's lines are the file's own.

#include <cstdlib>

#include "fuzz/fuzz_reader_support.h"
#include "mainwindow/shell/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = WriteFuzzInput(data, size, kHelpFileName);
  for (const char* topic : {"1801", "100", "Glossary", ""}) {
    const tHelpTopic found = ReadHelpTopic(input, topic);
    if (found.Status != tHelpStatus::Found && !found.Lines.empty()) std::abort();
    if (found.Status == tHelpStatus::FileMissing) std::abort();
    std::size_t shown = 0;
    for (const std::string& line : found.Lines) shown += line.size();
    if (shown > size) std::abort();
  }
  return 0;
}
