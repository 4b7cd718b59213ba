// Combination strings of the older control dialog of any content, as a hand-edited or
// damaged settings file may hold them: decoding must never fail, and whatever it makes
// of the text must encode, decode and encode again to the same string without a report.

#include <cstdlib>
#include <string>

#include "fuzz/fuzz_reader_support.h"
#include "geometry/combination_string.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietMessages();
  const std::string text(reinterpret_cast<const char*>(data), size);
  tGeometryDialogOptions options;
  tOptionStringReport report;
  DecodeComboString(text, options, report);
  report.Text();

  const std::string encoded = EncodeComboString(options);
  tGeometryDialogOptions again;
  tOptionStringReport clean;
  DecodeComboString(encoded, again, clean);
  if (!clean.Empty() || EncodeComboString(again) != encoded) std::abort();
  return 0;
}
