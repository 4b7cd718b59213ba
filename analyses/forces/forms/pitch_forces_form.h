#pragma once
// "Suspension link forces/pitch for ...": a fore-aft load at the tires balanced in the side
// view of each wheel against its A-arms, checked against the side-view instant centre and
// drawn (analyses/forces/pitch_forces.h). It works on its copy of the record and hands
// nothing back.
//   TGeoForcePitchForm form; form.Forces.Record = record; platform::ShowModal(form);

#include <map>
#include <string>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/forces/pitch_forces.h"
#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"

class TGeoForcePitchForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoForcePitchForm(QWidget* parent = nullptr);

  tPitchForces Forces;
  platform::Font Font;

  QPushButton *ComputeRightButton, *ComputeLeftButton, *DoneButton;
  QCheckBox* DebugCheckBox;
  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;
  std::map<std::string, QLabel*> Labels;  // the value labels of the results panel, by name

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void ShowResults();
  bool filled_ = false;
};
