// Hostile texts through the foundation's readers of outside input: header lines, file
// names, form state strings from the settings file and typed mixed fractions. Nothing
// may crash, and a state string must be stable after one round trip.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/file_header.h"
#include "core/file_names.h"
#include "core/formatting.h"
#include "core/parameter_string.h"
#include "core/text_routines.h"
#include "platform/scripted_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::ScopedScriptedMessages script;
  script->answers = {platform::Answer::Yes, platform::Answer::No, platform::Answer::Yes};

  std::string header = text;
  bool mark = false;
  std::int32_t version = 0;
  CheckFileHeader("fuzz.gem", header, "GEM_FILE", mark, 1, version);

  ValidateFileName(text);
  BackupFileName(text);
  ShortenPathName(text, 20);
  ExtractFileStem(text, true);

  double value = 0;
  if (ParseMixedFraction(text, value)) InchFractionText(31, value);
  RealToText10(value);

  tParameterString state;
  state.Init(text);
  std::string once, twice;
  state.Done(once);
  state.Init(once);
  state.Done(twice);
  if (once != twice) std::abort();
  return 0;
}
