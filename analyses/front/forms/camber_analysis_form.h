#pragma once
// "Camber explanation": the corner's camber told from its front-view instant centre, the
// ride and roll gains, an estimate at any ride and roll set against a typed compare centre,
// a front view moved with the chassis or the ground, and the camber plots with the solved
// sweep, the scrub or a highlighted range. Nothing reaches the file.

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

#include "analyses/front/camber_analysis.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TCamberAnalysisForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TCamberAnalysisForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;

  QWidget *ButtonPanel, *DataPanel, *RangePanel;
  QPushButton *DoneButton, *HelpButton, *RangeDetailsButton;
  TRadioGroup *SideRadioGroup, *ReferenceRadioGroup;
  TNumberEdit *MultipleEdit, *CompareICYEdit, *CompareICZEdit, *RideEdit, *RollEdit;
  TNumberEdit *RideMinEdit, *RideMaxEdit, *RollMinEdit, *RollMaxEdit;
  TNumberEdit *RideRangeMinEdit, *RideRangeMaxEdit, *RollRangeMinEdit, *RollRangeMaxEdit;
  QCheckBox *ScrubCheckBox, *RangeCheckBox;
  QScrollBar *RideScrollBar, *RollScrollBar;
  QLabel *HalfTrackValueLabel, *InsCenYvalueLabel, *InsCenZvalueLabel, *RideCamberValueLabel, *RollCamberValueLabel,
      *CurrentValueLabel, *EstimateValueLabel, *CompareRideValueLabel, *CompareRollValueLabel, *CompareValueLabel,
      *CompareEstimateLabel, *CamberRangeLabel;
  TPaintBox *PaintBox1, *PaintBox2, *PaintBox3, *PaintBox4;

  const tCamberAnalysis& Analysis() const { return camber_; }
  double Scale() const { return scale_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void LoadCamberSide();
  void ShowGains();      // the labels of the gains and estimates
  void SetScrollBars();  // from Ride and Roll, events off
  void ShowRangeEdits();
  void Estimate();       // UpdateCamberEstimates, the labels and the pictures
  void Redraw();
  void ConnectRangeEdit(TNumberEdit* edit, double tCamberAnalysis::* value);

  tCamberAnalysis camber_{};
  double scale_ = 100.0;
  bool events_ = false;
};
