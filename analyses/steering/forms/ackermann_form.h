#pragma once
// "Ackermann Analysis": how near to Ackermann the front wheels of a copy of the current
// file turn, as a report and a plan view; with "&Jeantaud" the close-up of each steering
// arm's construction beside it (the right one, and the left one below it for an
// asymmetric file). "&NetSteer" and "Calculus" give further reports in message boxes,
// the Design panel the left toe a chosen turn centre needs. The frame is the analysis
// forms' (Multiple as a whole per cent with its arrows). Nothing is handed back.

#include <optional>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "analyses/steering/ackermann_analysis.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TAckermanForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TAckermanForm(QWidget* parent = nullptr);

  // The last analysis; none on a file it does not apply to.
  const std::optional<tAckermannAnalysis>& Analysis() const { return analysis_; }
  double DesignX = 0.0;

  TPaintBox *PaintBox1, *RightPaintBox, *LeftPaintBox;
  QPushButton *SpellingButton, *NetSteerButton, *CalculusButton, *DesignButton;
  QCheckBox* JeantaudCheckBox;
  QWidget* DesignPanel;
  TNumberEdit* DesignEdit;
  QLabel *LeftToeLabel, *NetSteerLabel;

protected:
  void FormSetUp() override;
  void DrawViews() override;
  int DrawMode() const override { return drawMode_; }

private:
  void PerformAnalysis();
  void JeantaudCheckBoxClick();
  void NetSteerButtonClick();
  void CalculusButtonClick();
  void DesignButtonClick();
  // The further reports need an analysis: without one the form's message says why.
  bool HaveAnalysis();

  std::optional<tAckermannAnalysis> analysis_;
  tAckermannCase case_;
  int drawMode_ = 1;
};
