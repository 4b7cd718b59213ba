#pragma once
// Analysis > Roll Centers ... > "Roll Center Stability": the designer types the static
// roll centre (width and height) the design should keep, and reads in the memo the
// instant centre and the upper-arm slope and length that would keep it at the current
// ride. Nothing is written back.

#include <string>
#include <vector>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRCstableForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCstableForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  double StaticWidth = 0.0, StaticHeight = 0.0;  // W0, H0

  QPushButton* QuitButton;
  QWidget* DataPanel;
  TNumberEdit *RCwidthEdit, *RCheightEdit;
  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();
  void ListStableRC();

  bool userControl_ = false;
};
