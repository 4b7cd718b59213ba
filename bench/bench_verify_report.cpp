// The verification report of every sample geometry the program ships, one after another,
// each car solved once beforehand away from static in ride, roll and steer. One iteration
// is the reports of all the cars; the target is 100 ms in all.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "suspension/unit_computation.h"
#include "tables/verify_computations.h"

namespace {

// Throws if the folder cannot be opened, as the iterator is given no error code.
std::vector<std::string> SampleGeometries() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(ZARIRIZ_SAMPLES_SOURCE)) {
    std::string extension = entry.path().extension().string();
    // Lower-casing lets "CAR.GEM" match as well as "car.gem". The lambda takes unsigned char
    // because tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".gem") files.push_back(entry.path().string());
  }
  // Directory order is unspecified; sorting gives the same order of cars on every run.
  std::sort(files.begin(), files.end());
  return files;
}

void VerificationReportsOfEverySample(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  InstallSolver();
  std::vector<std::unique_ptr<tGeometryUnit>> cars;
  for (const std::string& file : SampleGeometries()) {
    auto unit = std::make_unique<tGeometryUnit>();
    unit->Init(false);
    if (!unit->ReadGeometryFile(file, false)) {
      state.SkipWithError(("a sample could not be read: " + file).c_str());
      return;
    }
    TSuspensionGeometryRecord& g = unit->Geometry();
    // A car with NoSteering_Type set stays at zero steer; any other gets half its Steer_Finish, so
    // 4.0 gives 2.0.
    g.Current_Ride = 1.0, g.Current_Roll = 1.5, g.SteerInput = g.NoSteering_Type ? 0.0 : 0.5 * g.Steer_Finish;
    tComputeRequest request;
    request.nCompute = 1;
    unit->ComputeSuspension(request);
    cars.push_back(std::move(unit));
  }
  std::size_t lines = 0;
  for (auto _ : state) {
    for (const auto& car : cars) {
      // The report object is built anew for each car, so its construction is timed along with the
      // report.
      tVerifyComputations report(car->Geometry());
      lines += report.VerifyComputations(0).size();
    }
  }
  // The running total of lines is used here so that the compiler cannot discard the work that
  // produced it.
  benchmark::DoNotOptimize(lines);
  // An item is one car's report: 10 iterations over 8 cars count as 80 items.
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(cars.size()));
  state.counters["cars"] = static_cast<double>(cars.size());
  for (const auto& car : cars) car->Done();
}

}  // namespace

BENCHMARK(VerificationReportsOfEverySample)->Unit(benchmark::kMillisecond);
