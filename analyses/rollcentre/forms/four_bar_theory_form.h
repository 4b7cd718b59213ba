#pragma once
// Analysis > Roll Centers ... > "4-bar Theory": a computed double A-arm car seen in the
// front view as four four-bar linkages, static beside the last solved position, in four
// pictures, with the points, centres and estimates in panels, and a trial of another
// right upper A-arm length (a click into its edit). The opener fills Record and the
// drawing font; nothing is handed back.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <map>
#include <string>

#include "analyses/rollcentre/four_bar_dialog.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRC_4barTheoryForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRC_4barTheoryForm(QWidget* parent = nullptr);
  ~TGeoRC_4barTheoryForm() override;

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font (the pictures keep their own)
  tFourBarDialogAnalysis Analysis;

  QWidget *StaticLeftPanel, *StaticRightPanel, *DynamicLeftPanel, *DynamicRightPanel;
  QWidget *AnalysisPanel, *Chassis4barPanel, *LowerAarm4barPanel, *LowerInsCenPanel;
  QWidget *AdjustmentPanel, *GraphicsPanel;
  QComboBox* AnalysisComboBox;
  TNumberEdit *DesiredUpperLengthLeftEdit, *DesiredUpperLengthRightEdit, *MultipleEdit;
  QPushButton *SolveLeftButton, *SolveRightButton, *GraphicsRedrawButton, *DoneButton;
  TPaintBox *ChassisPaintBox, *LowerUpperPaintBox, *LowerIC_CP_PaintBox, *UpperIC_CP_PaintBox;

  // The label of a control name the analysis writes (nullptr for none).
  QLabel* LabelNamed(const std::string& name) const;
  // The picture of one linkage as the box shows it.
  void DrawFourBarBox(tFourBarBox box, platform::Canvas& canvas, int width, int height);

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { LayoutControls(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void LayoutControls();
  void PrepareForm(int n);
  void ShowLabels();
  void DrawAllFourBars();
  void MultipleEditChange(double value);
  void AnalysisComboBoxChange(int index);
  // A length above zero becomes the side's trial length; any other turns the edit red.
  void DesiredUpperLengthEditChange(TNumberEdit* edit, double& length, double value);
  void DesiredUpperLengthRightEditClick();

  std::map<std::string, QLabel*> labels_;
  std::array<TPaintBox*, kFourBarBoxes> boxes_{};
  double scale_ = 100.0;
  int detailLevel_ = 0;
  bool activated_ = false;
  bool ready_ = false;
  bool initialised_ = false;
};
