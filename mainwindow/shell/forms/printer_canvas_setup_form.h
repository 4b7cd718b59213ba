#pragma once
// The printer canvas set-up: shows the screen, the canvas and the printer page sizes,
// takes a canvas width and height typed as whole numbers (other text only turns its
// edit red) and a font. A canvas size of 0 or less becomes the printer's page size.
//   TPrinterCanvasSetupForm form; form.ScreenWidth = ...; form.ScreenHeight = ...;
//   platform::ShowModal(form); ... form.CanvasWidth, form.CanvasHeight, form.CanvasFont ...

#include <QFont>
#include <QLabel>
#include <QSize>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TPrinterCanvasSetupForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TPrinterCanvasSetupForm(QWidget* parent = nullptr);

  int ScreenWidth = 0, ScreenHeight = 0;
  int CanvasWidth = 0, CanvasHeight = 0;  // printer pixels
  QFont CanvasFont;
  // The printer page in pixels; empty: the default printer's, read when shown.
  QSize PrinterPage;

  QLabel* ScreenLabel;
  QLabel* PrinterLabel;
  QLabel* OriginalWidthLabel;
  QLabel* OriginalHeightLabel;
  TNumberEdit* CanvasWidthEdit;
  TNumberEdit* CanvasHeightEdit;
  QPushButton* FontButton;
  QPushButton* DoneButton;

protected:
  void FormActivate() override;

private:
  void FontButtonClick();
};
