// Files of any content listed by the file previews, as every kind of both preview dialogs
// lists them: alone (the description, the fixture side and the notes are taken or
// skipped, never read past) and in the listing of their folder.

#include <filesystem>

#include "fuzz/fuzz_reader_support.h"
#include "mainwindow/files/file_preview.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool made = std::filesystem::create_directories(FuzzWorkFile("preview"));
  (void)made;
  for (tPreviewDialog dialog : {tPreviewDialog::Geometry, tPreviewDialog::Vemo}) {
    for (const std::string& kind : PreviewKinds(dialog)) {
      // The input under the kind's own extension, alone in its folder.
      const std::string input = WriteFuzzInput(data, size, "preview/input." + kind);
      const std::string folder = std::filesystem::path(input).parent_path().string();
      for (bool notes : {true, false}) ReadPreviewFileHead({dialog, folder, kind, "*", notes}, input);
      int count = 0;
      ListPreviewFiles({dialog, folder, kind, "*", true}, count);
      if (count != 1) std::abort();
      std::filesystem::remove(input);
    }
  }
  return 0;
}
