#pragma once
// "Solid-Axle Absorb Twist Analysis": how far the bearings at both ends of each link of a
// solid axle turn between the design and the solved position, so that the axle itself
// need not twist, listed in its memo. The opener fills Record and the drawing font;
// nothing is handed back.

#include <QPlainTextEdit>
#include <QPushButton>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoSolidAbsorbTwistForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoSolidAbsorbTwistForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // handed over like every analysis; the report is text

  QPlainTextEdit* Memo1;
  QWidget* MultiplePanel;
  TNumberEdit *MultipleEdit, *FocusEdit;
  QPushButton *DoneButton, *HelpButton;

protected:
  void FormActivate() override;
  void FormResize() override;
};
