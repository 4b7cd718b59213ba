/*
 * Opens the two calculators as modal dialogs on a copy of the current file's record. The wheel
 * calculator alone copies its record back, and only once accepted.
 */
#include "mainwindow/jig_tools/forms/calculator_openers.h"

#include "geometry/geometry_unit.h"
#include "jigs/editors/wheel_calculator.h"
#include "mainwindow/jig_tools/forms/track_calculator_form.h"
#include "mainwindow/jig_tools/forms/wheel_calculator_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

tGeometryUnit* CurrentFile() {
  auto& st = MainWindowState;
  // The current file counts from 1, so 0 or a number above nGeoFiles means there is none.
  if (st.nGeoFiles < 1 || st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return nullptr;
  return &st.GeoFile(st.nGeoFeature);
}

}  // namespace

void EditTrackCalculatorClick() {
  tGeometryUnit* file = CurrentFile();
  if (!file) return;
  TGeoTrackCalculatorForm form;
  form.Record = file->Geometry();
  form.FileName = file->GetFileName();
  platform::ShowModal(form);
}

void EditWheelCalculatorClick(int sideCode, const platform::Font& drawFont) {
  tGeometryUnit* file = CurrentFile();
  if (!file) return;
  // A reference into the file's record, so the test after the question sees what BuildWheelFixture
  // did to the flag.
  bool& flag = WheelFixtureFlag(file->Geometry(), sideCode);
  const bool had = flag;
  if (!flag && platform::AskYesNo(WheelFixtureQuestion(sideCode))) BuildWheelFixture(file->Geometry(), sideCode);
  if (flag) {
    TGeoWheelCalculatorForm form;
    form.Record = file->Geometry();
    form.FileName = file->GetFileName();
    form.SideCode = sideCode;
    form.DrawFont = drawFont;
    platform::ShowModal(form);
    if (form.Accepted) {
      // The flag is put back in the copy first, so that AcceptEdit already finds the user's own
      // value.
      WheelFixtureFlag(form.Record, sideCode) = had;
      file->Geometry() = form.Record;
      file->AcceptEdit();
    }
  }
  // The flag is the user's: a fixture built only to be drawn here is not taken as made.
  WheelFixtureFlag(file->Geometry(), sideCode) = had;
}
