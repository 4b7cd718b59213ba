#pragma once
// "T-bar Analysis": the T-bar anti-roll bar of a copy of the current file, its design
// lengths and points beside the last solved position, the model's T-bar part checked
// against the solved points, and plan, rear and side views on a wide form. The analysis
// runs once per opening; the switches and the scale only redraw. The opener fills
// Record and the drawing font; nothing is handed back.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "analyses/bars/tbar_check.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/up_down.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoTbarForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoTbarForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font

  QWidget *StaticPanel, *DynamicPanel, *MultiplePanel;
  QLabel* DynamicDescripLabel;
  QLabel *TbarTrigLengthLabel, *StaticTrigRightLabel, *StaticTrigLeftLabel, *StaticLengthRightLabel,
      *StaticLengthLeftLabel, *StaticLengthThirdLabel;
  QLabel *DynamicTrigRightLabel, *DynamicTrigLeftLabel, *DynamicLengthRightLabel, *DynamicLengthLeftLabel,
      *DynamicLengthThirdLabel, *DynamicDiffLabel;
  TNumberEdit* MultipleEdit;
  TUpDown* MultipleUpDown;
  QCheckBox *NamePointsCheckBox, *DebugCheckBox;
  TPaintBox* PaintBox1;
  QPlainTextEdit* PartsMemo;
  QComboBox* PartsComboBox;
  QPushButton *DoneButton, *PlotButton, *VerifyButton, *HelpButton;

  bool Analysed() const { return analysed_; }
  int AnalysisCount() const { return analyses_; }
  const bars::tTbarAnalysis& Analysis() const { return analysis_; }
  int Multiple() const { return drawing_.Multiple; }

protected:
  void FormActivate() override;
  void FormResize() override { ArrangeTbarControls(); }

private:
  void ArrangeTbarControls();
  void PerformAnalysis();
  void VerifyButtonClick();
  void PlotButtonClick();
  void MultipleEditChange(double value);
  void MultipleUpDownClick(bool up);
  void SwitchClick();

  bars::tTbarAnalysis analysis_;
  bars::tTbarDrawing drawing_;
  bool active_ = false, analysed_ = false;
  int analyses_ = 0;
  // Per row: the static and the dynamic coordinates; the caption labels of both panels.
  std::array<QLabel*, bars::kTbarRows> static_{}, dynamic_{};
  std::array<QLabel*, bars::kTbarRows> staticCaptions_{}, dynamicCaptions_{};
};
