#pragma once
// "Track Calculator for <file>": one side's track at ground and at hub height and its
// toe in degrees and over the toe span, with a rear and a plan view. It works on its own
// copy of the file's record and writes nothing back.
//   TGeoTrackCalculatorForm form; form.Record = ...; form.FileName = ...; platform::ShowModal(form);

#include <QLabel>
#include <array>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "jigs/editors/track_calculator.h"

class TGeoTrackCalculatorForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoTrackCalculatorForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  std::string FileName;

  // In the order of tTrackEdit.
  std::array<TNumberEdit*, 8> Edits{};
  TPaintBox* TrackPaintBox;
  TPaintBox* ToePaintBox;
  TRadioGroup* SideRadioGroup;
  QPushButton* QuitButton;
  QPushButton* HelpButton;

  const tTrackCalculator& Calculator() const { return calc_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void LoadSide();
  void EditChanged(tTrackEdit edit, double value);
  void EditExit(tTrackEdit edit);
  void ShowValues();

  tTrackCalculator calc_;
  std::array<bool, 8> refused_{};
  bool eventsEnabled_ = false;
};
