#pragma once
// "Bump Rubber rates for ...": a bump stop's measured force and displacement pairs read
// from a rig's CSV file, shown over the point index or the displacement, a range picked
// by typing or clicking, processed into the spring's bump-rubber segments, and the
// spring's rate plotted with its cursor (analyses/forces/bump_rubber_editor.h).
//   TGeoEditBumpRubbersForm form; form.Editor.Record = record; form.Editor.Spring = spring;
//   platform::ShowModal(form); if (form.Editor.Accepted) spring = form.Editor.Spring;

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/forces/bump_rubber_editor.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TPaintBox;

class TGeoEditBumpRubbersForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoEditBumpRubbersForm(QWidget* parent = nullptr);

  tBumpRubberEditor Editor;

  QLineEdit* NameSpringEdit;
  TNumberEdit *SimpleRateEdit, *AdjustEdit, *DataMinEdit, *DataMaxEdit, *DataShowEdit, *MinRangeEdit, *MaxRangeEdit,
      *DeltaRangeEdit, *ValueEdit;
  QCheckBox *ExtendedCompoundCheckBox, *VerifyCheckBox, *ReverseDispCheckBox, *ReverseForceCheckBox,
      *ReverseProcessCheckBox, *DataForceCheckBox;
  QPushButton *ValidateButton, *SaveSpringButton, *OpenButton, *ProcessButton, *AcceptButton, *CancelButton,
      *HelpButton;
  QLabel *FilenameLabel, *AnalysisLabel, *DataShowLabel;
  QPlainTextEdit* Memo1;
  QFrame *ButtonPanel, *ProcessPanel, *BumpPanel, *PlotPanel;
  TPaintBox *BumpPaintBox, *PlotPaintBox;

  // Loads a chosen file as "&Open CSV file" does once its dialog has given the name.
  void LoadFile(const QString& fileName);
  // The process panel's colour: red while the processing is not up to date.
  bool ProcessPanelRed() const;

protected:
  void FormActivate() override;
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildSpringControls();
  void BuildProcessPanel();
  void BuildBumpPanel();
  void BuildPlotPanel();
  void ProcessPending(bool pending);
  void ShowPoint();
  void DrawViews();
  void PickInData(int column, Qt::MouseButton button);
  // Runs an edit's effect only while the form is not writing into its own controls.
  template <class Action>
  void WhenActive(Action&& action) {
    if (handlersActive_) action();
  }

  bool handlersActive_ = false;
  bool plotEnabled_ = false;
};
