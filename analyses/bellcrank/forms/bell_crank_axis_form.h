#pragma once
// "Bell-Crank Axis analysis": the crank of one side with its design and solved points,
// how far it has turned, the turnable view, the commands that move the pivot axis and
// the pivot forces (the model in analyses/bellcrank/bell_crank_axis.h). The opener hands
// a copy of the record and the mode in; Accept writes the new P and Q into the copy and
// sets Axis.Accepted. A box a command shows does not open the form anew: the opening
// steps run once per showing.

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <map>
#include <string>

#include "analyses/bellcrank/bell_crank_axis.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"

class TGeoBellCrankAxisForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoBellCrankAxisForm(QWidget* parent = nullptr);

  tBellCrankAxis Axis;

  QMenuBar* MainMenu;
  TRadioGroup *SideRadioGroup, *PlaneRadioGroup;
  TNumberEdit *ElevationEdit, *RotationEdit, *SpinAngleEdit, *ScaleEdit;
  QCheckBox* DrawingOptionCheckBox;
  QWidget* ArrowPanel;
  QPushButton *UpButton, *DownButton, *LeftButton, *RightButton;
  QPushButton *AcceptButton, *CancelButton, *HelpButton;
  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;

  // A value label by its name ("MrotateValueLabel"); nullptr for none.
  QLabel* ValueLabel(const std::string& name) const;
  bool DrawingOn() const { return drawing_; }

protected:
  void FormActivate() override;
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildMenus();
  void BuildValues();
  QAction* AddItem(QMenu* menu, const QString& caption, const char* name, std::function<void()> action);
  // Runs a command that may move P and Q, then shows them and redraws.
  void Command(const std::function<bool()>& command);
  void ShowValues();
  void ShowAngles();
  void ShowNewAxisPoints();
  void CalculatePixel();
  void DrawAxisView();
  void UpdateUtilityChecks();
  void ResizeControls();
  void AngleEdited(double& angle, TNumberEdit* edit, bool findViews);
  void ComputeForces(bool staticPoints);
  void SetLabel(const std::string& name, const std::string& text);

  std::map<std::string, QLabel*> labels_;
  std::map<std::string, QAction*> checks_;
  bool eventsOn_ = false;
  bool drawing_ = false;
};
