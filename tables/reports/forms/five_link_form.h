#pragma once
// "Five-Link Instant Center": the virtual ball joints and the virtual kingpin axis of a
// copy of the current file whose A-arms are two links each (five-link, multi-link strut):
// every point and result in the data panel, the corner in four views below. Side, status
// (design or solved) and the virtual joint are chosen here and the drawing's scale typed.
// The opener fills Record and the drawing font; nothing is handed back.

#include <array>
#include <QLabel>
#include <QPushButton>

#include "core/drawing_unit.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"
#include "tables/reports/five_link_virtual.h"

// One row of the data panel: its caption and its X, Y and Z.
struct tFiveLinkRow {
  QLabel* Caption = nullptr;
  std::array<QLabel*, 3> Values{};
};

class TFiveLinkVirtualForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TFiveLinkVirtualForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font
  tFiveLinkAnalysis Analysis;

  QWidget* DataPanel;
  QLabel *LowerLabel, *UpperLabel;
  // Rows of each arm: forward chassis, forward ball joint, rearward chassis, rearward
  // ball joint, P, Q and the midpoint.
  std::array<tFiveLinkRow, 7> LowerRows, UpperRows;
  QLabel *KingpinLabel, *ScrubLabel, *CasterLabel, *TrailLabel;
  TRadioGroup* OptionRadioGroup;
  QWidget* ButtonPanel;
  QPushButton* DoneButton;
  TRadioGroup *SideRadioGroup, *StatusRadioGroup;
  QLabel* MultipleLabel;
  TNumberEdit* MultipleEdit;
  QPushButton* HelpButton;
  TPaintBox* PaintBox1;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void ArrangeControls();
  void ShowResults();
  void Reanalyse();
  void MultipleEditChange(double value);

  tDrawingUnit unit_;
  bool ready_ = false, drawingReady_ = false;
};
