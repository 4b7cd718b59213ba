#pragma once
// "Spring and bar rates for ...": the editor of a file's springs, dampers, second and
// third springs, anti-roll bar, third-spring rate and tire stiffness, on the editor's own
// record copy (analyses/forces/forces_editor.h).
//   TEditForcesForm form; form.Editor.Record = record; form.Editor.ForceOption = 0;
//   platform::ShowModal(form); if (form.Editor.Accepted) record = form.Editor.Record;

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "analyses/forces/forces_editor.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TPaintBox;

class TEditForcesForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TEditForcesForm(QWidget* parent = nullptr);

  tForcesEditor Editor;

  // One spring panel: Left... or Right... controls of the form.
  struct tSpringPanel {
    QFrame* Panel;
    QLineEdit* NameEdit;
    TNumberEdit* ForceEdit;
    QCheckBox* CompoundCheckBox;
    QCheckBox* BumpRubberCheckBox;
    QPushButton* OpenFileButton;
    TNumberEdit* ValueEdit;
    QFrame* CompoundPanel;
    QComboBox* ComboBox;
    QPushButton* EditCompoundButton;
    TNumberEdit* AdjustEdit;
    QPushButton* EditBumpRubberButton;
    QPlainTextEdit* Memo;
    QFrame* GraphPanel;
    QLabel* SummaryLabel;
    TPaintBox* PaintBox;
  };
  std::array<tSpringPanel, 2> Panels;  // left, right

  QLabel* OptionLabel;
  QCheckBox* RateCheckBox;
  QPushButton* HelpButton;
  QPushButton* CancelButton;
  QPushButton* AcceptButton;
  QFrame* SwaybarPanel;
  TNumberEdit* SwaybarEdit;
  TNumberEdit* OuterEdit;
  TNumberEdit* InnerEdit;
  TNumberEdit* LengthEdit;
  QLabel* LengthLabel;
  TNumberEdit* ArmEdit;
  QLabel* RateLabel;
  QPushButton* ComputeButton;
  QPushButton* ApplyButton;
  QFrame* ThirdSpringPanel;
  TNumberEdit* ThirdSpringEdit;
  QFrame* TirePanel;
  QLabel* TireUnitsLabel;
  TNumberEdit* LeftTireEdit;
  TNumberEdit* RightTireEdit;
  QCheckBox* TireSquishCheckBox;

  void FillSpringPanel(tForcesSide side);
  void FillBarAndThirdPanels();

protected:
  void FormActivate() override;
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildSpringPanel(tForcesSide side);
  void BuildLowerPanels();
  tSpringPanel& PanelOf(tForcesSide side) { return Panels[side == tForcesSide::Left ? 0 : 1]; }
  void StoreEdit(TNumberEdit* edit, tForcesField field, tForcesSide side = tForcesSide::Left);
  void ShowBarRate();
  void OpenSpringFile(tForcesSide side);
  void EditCompound(tForcesSide side);
  template <class Form>
  void EditElement(tForcesSide side, Form& form);
  void DrawSpringPanelGraph(tForcesSide side, platform::Canvas& canvas);

  // While clear, the controls' handlers take nothing: the form is writing into them.
  bool handlersActive_ = false;
  bool panelsFilled_ = false;
};
