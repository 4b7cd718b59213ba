#pragma once
// "Solid-Axle Absorb Twist Analysis": the frame of the analysis of axle bearings that
// absorb the twist of a solid axle. It shows the file's name and computes nothing yet.
// The opener fills Record and the drawing font; nothing is handed back.

#include <QLineEdit>
#include <QPushButton>

#include "core/forms/dialog_form.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoSolidAbsorbTwistForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoSolidAbsorbTwistForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // handed over like every analysis; the frame draws nothing

  QWidget* MultiplePanel;
  QLineEdit *MultipleEdit, *FocusEdit;
  QPushButton *DoneButton, *HelpButton;

protected:
  void FormActivate() override;
  void FormResize() override;
};
