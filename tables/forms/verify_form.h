#pragma once
// "Geometry Verify Computations": the verification report of the current file in a memo,
// with the font, print and help buttons. The report is written when the form is shown and
// again after the user picks a font; the form works on its own copy of the record and
// hands nothing back.
//   TGeoVerifyForm form(record); platform::ShowModal(form);

#include <string>
#include <QPlainTextEdit>

#include "core/forms/dialog_form.h"
#include "geometry/geometry_record.h"

class TGeoVerifyForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoVerifyForm(TSuspensionGeometryRecord record, QWidget* parent = nullptr);

  QPushButton* DoneButton;
  QPushButton* FontButton;
  QPushButton* PrintButton;
  QPushButton* HelpButton;
  QPlainTextEdit* Memo1;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void DoneButtonClick();
  void FontButtonClick();
  void PrintButtonClick();
  void HelpButtonClick();
  void ArrangeControls();
  void VerifyComputations();

  TSuspensionGeometryRecord geometry_;
};
