#pragma once
// "Test Coordinates": a part of a copy of the current file placed on its jig, every
// working point of the placement listed, the part turned about the jig's major axis by
// the angle set here, the round trips verified, and the part drawn in body and jig
// coordinates, four views each. Nothing is handed back.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "analyses/bars/jig_rotation_check.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoTestCoordsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoTestCoordsForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;

  QComboBox* AnalysisComboBox;
  QPushButton *VerifyButton, *DoneButton, *DebugButton, *QuadButton;
  TNumberEdit *RotateEdit, *MultipleEdit;
  QScrollBar* RotateScrollBar;
  TRadioGroup* SideRadioGroup;
  QWidget* MultiplePanel;
  TPaintBox *BodyPaintBox, *JigPaintBox;

  const bars::tJigRotationCheck& Check() const { return check_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void Connect();
  void Rotated();  // turned again, labels and views redrawn
  void ShowLabels();

  bars::tJigRotationCheck check_;
  tDrawingUnit body_, jig_;
  bool ready_ = false;
};
