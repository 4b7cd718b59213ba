#pragma once
// Analysis > Roll Centers ... > "Stable RC: Geometric method": the design and solved
// corners of both sides, the construction that keeps the roll centre explained step by
// step on the car, the four-bar views with their detail report, and the revised upper
// inner pivots D and F offered on Accept. The opener fills Record and the drawing font;
// Accepted says the record came back with revised pivots.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/rollcentre/forms/rc_point_panels.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRCstableGeometryForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCstableGeometryForm(QWidget* parent = nullptr);
  ~TGeoRCstableGeometryForm() override;

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font, for the vehicle picture
  bool Accepted = false;
  tRcAnalysis Analysis;
  tRcPointPanels Panels;

  QWidget *ExplainPanel, *DerivPanel, *FourBarPanel, *ButtonPanel;
  QPushButton *AcceptButton, *CancelButton, *PrintButton, *HelpButton;
  QPushButton *ExplainNextButton, *ExplainAllButton, *FourBarRedrawButton, *FourBarNextButton;
  TNumberEdit *ExplainNumberEdit, *MultipleEdit, *FourBarDetailEdit;
  QComboBox* AnalysisComboBox;
  TRadioGroup *SideRadioGroup, *ViewRadioGroup;
  QCheckBox* FourBarSideBySideCheckBox;
  TPaintBox* VehiclePaintBox;
  QPlainTextEdit* DetailsMemo;

  int FormLayout = 0;
  int FourBarDetail = 0;
  bool MemoShown = false;
  bool SideBySide = false;

  // The picture of the view chosen (printing: larger font and pens).
  void DrawView(platform::Canvas& canvas, int width, int height, bool printing);

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { CheckFormSize(); }

private:
  void CheckFormSize();
  void PrepareForm(int n);
  void DoExplainNumber();
  void DrawPlot();
  void ShowExplainNumber();
  void AcceptButtonClick();
  void PrintButtonClick();
  void SideRadioGroupClick();

  bool userControl_ = false;
  bool paintEnabled_ = false;
  bool initialised_ = false;
};
