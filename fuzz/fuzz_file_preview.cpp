// Files of any content listed by the file previews: the description, the fixture side
// and the notes are taken or skipped, never read past.

#include "fuzz/fuzz_reader_support.h"
#include "mainwindow/files/file_preview.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = WriteFuzzInput(data, size, "input.fix");
  for (const char* kind : {"FIX", "GEM", "PTH", "MAP"}) {
    for (tPreviewDialog dialog : {tPreviewDialog::Geometry, tPreviewDialog::Vemo})
      ReadPreviewFileHead({dialog, "", kind, "*", true}, input);
  }
  return 0;
}
