/*
 * Takes a new pitch into the shared main window state and redraws from there, and turns lists of
 * paint box places into message text. The hooks receive no pitch value, so the state has to be
 * written before they are called.
 */
#include "mainwindow/compute/compute_small_commands.h"

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "mainwindow/compute/view_control.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

std::string PlaceText(const tPaintBoxPlace& box) {
  if (!box.visible) return "not Visible";
  return "Visible " + std::to_string(box.left) + " " + std::to_string(box.top) + " " + std::to_string(box.width) +
         " " + std::to_string(box.height);
}

std::string CensusText(const char* heading, std::span<const tPaintBoxPlace> boxes) {
  std::string text = heading;
  // The label joins the place directly, so the gap must be part of the label. A box at 8, 40 sized
  // 300 by 200 ends in "Visible 8 40 300 200".
  for (const tPaintBoxPlace& box : boxes) text += std::string("\r\n") + box.label + PlaceText(box);
  return text;
}

}  // namespace

void ComputePitchAngle(tMainWindowHooks& hooks) {
  double& pitch = MainWindowState.Compute.Pitch;
  // The dialog edits a copy, so a cancelled entry leaves the stored pitch alone.
  double value = pitch;
  if (!InputRealDialog("Get Pitch Angle", "Current Pitch Angle is " + RealToText10(pitch), value)) return;
  pitch = value;
  hooks.ShowKeyboardValues();
  AutoRedraw(hooks);
}

void ShowPaintBoxCensus(std::span<const tPaintBoxPlace> partOne, std::span<const tPaintBoxPlace> partTwo) {
  // Both parts in one box: one command, one box.
  platform::InOneBox([&] {
    platform::ShowMessage(CensusText("Census of PaintBoxes, part One", partOne));
    platform::ShowMessage(CensusText("Census of PaintBoxes, part Two", partTwo));
  });
}
