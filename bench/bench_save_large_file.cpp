// Saving over a 256 MiB file with its backup, beside copying that file with cp on the
// same disk: the overwrite question, the backup of the old file and the new contents
// written through the replacement, a megabyte at a time as the data-file writer hands
// its pages over. The counter peak_MB is the growth of the process's peak resident size
// during one save (the new contents are made as they are written, never held whole).
// The files go to ZARIRIZ_BENCH_FOLDER, else the system's temporary folder.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/file_names.h"
#include "core/text_file.h"
#include "platform/messages.h"
#include "tests/support/peak_memory.h"

namespace {

constexpr std::size_t kFileBytes = std::size_t{256} << 20;
constexpr std::size_t kChunk = std::size_t{1} << 20;

class YesHandler : public platform::MessageHandler {
public:
  void Show(platform::MessageKind, const std::string&) override {}
  platform::Answer Ask(const std::string&, platform::Buttons, platform::Answer) override {
    return platform::Answer::Yes;
  }
};

std::filesystem::path BenchFolder() {
  const char* chosen = std::getenv("ZARIRIZ_BENCH_FOLDER");
  std::filesystem::path folder = chosen ? chosen : std::filesystem::temp_directory_path();
  folder /= "zaririz-bench-save-" + std::to_string(::getpid());
  std::filesystem::create_directories(folder);
  return folder;
}

// Writes the file through the program's own file steps: created beside, put in place at Close.
bool WriteWhole(const std::string& name, char fill) {
  tTextFile file;
  if (file.Assign(name) != 0 || file.Rewrite() != 0) return false;
  const std::vector<char> chunk(kChunk, fill);
  std::size_t done = 0;
  for (std::size_t written = 0; written < kFileBytes; written += kChunk)
    if (file.BlockWrite(chunk.data(), chunk.size(), done) != 0) return false;
  return file.Close() == 0;
}

void BM_SaveOverLargeFileWithBackup(benchmark::State& state) {
  platform::InstallMessageHandler(std::make_unique<YesHandler>());
  const std::filesystem::path folder = BenchFolder();
  const std::string name = (folder / "run.VMD").string();
  WriteWhole(name, 'a');
  long peak = 0;
  char fill = 'b';
  for (auto _ : state) {
    bool saved = false;
    peak = std::max(peak, testing_support::PeakKilobytesOf([&] { saved = PrepareFileForSave(name) && WriteWhole(name, fill); }));
    if (!saved) state.SkipWithError("the save failed");
    fill = fill == 'b' ? 'c' : 'b';
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveOverLargeFileWithBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// What the save is measured against: cp copying the same file on the same disk; with
// `sync` also the copy's contents reach the disk, as a save's do before it is put in place.
void CopyLargeFile(benchmark::State& state, bool toDisk) {
  const std::filesystem::path folder = BenchFolder();
  const std::string name = (folder / "run.VMD").string(), copy = (folder / "copy.VMD").string();
  WriteWhole(name, 'a');
  const std::string command = "cp '" + name + "' '" + copy + "'" + (toDisk ? " && sync '" + copy + "'" : "");
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
  std::filesystem::remove_all(folder);
}
void BM_CopyLargeFileWithCp(benchmark::State& state) { CopyLargeFile(state, false); }
void BM_CopyLargeFileWithCpAndSync(benchmark::State& state) { CopyLargeFile(state, true); }
BENCHMARK(BM_CopyLargeFileWithCp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CopyLargeFileWithCpAndSync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
