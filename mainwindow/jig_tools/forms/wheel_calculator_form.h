#pragma once
// "Wheel Calculator for <file>": rim width, back distance, offset and spacer of one side
// or both, beside the side's upright fixture as the record holds it. Accept writes rim
// width, offset and spacer into the form's copy of the record; Cancel and the close box
// leave it as it was.
//   TGeoWheelCalculatorForm form; form.Record = ...; form.SideCode = 1; platform::ShowModal(form);
//   if (form.Accepted) record = form.Record;

#include <QLabel>
#include <array>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "jigs/editors/wheel_calculator.h"

class TGeoWheelCalculatorForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoWheelCalculatorForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  std::string FileName;
  int SideCode = 1;  // 0 both sides, 1 right, 2 left
  platform::Font DrawFont;
  bool Accepted = false;

  QLabel* SideLabel;
  // In the order of tWheelEdit.
  std::array<TNumberEdit*, 4> Edits{};
  TPaintBox* PaintBox1;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;

  const tWheelValues& Values() const { return values_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void ShowValue(tWheelEdit edit);

  tWheelValues values_;
  bool eventsEnabled_ = false;
};
