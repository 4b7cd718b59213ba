#pragma once
// "Total Bump Steer": an editor of one front corner's tie-rod points. S and T are moved
// by typing or with the slider, and the bump-toe curves at three steering inputs, the
// ride angles, the steer sweep and its regressions, the corner in a view that turns and
// the steering wheel follow at once; Accept hands the moved S and T back in the record's
// form (only after a change). The frame is the analysis forms' (Accept and Cancel, the
// side choice on an asymmetric file). The analysis state belongs to this form alone.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "analyses/steering/bump_steer.h"
#include "analyses/steering/bump_steer_views.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"

class TGeoIndepBumpSteerForm : public TAnalysisFrameForm {
  Q_OBJECT
public:
  explicit TGeoIndepBumpSteerForm(QWidget* parent = nullptr);

  tBumpSteer Bump;
  tBumpSteerViewSettings Views;

  TNumberEdit *RideEdit, *XaxisMinEdit, *XaxisMaxEdit, *DeltaEdit;
  QScrollBar *RideScrollBar, *SliderScrollBar, *SweepScrollBar, *InclineScrollBar;
  TNumberEdit *PointSxEdit, *PointSyEdit, *PointSzEdit, *PointTxEdit, *PointTyEdit, *PointTzEdit, *LengthEdit;
  TRadioGroup* VariableRadioGroup;
  QLabel* SliderValueLabel;
  QPushButton* ResetButton;
  TNumberEdit* ScaleEdit;
  TNumberEdit *SweepEdit, *SweepMinEdit, *SweepMaxEdit, *SteerValueOneEdit, *SteerValueTwoEdit, *InclineEdit;
  QCheckBox *SteeringWheelCheckBox, *TrueRackCheckBox, *SweepCheckBox, *RackCheckBox;
  QPushButton *UpdateButton, *GraphDialogButton, *ResultsButton, *OriginalButton;
  TPaintBox *HandWheelPaintBox, *VehiclePaintBox, *BumpSteerPaintBox, *CorrelPaintBox;
  QWidget *VehiclePanel, *VehicleViewingPanel, *BumpSteerPanel, *CorrelPanel;
  QScrollBar *ViewingElevationScrollBar, *ViewingRotationScrollBar;
  TNumberEdit *ViewingElevationEdit, *ViewingRotationEdit, *VehicleScaleEdit;
  QLabel* VehicleScaleLabel;
  QCheckBox *SteerCheckBox, *VehicleLocusCheckBox, *VehicleTextCheckBox;
  QComboBox* VehicleViewComboBox;
  QLabel *CorrelXavgLabel, *CorrelXstdLabel, *CorrelYavgLabel, *CorrelYstdLabel, *CorrelCountLabel, *CorrelCoefLabel;
  QLabel *CorrelRegressFactorLabel, *CorrelRegressConstantLabel;
  QLabel *ShortRangeVarLabel, *ShortRangeCorrelLabel, *ShortRangeRegFactLabel, *ShortRangeRegCoefLabel;

protected:
  void FormSetUp() override;
  void DrawViews() override;
  void SideChanged() override;
  void WriteBack() override;
  void LayOutMore() override;

private:
  void Build();
  void BuildViewing();
  void BuildCorrelPanel();
  void Connect();
  // The side's S, T, length, ride range and steering range shown again.
  void ShowSide();
  void ShowSteeringRange();
  void ShowTieRodLength();
  void ShowCorrelation();
  // A point typed (or set by the slider): the corner declared and swept again.
  void PointChanged(bool outer, int coordinate, double value);  // coordinate 0 X, 1 Y, 2 Z
  void SweepRide();
  void SweepBoth();
  void VariableRadioGroupClick();
  void SliderMoved(int position);
  double SliderVariable() const;
  TNumberEdit* SliderEdit() const;
  void ViewComboChange();
  void GraphDialogButtonClick();
  // Moves a scroll bar without its handler.
  static void SetQuietly(QScrollBar* bar, int value);
  void ShowQuietly(TNumberEdit* edit, double value, int width);

  int sliderMode_ = 0;
  double sliderBase_ = 0.0, sliderScale_ = 1.0;
  bool yScaleSaid_ = false;
};
