#pragma once
// "Swaybar Jig Analysis": each half of the anti-roll bar of a copy of the current file on
// a jig along the bar's axis: the bar and blade points at design and solved, each side's
// twist from its jig angle and from its chord, the blade lengths and offsets, the drop
// links' levers, the jigs' verification and force check, the body view and the left
// half's jig view. The opener fills Record and the drawing font; nothing is handed back.

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "analyses/bars/swaybar_jig.h"
#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoSwaybarJigForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoSwaybarJigForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font

  QWidget *DataPanel, *ButtonPanel, *LeftCrossCheckPanel, *RightCrossCheckPanel;
  QPushButton *DoneButton, *HelpButton, *VerifyButton, *DebugTbarButton, *DebugCrossButton;
  QCheckBox* TbarCheckBox;
  TNumberEdit* MultipleEdit;
  TRadioGroup* ShowSideRadioGroup;
  QLabel *BarTypeLabel, *LeftTwistLabel, *RightTwistLabel, *TotalTwistLabel, *BladeLengthLeftLabel,
      *BladeLengthRightLabel, *BladeOffsetLeftLabel, *BladeOffsetRightLabel, *TwistLeftLabel, *TwistRightLabel,
      *JigTwistLeftLabel, *JigTwistRightLabel, *VerifyAngleLabel, *TotalErrorLabel, *TwistValueLabel,
      *VerifyLeftLabel, *VerifyRightLabel, *LeftCrossCheckLabel, *LeftGetDirectionLabel, *RightCrossCheckLabel,
      *RightGetDirectionLabel;
  TPaintBox *BodyPaintBox, *JigPaintBox;
  QPlainTextEdit* Memo1;

  const bars::tSwaybarJig& Jig() const { return jig_; }
  double Multiple() const { return multiple_; }
  bool BodyViewUsable() const { return bodyUsable_; }
  bool JigViewUsable() const { return jigUsable_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeSwaybarJigForm(); }

private:
  void ArrangeSwaybarJigForm();
  void ComputeSwaybarJig(bool usePartPoints);
  void VerifyButtonClick();
  void DebugCrossButtonClick();
  void MultipleEditChange(double value);

  bars::tSwaybarJig jig_;
  tDrawingUnit body_;
  double multiple_ = 100.0;
  int side_ = 0;
  bool active_ = false, computed_ = false, memoMode_ = false, bodyUsable_ = false, jigUsable_ = false;
  // Bar and blade, left and right, static and dynamic: X, Y, Z each; the blade shadow.
  std::array<std::array<QLabel*, 3>, 8> points_{};
  std::array<QLabel*, 3> shadow_{};
};
