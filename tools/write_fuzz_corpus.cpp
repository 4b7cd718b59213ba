// Writes the seeds of the data-file fuzz target, which the program's own writer makes,
// into the corpus folder of the source tree (or the folder given):
//
//   build/tools/write_fuzz_corpus [folder]
//
// Run it after a change of the data file's format; the data-file tests then find the
// new seeds in place.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "fuzz/fuzz_data_file_seeds.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::path(ZARIRIZ_FUZZ_CORPUS) / "fuzz_data_file";
  const fs::path scratch = fs::temp_directory_path() / ("write_fuzz_corpus-" + std::to_string(::getpid()) + ".dat");
  const auto seeds = DataFileSeeds(scratch.string());
  std::error_code ignored;
  fs::remove(scratch, ignored);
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
  return 0;
}
