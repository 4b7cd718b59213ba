// Writes the seeds of the fuzz targets that the program's own writers make (the data
// files, the logged runs, the analysis window's settings, the packages and the previews)
// into the corpus folders of the source tree, or under the folder given:
//
//   build/tools/write_fuzz_corpus [folder]
//
// Run it after a change of one of those formats; the reader tests then find the new
// seeds in place.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "fuzz/fuzz_corpus_writers.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(ZARIRIZ_FUZZ_CORPUS);
  const fs::path scratch = fs::temp_directory_path() / ("write_fuzz_corpus-" + std::to_string(::getpid()) + ".dat");
  for (const fuzz_corpus::tCorpusWriter& writer : fuzz_corpus::CorpusWriters()) {
    const auto seeds = writer.Seeds(scratch.string());
    std::error_code ignored;
    fs::remove(scratch, ignored);
    const fs::path folder = root / writer.Target;
    fs::create_directories(folder);
    for (const auto& [name, bytes] : seeds) {
      std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!out) {
        std::fprintf(stderr, "write_fuzz_corpus: %s could not be written\n", (folder / name).c_str());
        return 1;
      }
      std::printf("%s (%zu bytes)\n", (folder / name).c_str(), bytes.size());
    }
  }
  return 0;
}
