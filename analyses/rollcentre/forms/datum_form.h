#pragma once
// Analysis > Roll Centers ... > "Datum Roll Center": two chassis points chosen (inner
// pivots, spring, shock or data-pot tops), the point about which the chassis turned to
// carry them from the design to the solved position, with the construction explained
// and drawn. Nothing is written back.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/rollcentre/rc_datum.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoDatumRCForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoDatumRCForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  tDatumRC Datum;

  QPushButton* DoneButton;
  TRadioGroup *Point1RadioGroup, *Point2RadioGroup;
  TNumberEdit* AdjustEdit;
  QLabel *Point1staticLabel, *Point1dynamicLabel, *Point1midLabel, *Point1perpLabel;
  QLabel *Point2staticLabel, *Point2dynamicLabel, *Point2midLabel, *Point2perpLabel;
  QLabel *YdatumLabel, *ZdatumLabel;
  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();
  void ComputeDatum();

  bool activated_ = false;
};
