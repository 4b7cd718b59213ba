// The displays of a loaded file: special-display panels and the 3-D picture (drawn by
// the views through their hooks), the file's sketch system and the three display marks
// that the views follow from position to position.

#include <cstddef>
#include <string>

#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/geometry_unit_hooks.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

constexpr int kFirstPassOnlyPanel = 13;  // the compound-spring panels
constexpr platform::Color kYellow{255, 255, 0};
constexpr int kSolvedModel = 99;

void FillPaintBox(platform::Canvas& canvas, platform::Color color) {
  canvas.brush = {color, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
}

// Mark k (0 to 2) on at `point`, with the ride and roll of the current position.
void SetMark(TSuspensionGeometryRecord& g, int k, int selector, const t3Dpoint& point) {
  tModelPointList& mark = g.ModelPointLists[static_cast<std::size_t>(k)];
  mark.On = true;
  mark.Selector = selector;
  mark.Count = 0;
  mark.Lists[0][0] = point;
  mark.Lists[1][0] = {point.X, point.Y, point.Z - g.Current_Ride, point.ID};
  mark.Lists[2][0] = {0.0, g.Current_Roll, g.Current_Ride, point.ID};
}

void MarkOff(TSuspensionGeometryRecord& g, int k) {
  tModelPointList& mark = g.ModelPointLists[static_cast<std::size_t>(k)];
  mark.On = false;
  mark.Count = -1;
}

}  // namespace

bool SpecialDisplayFrame(int number, int pass, bool visible, platform::Canvas& box) {
  if (!visible) return false;
  if (pass == 1) FillPaintBox(box, platform::colors::White);
  if (number < kFirstSpecialDisplay || number > kLastSpecialDisplay) {
    FillPaintBox(box, kYellow);
    box.TextOut(2, 2, "SpecialDisplay( " + std::to_string(number) + " ) N/A");
    return false;
  }
  return number < kFirstPassOnlyPanel || pass == 1;
}

void tGeometryUnit::SpecialDisplay(const tSpecialDisplayRequest& request, platform::Canvas& paintBox) const {
  if (!SpecialDisplayFrame(request.Number, request.Pass, request.Visible, paintBox)) return;
  if (GetSpecialDisplayHook())
    GetSpecialDisplayHook()(*record_, request, paintBox);
  else
    ReportMissingHook("SpecialDisplay", "special display");
}

void tGeometryUnit::Show3dsuspension(const tShow3dRequest& request, const std::array<double, 7>& viewValues,
                                     platform::Canvas& canvas) {
  Trace("O_GEOMTY  tGeometryUnit.Show3dsuspension");
  for (int i = 1; i <= 7; ++i) record_->View3D_Values[i] = viewValues[static_cast<std::size_t>(i - 1)];
  if (record_->LoadStats != kSolvedModel) {
    // A paint draws what there is: a model not solved yet is left out, said to the trace.
    if (platform::PaintInProgress()) Trace("O_Geomty  Show3dsuspension has LoadStats<99");
    else platform::ShowMessage("O_Geomty  Show3dsuspension has LoadStats<99");
    return;
  }
  if (GetShow3dHook())
    GetShow3dHook()(*record_, request, canvas);
  else
    ReportMissingHook("Show3dsuspension", "3-D display");
}

void tGeometryUnit::DisplaySuspension(int width, int height, platform::Canvas& canvas) {
  if (GetShow3dHook())
    GetShow3dHook()(*record_, {.Width = width, .Height = height}, canvas);
  else
    ReportMissingHook("DisplaySuspension", "3-D display");
}

double tGeometryUnit::BellCrankRotationAngle(bool right, bool atRod) const {
  const auto& hook = GetRockerRotationHook();
  if (hook) return hook(*record_, right, atRod);
  ReportMissingHook("BellCrankRotationAngle", "rocker rotation");
  return 0.0;
}

void tGeometryUnit::GetSketchSystem(int& overall, int& type) const {
  overall = record_->Want_Sketch ? 2 : 0;
  type = record_->Sketch_Vehicle;
}

void tGeometryUnit::SetSketchSystem(int overall, int type) {
  TSuspensionGeometryRecord& g = *record_;
  const bool wanted = overall > 0;
  if (wanted == g.Want_Sketch && type == g.Sketch_Vehicle) return;
  g.Want_Sketch = wanted;
  g.Sketch_Vehicle = type;
  MarkChangedByContent();
}

void tGeometryUnit::DudiPoint400() { SetMark(*record_, 0, 400, GetGeometryPoint(400)); }

void tGeometryUnit::DudiSpecialPoint(int type) {
  static constexpr int kSpecialPoints[] = {401, 501, 402, 502};
  if (type <= 0) {
    MarkOff(*record_, 1);
    return;
  }
  if (type > 4) return;  // no such instant centre: the mark stays as it is
  const int n = kSpecialPoints[type - 1];
  SetMark(*record_, 1, n, GetGeometryPoint(n));
}

void tGeometryUnit::DudiPoint(int n) {
  if (n <= 0) {
    MarkOff(*record_, 2);
    return;
  }
  SetMark(*record_, 2, n, GetGeometryPoint(n));
}
