#pragma once
// "Compare or Rotate Uprights": the upright jig of one side of a copy of the current car,
// its points E, B and S edited in jig coordinates, turned about the spindle by an edit or
// a scroll bar (-45 to 45 degrees in tenths), and compared with an upright jig file read
// by Open. The side view shows the jig's points in black, the turned ones in red and the
// file's in blue; the verification panel lists each pair's differences while the form is
// wide enough for it. Each action's messages are said in one box. Nothing is handed back.

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <map>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "jigs/upright_compare/upright_compare.h"

class TGeo_CompareUprightsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeo_CompareUprightsForm(QWidget* parent = nullptr);

  tUprightCompare Compare;  // Compare.Geometry: the copy of the current car
  platform::Font GraphicsFont;

  QWidget *DataPanel, *MultiplePanel, *VerifyPanel;
  std::array<TNumberEdit*, 9> PointEdits{};  // UpperXEdit ... SteerZEdit
  TNumberEdit *RotateEdit, *MultipleEdit;
  QScrollBar* RotateScrollBar;
  std::map<std::string, QLabel*> ValueLabels;  // by control name
  TRadioGroup* SideRadioGroup;
  QPushButton *DoneButton, *HelpButton, *OpenButton;
  TPaintBox* PaintBox1;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeCompareForm(); }

private:
  void ArrangeCompareForm();
  void ShowPointEdits();
  void ShowLabels();
  // Runs one change with its messages in one box, then shows the labels and the picture.
  template <class Action>
  void Change(Action&& action);
  void SideRadioGroupClick();
  void OpenButtonClick();
  void RotateScrollBarChange(int position);

  bool EnableChanges = false;
};
