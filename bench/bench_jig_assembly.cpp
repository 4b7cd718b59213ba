// One Compute of the front assemble panel on the double A-arm test car with the upper
// arm's inner mounts slid and the corner accepted at once by a scripted dialog: the
// six-unknown solve, the slide, the carried points, the write-back, the three jig
// rebuilds with their checks and the hub check. Goal: 20 ms. Each pass starts from the
// car as read, so that every pass solves the same corner.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <memory>
#include <string>

#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "jigs/assembly/assembly_hooks.h"
#include "jigs/assembly/front_assembly.h"
#include "jigs/assembly/rear_assembly.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_double_aa_preparation.h"
#include "jigs/jig_part_jigs.h"
#include "mainwindow/jig_tools/forms/jig_assemble_form.h"
#include "platform/scripted_messages.h"

namespace {

void AssembleCornerSlidingTheUpperArm(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  auto car = std::make_unique<TSuspensionGeometryRecord>();
  if (!ReadNewGeometryFile(*car, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem")) {
    state.SkipWithError("the test car did not read");
    return;
  }
  CalculateJigDoubleAA(*car, 1);
  InstallAssemblyHooks({[](tAssemblyAcceptRequest& r) { r.Accepted = true; }, {}});
  const tAssembleSettingsValues targets = [] {
    tAssembleSettingsValues s = AssembleSettings;
    s.AssembleLowerOption = 0;
    s.AssembleUpperOption = 3;
    s.AssembleCamber = -1.5;
    s.AssembleCaster = 6.0;
    return s;
  }();
  auto work = std::make_unique<TSuspensionGeometryRecord>();
  for (auto _ : state) {
    state.PauseTiming();
    *work = *car;
    static_cast<tAssembleSettingsValues&>(AssembleSettings) = targets;
    state.ResumeTiming();
    if (!AssembleDoubleAAcompute(*work, false, 1, {})) state.SkipWithError("the corner was not written");
  }
  if (!messages->Messages().empty()) state.SkipWithError("the compute said something");
}
BENCHMARK(AssembleCornerSlidingTheUpperArm)->Unit(benchmark::kMillisecond);

// One Compute of the rear assemble panel on the four-link Panhard test car, accepted
// without asking: the nine-unknown solve of the axle moved a half inch sideways and the
// write-back. Goal: 20 ms.
void AssembleRearAxleMovedSideways(benchmark::State& state) {
  platform::ScopedScriptedMessages messages;
  auto car = std::make_unique<TSuspensionGeometryRecord>();
  if (!ReadNewGeometryFile(*car, false, std::string(ZARIRIZ_TEST_DATA) + "/geometry/four_link_panhard_rear.gem")) {
    state.SkipWithError("the test car did not read");
    return;
  }
  CalculateJigRearaxle(*car);
  AssembleSettings.AssemblePanhardOption = 1;
  AssembleSettings.AssembleLeftLateral -= 0.5;
  GetRearAssembleSettings(*car);
  const tAssembleSettingsValues targets = AssembleSettings;
  auto work = std::make_unique<TSuspensionGeometryRecord>();
  for (auto _ : state) {
    state.PauseTiming();
    *work = *car;
    static_cast<tAssembleSettingsValues&>(AssembleSettings) = targets;
    state.ResumeTiming();
    if (!AssembleRearaxleCompute(*work, true)) state.SkipWithError("the axle was not written");
  }
  if (!messages->Messages().empty()) state.SkipWithError("the compute said something");
}
BENCHMARK(AssembleRearAxleMovedSideways)->Unit(benchmark::kMillisecond);

// One step of the jig assemble form's camber bar on the double A-arm test car's right
// corner, the upper arm solved: the target set, the corner assembled at once, the panel
// refreshed, and the point panels, the constraint box and the six plot boxes of the form
// at its own size painted again. The bar walks up and down a degree in single steps, as a
// user drags it. Goal: one frame, 16 ms.
void JigAssembleFormCamberStep(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "bench_jig_assembly";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  platform::ScopedScriptedMessages messages;
  auto form = std::make_unique<TGeoEditJigAssembleForm>();
  if (!ReadNewGeometryFile(form->GeometryRecord, false,
                           std::string(ZARIRIZ_TEST_DATA) + "/geometry/double_aarm_front.gem")) {
    state.SkipWithError("the test car did not read");
    return;
  }
  CalculateJigDoubleAA(form->GeometryRecord, 1);
  form->EditNumber = 204;
  form->EditJigMode = 1;
  form->AssembleSide = 1;
  form->show();
  form->AssembleUpperRadioGroup->SetItemIndex(1);
  // The form painted as the screen shows it, into an image of its own size.
  QImage image(form->size(), QImage::Format_RGB32);
  form->render(&image);
  int position = 0, step = 1;
  for (auto _ : state) {
    if (position + step > 100 || position + step < -100) step = -step;
    position += step;
    form->CamberScrollBar->setValue(position);
    form->render(&image);
  }
  if (form->WorkJigMode() != 3) state.SkipWithError("the corner was not assembled");
  if (!messages->Messages().empty()) state.SkipWithError("the form said something");
  form->hide();
}
BENCHMARK(JigAssembleFormCamberStep)->Unit(benchmark::kMillisecond);

}  // namespace
