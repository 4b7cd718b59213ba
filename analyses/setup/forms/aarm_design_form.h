#pragma once
// The A-arm design calculator: on the base between the two inner mounts, typed leg
// lengths give the perpendicular from the ball joint and its foot, or a typed
// perpendicular and offset give the legs. The picture shows the arm as it opened and as
// it stands. "&Done" hands back the two leg lengths; Cancel hands back nothing.

#include <string>
#include <QLabel>

#include "analyses/setup/aarm_design.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TPaintBox;

class TGeoAarmDesignForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoAarmDesignForm(QWidget* parent = nullptr);

  std::string CaptionText;
  double ForwardLength = 0.0, RearwardLength = 0.0;  // written back on "&Done"
  double Base = 0.0;
  int Side = 0;
  bool Accepted = false;

  TNumberEdit* ForwardEdit;
  TNumberEdit* RearwardEdit;
  TNumberEdit* PerpendicularEdit;
  TNumberEdit* OffsetEdit;
  QLabel* BaseLabel;
  QLabel* ForwardToPerpLabel;
  QLabel* RearwardToPerpLabel;
  TPaintBox* PaintBox1;
  QPushButton* DoneButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;

  const tAarmDesignTriangle& Shape() const { return current_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void SolveFromLengths();
  void SolveFromPerpendicular();
  void ShowDerived(bool legs);

  tAarmDesignTriangle current_, opening_;
  bool drawing_ = false;
};
