#pragma once
// The channel-role dialog: which logged channel of the analysis window plays each
// standard role (distance, speed, engine speed, throttle, steering ...), the signs and
// scales of the sub-plots, and the colours and thresholds of the track map, the driver
// activity map and the gears. Every change takes effect at once in the analysis state;
// there is no Cancel. A typed name that is no channel is said and keeps the old role; a
// number that does not read turns its edit red and is not taken.

#include <array>
#include <map>
#include <string>

#include "core/forms/dialog_form.h"
#include "dataanalysis/analysis_state.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class TNumberEdit;

class TZepnamesForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TZepnamesForm(QWidget* parent = nullptr);

  // The role combos by role: DistanceComboBox ... RearRightComboBox; null for the roles
  // without a control (vertical G and the shocks).
  std::array<QComboBox*, StandardChannelCount> RoleComboBoxes{};
  TNumberEdit *SteeringScaleEdit, *RevLimitEdit, *MinimumTempEdit, *MaximumTempEdit, *BumpEdit;
  QComboBox *LeftSteerComboBox, *LeftLateralComboBox, *LongGBrakingComboBox, *BumpComboBox;
  QMenuBar* MainMenu;
  QMenu* FileMenu;
  QPushButton* AcceptButton;

  // The menu item of a colour or value setting by its object name.
  QAction* Item(const std::string& name) const;

protected:
  void FormActivate() override;

private:
  void BuildRoles();
  void BuildSettings();
  void BuildMenu();
  // A role combo's text: the variable it names becomes the role's, "(None)" none.
  void AssignRole(tChannelRole role);
  void SignChanged(QComboBox* combo, double& sign);

  bool namesReady_ = false;
  std::map<std::string, QAction*> items_;
};

// The window's variable-naming command: the dialog, or a message when no file is open.
void IdentifyVariableNames();
// The map-analysis dialog's "&Properties": the dialog on the analysis state as it stands.
void ShowChannelNamesDialog();
