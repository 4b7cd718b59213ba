#pragma once
// The rescale dialog: multiplies a channel of one file by a factor and adds an offset,
// typed or taken from a preset (change sign, zero at the cursor, speed units, undo the
// scaling so far), with a table of a few values before and after. It changes nothing
// itself: the caller reads Accepted, Multiplier and Adder and applies them.

#include <string>

#include "core/data_array.h"
#include "core/forms/dialog_form.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class TNumberEdit;

class TRescaleForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TRescaleForm(QWidget* parent = nullptr);

  // ---- in ----
  tZepRealDataArray Data;  // a copy sharing the file's points
  std::int32_t Element = 0;
  std::int32_t CursorPoint = 0;
  std::string Title;  // the caller's title; the dialog names itself after the channel
  // ---- out ----
  bool Accepted = false;
  double Multiplier = 1.0, Adder = 0.0;

  QLabel *DataName1Label, *DataName2Label, *VarNameLabel;
  TNumberEdit *MultiplyEdit, *AddEdit;
  QComboBox* RescaleComboBox;
  QPlainTextEdit* RescaleMemo;
  QPushButton *RescaleButton, *CancelButton;

protected:
  void FormActivate() override;

private:
  void ShowWorkingValues();
  void RebuildTable();
  void ApplyPreset(const std::string& text);

  double multiplier_ = 1.0, adder_ = 0.0;
  bool ready_ = false;
};
