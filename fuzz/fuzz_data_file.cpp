// The comparison of a binary data file with a data array, on hostile bytes: whatever
// the file holds (cut short, absurd counts, random records) it reports and returns,
// reading no more than the array's own sizes allow.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data_file.h"
#include "fuzz/fuzz_data_file_array.h"
#include "platform/messages.h"

namespace {

class SilentMessages : public platform::MessageHandler {
public:
  void Show(platform::MessageKind, const std::string&) override {}
  platform::Answer Ask(const std::string&, platform::Buttons, platform::Answer safeAnswer) override {
    return safeAnswer;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = [] {
    platform::InstallMessageHandler(std::make_unique<SilentMessages>());
    return true;
  }();
  static const tZepRealDataArray array = MakeFuzzDataFileArray();
  (void)silenced;
  tDataRecordBytes source({data, size});
  tIOresultHandler io;
  io.Init("fuzz input");
  std::vector<std::string> memo;
  CompareDataRecords(array, source, io, memo);
  io.Done();
  return 0;
}
