// The memory a data file takes while it opens, beside what the open file keeps: a run of
// 10,000 points and the largest the data array holds (501 pages of 727 points of 22
// channels, a 64 MB file), each opened by ReadVemofile in a process of its own, so that
// no memory freed by an earlier open serves it. The counters give, in MB, the file's
// size, what the open run keeps (the growth of the resident size), the peak above where
// the process stood, and by how much the peak passes what is kept, in percent of the
// file's size: it must stay within 20. The time is the open's own.
//
//   build/bench/bench_data_file_open

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/logged_run.h"
#include "core/data_file_reader.h"
#include "platform/messages.h"

namespace {

long StatusKilobytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(status, line))
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  return 0;
}

// The large-file warning has nobody to read it here.
class tSilentMessages : public platform::MessageHandler {
public:
  void Show(platform::MessageKind, const std::string&) override {}
  platform::Answer Ask(const std::string&, platform::Buttons, platform::Answer safeAnswer) override {
    return safeAnswer;
  }
};

// What one open measured, in kilobytes and seconds.
struct tOpening {
  long kept = 0, peak = 0;
  double seconds = 0.0;
  bool read = false;
};

// Runs `work` in a child process and gives back what it wrote.
template <class Work>
tOpening InChild(Work&& work) {
  int ends[2];
  tOpening result;
  if (pipe(ends) != 0) return result;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const tOpening measured = work();
    [[maybe_unused]] const ssize_t written = write(ends[1], &measured, sizeof measured);
    _exit(0);
  }
  close(ends[1]);
  if (child > 0) {
    [[maybe_unused]] const ssize_t got = read(ends[0], &result, sizeof result);
    waitpid(child, nullptr, 0);
  }
  close(ends[0]);
  return result;
}

// The run written to a file of its own in the system's temporary folder, removed at the end.
class tRunFile {
public:
  explicit tRunFile(int points)
      : name_((std::filesystem::temp_directory_path() /
               ("zaririz_bench_open_" + std::to_string(getpid()) + "_" + std::to_string(points) + ".VMD"))
                  .string()) {
    // Made in a child too, so that the pages it fills are no memory of this process.
    InChild([&] {
      platform::InstallMessageHandler(std::make_unique<tSilentMessages>());
      tZepRealDataArray run;
      bench_support::FillLoggedRun(run, 0.0, points);
      std::vector<std::string> memo;
      run.SaveVemofile(name_, memo);
      return tOpening{};
    });
  }
  ~tRunFile() {
    std::error_code ignored;
    std::filesystem::remove(name_, ignored);
  }
  const std::string& Name() const { return name_; }

private:
  std::string name_;
};

void OpenDataFile(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  const tRunFile file(points);
  std::error_code error;
  const double fileKilobytes = static_cast<double>(std::filesystem::file_size(file.Name(), error)) / 1024.0;
  tOpening last;
  for (auto _ : state) {
    last = InChild([&] {
      platform::InstallMessageHandler(std::make_unique<tSilentMessages>());
      std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts where the process stands
      const long before = StatusKilobytes("VmRSS");
      tZepRealDataArray run;
      const auto start = std::chrono::steady_clock::now();
      tOpening measured;
      measured.read = ReadVemofile(file.Name(), run);
      measured.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      measured.kept = StatusKilobytes("VmRSS") - before;
      measured.peak = StatusKilobytes("VmHWM") - before;
      return measured;
    });
    if (!last.read) {
      state.SkipWithError("the file was not opened");
      return;
    }
    state.SetIterationTime(last.seconds);
  }
  state.counters["points"] = points;
  state.counters["file MB"] = fileKilobytes / 1024.0;
  state.counters["kept MB"] = last.kept / 1024.0;
  state.counters["peak MB"] = last.peak / 1024.0;
  state.counters["over %"] = 100.0 * (last.peak - last.kept) / fileKilobytes;
}

}  // namespace

BENCHMARK(OpenDataFile)
    ->Arg(10000)
    ->Arg(bench_support::kLargestRunPoints)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
