// The settings' string of the control dialog's further choices, of any content, as a
// hand-edited or damaged settings file may hold it: decoding must never fail, and
// whatever it makes of the text must encode, decode and encode again to the same string.

#include <cstdlib>
#include <string>

#include "fuzz/fuzz_reader_support.h"
#include "mainwindow/controls/control_dialog_more.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietMessages();
  DisplayOptions.Reset();
  const std::string text(reinterpret_cast<const char*>(data), size);
  tDisplayOptionSet set{DisplayOptions.GeoDisplayOptions, CurrentForceDisplay()};
  tIterationSettings sweeps;
  std::optional<platform::Font> font;
  tOptionStringReport report;
  DecodeMoreOptions(text, {set, sweeps, font}, report);
  report.Text();

  const std::string encoded = EncodeMoreOptions({set, sweeps, font});
  tDisplayOptionSet again;
  tIterationSettings sweepsAgain;
  std::optional<platform::Font> fontAgain;
  tOptionStringReport clean;
  DecodeMoreOptions(encoded, {again, sweepsAgain, fontAgain}, clean);
  if (!clean.Empty() || EncodeMoreOptions({again, sweepsAgain, fontAgain}) != encoded) std::abort();
  return 0;
}
