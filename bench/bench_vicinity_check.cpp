// Speed of the vicinity check over a folder of 500 geometry files, as Select Files and
// Process Points run it: listing the folder, reading each file's point section and
// writing the statistics. The files are written once into a temporary folder, each the
// size of a real geometry file (its other sections before and after the points), and
// removed at the end. Goal: the whole check within a second.
//
//   build/bench/bench_vicinity_check

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/formatting.h"
#include "mainwindow/tools/vicinity_check.h"

namespace {

constexpr int kFiles = 500;

// A geometry file of about 200 lines: the header and option lines, the point section of
// the double A-arm's points on both sides (moved a little from file to file), then the
// springs, jigs and notes that follow it.
std::string GeometryFile(int n) {
  std::string text = "VEMO_GEM_FILE_07 bench car " + std::to_string(n) + "\r\n";
  for (int line = 0; line < 40; ++line) text += "OPT" + std::to_string(line) + "     1.000     0.000     0.000\r\n";
  text += "VEMO_POINT1\r\n";
  const double shift = 0.01 * (n % 37);
  for (const int side : {0, 100})
    for (int point = 1; point <= 30; ++point)
      text += "  " + std::to_string(side + point) + RealToText10(point * 0.75 + shift) +
              RealToText10(10.0 + point * 0.5 - shift) + RealToText10(5.0 + point * 0.25) + "\r\n";
  text += "   -1     0.000     0.000     0.030\r\nVEMO_POINT2\r\n";
  for (int line = 0; line < 100; ++line) text += "     0.000     0.000     0.000 spring line\r\n";
  return text;
}

class BenchFolder {
public:
  BenchFolder() : path_(std::filesystem::temp_directory_path() / ("zaririz_vicinity_" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
    for (int n = 0; n < kFiles; ++n) std::ofstream(path_ / ("car" + std::to_string(n) + ".gem")) << GeometryFile(n);
  }
  ~BenchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  std::string Path() const { return path_.string(); }

private:
  std::filesystem::path path_;
};

void BM_VicinityCheckOverAFolder(benchmark::State& state) {
  const BenchFolder folder;
  std::size_t lines = 0;
  for (auto _ : state) {
    const std::vector<std::string> files = SelectVicinityFiles(folder.Path());
    const std::vector<std::string> listing = ProcessVicinityFiles(files);
    lines = listing.size();
    benchmark::DoNotOptimize(listing.data());
  }
  state.counters["files"] = kFiles;
  state.counters["listing_lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_VicinityCheckOverAFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
