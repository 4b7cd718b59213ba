#pragma once
// The new fixture design form ("Fixture computations for " and the file name): the
// targets, design mode, height adjustment and lower-arm design of one front upright, the
// existing and designed points, fixture points and rigidity checks. The form holds no
// arithmetic: every control hands its entry to the design (jigs/new_fixture) and then
// shows what the design holds. Compute writes the design into the form's copy of the
// geometry and accepts; Done, Escape and the close box leave it.
//   TGeoSolveFixForm form; form.Design.Geometry = copy; platform::ShowModal(form);
//   if (form.Design.Accepted) ... form.Design.Geometry ...

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <array>
#include <map>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "jigs/new_fixture/new_fixture.h"

class TGeoSolveFixForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoSolveFixForm(QWidget* parent = nullptr);

  tNewFixtureDesign Design;

  QPushButton *DoneButton, *ComputeButton, *StoreFixButton, *ZeroButton, *FixtureRedoButton;
  QGroupBox* SideRadioGroup;
  std::array<QRadioButton*, 2> SideButtons{};
  QComboBox* FixtureComboBox;
  QWidget *LowerAarmPanel, *UpperAarmPanel, *HubPanel, *EditPanel, *ResultPanel, *CheckPanel, *EditFixturePanel,
      *AarmPanel, *FixturePanel;
  std::map<std::string, QLabel*> LabelControls;    // by name
  std::map<std::string, TNumberEdit*> EditControls;  // by name
  // The up/down buttons of the seven targets: [target][0 down, 1 up].
  std::array<std::array<QToolButton*, 2>, kNewFixtureTargetCount> UpDowns{};

  // Shows what the design holds: labels, edit texts and colours, side and mode.
  void ShowDesign();

protected:
  void FormActivate() override;
  void FormDeactivate() override;

private:
  QLabel* NewLabel(const char* name, QWidget* parent, bool fixedPitch);
  TNumberEdit* NewEdit(const char* name, QWidget* parent);
  QWidget* BuildPointPanel(const char* name, std::initializer_list<const char*> labels);
  QWidget* BuildEditPanel();
  QWidget* BuildEditFixturePanel();
  QWidget* BuildAarmPanel();
  QWidget* BuildFixturePanel();
  // Runs a design action with its messages in one box, then shows the design again.
  template <class F>
  void Act(F&& action);
  QLineEdit* typing_ = nullptr;  // the edit whose text the user is changing
  bool showing_ = false;
};
