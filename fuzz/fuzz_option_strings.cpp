// Display-option strings of any content, as a hand-edited or damaged settings file may
// hold them: decoding must never fail, and whatever it makes of the text must encode,
// decode and encode again to the same strings.

#include <cstdlib>
#include <string>

#include "fuzz/fuzz_reader_support.h"
#include "geometry/display_option_strings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietMessages();
  DisplayOptions.Reset();
  const std::string text(reinterpret_cast<const char*>(data), size);
  SetDefaultOptionsByType(0, false);
  tDisplayOptionSet set{DisplayOptions.GeoDisplayOptions, CurrentForceDisplay()};
  tOptionStringReport report;
  DecodeGeoOptions(text, set, report);
  report.Text();
  // The same text as the second string of a pair, after the first.
  DecodeGeoOptions("|" + text, set, report);

  const std::string combo = EncodeGeoCombo(set), parms = EncodeGeoParms(set);
  tDisplayOptionSet again;
  tOptionStringReport clean;
  DecodeGeoOptions(combo, again, clean);
  DecodeGeoOptions(parms, again, clean);
  if (!clean.Empty() || EncodeGeoCombo(again) != combo || EncodeGeoParms(again) != parms) std::abort();
  return 0;
}
