#pragma once
// "New Halfshaft analysis": a driven front wheel's half shaft in the last solved position
// against the kingpin and the wheel axis, in a panel of values and four views. Nothing
// reaches the file.

#include <QLabel>

#include "analyses/front/front_halfshaft.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class TFrontHalfshaftForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TFrontHalfshaftForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;

  QWidget* DataPanel;
  QLabel *DynamicDescripLabel, *ScaleLabel;
  TRadioGroup* SideRadioGroup;
  TNumberEdit* MultipleEdit;
  TPaintBox* PaintBox1;
  QPushButton *DoneButton, *HelpButton;

  const tFrontHalfshaft& Shaft() const { return shaft_; }
  bool Analysed() const { return analysed_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void AnalyseHalfshaft();
  void ShowRow(int row, const t3Dpoint& p, bool shown);
  void ShowPair(int row, double first, double second, const std::string& after = "");

  tFrontHalfshaft shaft_{};
  double multiple_ = 100.0;
  bool analysed_ = false, events_ = false;
};
