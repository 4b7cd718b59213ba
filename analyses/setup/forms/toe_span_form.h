#pragma once
// The toe-span example (Utility > "&Example of toe span"): both front wheels in plan
// view with their toe-span bars, the offset each toe shows over the bar, and the steering
// input of the position with a drawing of the steering wheel. The span and the two toes
// can be typed in to try other values; nothing is written back.
//   TToeSpanForm form; form.Values = ...; platform::ShowModal(form);

#include <QLabel>

#include "analyses/setup/toe_span_calculator.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"

class TToeSpanForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TToeSpanForm(QWidget* parent = nullptr);

  tToeSpanValues Values;

  TNumberEdit* ToeSpanEdit;
  TNumberEdit* LeftToeEdit;
  TNumberEdit* RightToeEdit;
  QLabel* LeftInitialToeLabel;
  QLabel* RightInitialToeLabel;
  QLabel* LeftTireLabel;
  QLabel* RightTireLabel;
  QLabel* LeftMeasureLabel;
  QLabel* RightMeasureLabel;
  QLabel* SteeringInputLabel;
  QLabel* SteeringInputUnitsLabel;
  QLabel* BoxRatioLabel;
  QLabel* BoxRatioUnitsLabel;
  QLabel* SteeringWheelLabel;
  QLabel* RackTravelLabel;
  QLabel* RackTravelUnitsLabel;
  QWidget* DragLinkPanel;
  QLabel* SteeringBoxLabel;
  QLabel* SteeringArmLabel;
  QWidget* LeftPanel;
  QWidget* RightPanel;
  QWidget* ButtonPanel;
  TPaintBox* ToePaintBox;
  TPaintBox* WheelPaintBox;
  QPushButton* DoneButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void ShowMeasures();
};
