// Filling the solid model's store with the decorative bodies, as the model display does
// after every solved position: the formula and sports-racer shells at every detail level
// (the budget is 5 ms for the sports racer, the most sections and bands), the stock-car
// shell, and the frame with its roll cage. Items are fills; "panels" is the count a fill
// appends, "allocs" the heap allocations of a fill.

#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_count.h"
#include "platform/scripted_messages.h"
#include "views/formula_body.h"
#include "views/stock_car_body.h"
#include "views/stock_car_frame.h"

namespace {

// The double A-arm test car's sizes.
const tVehicleSize kCar{22.7, 27.75, 6.0, 89.2};

template <typename Fill>
void MeasureFill(benchmark::State& state, Fill fill) {
  platform::ScopedScriptedMessages messages;
  t3DsurfaceDraw store;
  store.Init("Candy3D", 40000, -1);
  long long allocations = 0;
  for (auto _ : state) {
    store.Clear();
    const long long before = bench_support::allocations;
    fill(store);
    allocations += bench_support::allocations - before;
  }
  state.counters["panels"] = store.GetNumberElements() + 1;
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations());
}

void FormulaBodyFill(benchmark::State& state) {
  const auto variant = static_cast<std::int32_t>(state.range(0));
  const auto detail = static_cast<std::int32_t>(state.range(1));
  std::unique_ptr<t3Dpart> body;
  CreateFormulaBody(variant, body, kCar);
  MeasureFill(state,
              [&](t3DsurfaceDraw& store) { CreateSurfaceFormulaBody(variant, 0x00A000, detail, body.get(), store); });
}

void StockCarBodyFill(benchmark::State& state) {
  std::unique_ptr<t3Dpart> body;
  CreateStockCarBody(body, 0.0, tShellUnits::Inches);
  const auto detail = static_cast<std::int32_t>(state.range(0));
  MeasureFill(state, [&](t3DsurfaceDraw& store) { CreateSurfaceStockCarBody(0xC06000, detail, body.get(), store); });
}

void StockCarFrameFill(benchmark::State& state) {
  std::unique_ptr<t3Dpart> frame;
  CreateStockCarFrame(2, frame, 0.0, tShellUnits::Inches);
  const tStockCarFrameSurface surface{true, 0x606060, true, 0xC0C0C0, 1.75, static_cast<std::int32_t>(state.range(0))};
  MeasureFill(state, [&](t3DsurfaceDraw& store) { CreateSurfaceStockCarFrame(surface, frame.get(), store); });
}

}  // namespace

BENCHMARK(FormulaBodyFill)
    ->ArgsProduct({{kFormulaCar, kSportsRacer}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(StockCarBodyFill)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(StockCarFrameFill)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
