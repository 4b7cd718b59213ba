#pragma once
// "Bell-Crank Design": a new pivot axis for the crank of one side. The user picks a
// reference plane and an alignment rule, computes the new axis S-T, sees the crank in the
// plane's coordinates with its motion and force ratios, nudges S and T along the plane's
// normal and accepts them into the record copy (the model in
// analyses/bellcrank/bell_crank_design.h). The opener hands the record back only when
// Design.Accepted is set.

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <string>

#include "analyses/bellcrank/bell_crank_design.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"

class TGeoBellCrankDesignForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoBellCrankDesignForm(QWidget* parent = nullptr);

  tBellCrankDesign Design;

  QMenuBar* MainMenu;
  QMenu* AlignPopupMenu;
  TRadioGroup* SideRadioGroup;
  QCheckBox *CoordsCheckBox, *DynamicCheckBox, *ShowCoordsCheckBox, *DebugCheckBox;
  QWidget *DataPanel, *DynamicPanel, *DynamicComputePanel, *SolutionPanel, *ProjectionPanel;
  TNumberEdit *DynamicPzEdit, *DynamicQzEdit;
  TNumberEdit *MultipleEdit, *MagMultipleEdit, *ProjectionScaleEdit, *ProjectionMagScaleEdit;
  TNumberEdit *ElevationEdit, *RotationEdit, *SpinAngleEdit;
  QPushButton *AcceptButton, *CancelButton, *ComputeButton, *HelpButton, *DynamicComputeButton;
  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;

  // A value label by its name ("MRvalueLabel"); nullptr for none.
  QLabel* ValueLabel(const std::string& name) const;
  bool DrawingOn() const { return drawing_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void BuildMenus();
  void BuildDataPanel();
  void BuildButtons();
  void BuildProjectionPanel();
  QAction* AddItem(QMenu* menu, const QString& caption, const char* name, std::function<void()> action);
  // Guards a handler: nothing happens until the form has filled its controls.
  void Handle(const std::function<void()>& action);

  void ChoosePlane(int mode);
  void ChooseAlignment(int mode, bool transform);
  // The side's points read again (with their ratios), then shown.
  void RefillPoints();
  void ShowLoadedPoints();
  void ShowPointLabels();
  void ShowRatios();
  void ComputeForces();
  void ShowDynamicPanel();
  void ShowSolutionStatus();
  void CheckPlaneMenus();
  void ShowPixels();
  void Redraw();
  void ScaleEdited(TNumberEdit* edit, TNumberEdit* twin, double value, double& scale);
  void SetLabel(const std::string& name, const std::string& text);
  void SetMemo(const std::vector<std::string>& lines);

  std::map<std::string, QLabel*> labels_;
  std::map<int, QAction*> planeItems_, alignItems_;
  std::array<QAction*, 3> planeGroups_{};
  bool eventsOn_ = false;
  bool drawing_ = false;
};
