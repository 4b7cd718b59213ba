#pragma once
// "Force-based Roll Center analysis of ...": the force-based roll and pitch centre of a
// corner of the open file, with its member-force listing, a turnable 3-D view with the
// force vectors and, through Graph, the comparison with the kinematic application point.
// While shown it holds the program-wide force options; they are given back however it
// closes. The centre of gravity edited here is the dialog's own: the open file does not
// change.
//   TGeoForceBasedRCForm form; form.File = &file; platform::ShowModal(form);

#include <array>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/forces/force_based_rc.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/forms/up_down.h"

class TGeoForceBasedRCForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoForceBasedRCForm(QWidget* parent = nullptr);
  ~TGeoForceBasedRCForm() override;

  tGeometryUnit* File = nullptr;
  tForceBasedRollCentre Analysis;
  tForceBasedView View;

  TRadioGroup *ForceRadioGroup, *SidesRadioGroup;
  std::array<QLabel*, 6> InputLabels;  // ForceXLabel ... TorqueZXLabel
  std::array<TNumberEdit*, 3> CenterEdits;
  QCheckBox *SAEunitsCheckBox, *LeftSideCheckBox;
  QLabel *LatForceCenterLabel, *LongForceCenterLabel;
  QPushButton *GraphButton, *DoneButton, *PrintButton, *SwitchButton, *HelpButton, *RedrawButton;
  TPaintBox* PaintBox1;
  QListWidget* ListBox1;
  QPlainTextEdit* Memo1;
  std::array<TNumberEdit*, 6> ViewEdits;  // Elevation, Rotation, Scale, X, Y, Z
  std::array<TUpDown*, 6> ViewUpDowns;
  QComboBox* HomeComboBox;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void ShowResults();
  void ShowView();
  void GiveOptionsBack();
  bool filled_ = false, switched_ = false, paintReady_ = false, holdsOptions_ = false;
};
