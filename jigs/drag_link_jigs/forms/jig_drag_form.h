#pragma once
// "Draglink Steering Analysis of " the file: the pitman and idler arms of a copy of the
// current car on their jigs. The steer input (edit or scroll bar) turns the pitman arm
// and solves the idler so that the drag link keeps its length; Solve solves the idler
// again and says why when it cannot. Two paint boxes show each arm's jig plot, the
// starting position in black and the revised one in red. Nothing is handed back.

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <map>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "jigs/drag_link_jigs/drag_link_jigs.h"

class TGeoJigDragForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoJigDragForm(QWidget* parent = nullptr);

  tDragLinkJigs Jigs;  // Jigs.Geometry: the copy of the current car
  platform::Font GraphicsFont;

  QWidget* DataPanel;
  std::map<std::string, QLabel*> ValueLabels;  // by control name
  QLabel *CrossTieLengthLabel, *DynCrossTieLabel;
  TNumberEdit* SteerInputEdit;
  QScrollBar* SteerScrollBar;
  TRadioGroup* MagViewRadioGroup;
  QPushButton *DoneButton, *SolveButton;
  TPaintBox *PaintBox1, *PaintBox2;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeDragForm(); }

private:
  void ArrangeDragForm();
  void ShowLabels();
  void Redraw();
  void SteerInputEditChange(double value);
  void SteerScrollBarChange(int position);
  void SolveButtonClick();
  void MagViewRadioGroupClick();
  // Steers to the input with the solve's messages dropped: a step of the edit or the
  // scroll bar shows its failure in the marked cross-tie label, never in a box.
  void SteerQuietly(double degrees);

  bool EnableChanges = false;
};
