#pragma once
// The setup form of a solid rear axle: the length changes of links 1 to 4 and of the
// lateral link, a plan sketch of the axle and its links with the changes of links 1 and
// 2 marked, and its print. "Co&mpute" hands the changes back in Setup and asks for the
// setup computation; Cancel hands back nothing. The record is never changed.

#include <QLabel>
#include <array>
#include <optional>
#include <string>

#include "analyses/setup/rear_axle_setup.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TPaintBox;
class TUpDown;

class TGeoVuduzIdirForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoVuduzIdirForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  tPartPosition Setup;
  bool Accepted = false, DoCompute = false;

  TPaintBox* PaintBox1;
  std::array<TNumberEdit*, kRearSetupLengths> LinkEdits{};  // Link1Edit .. Link4Edit, LateralEdit
  TNumberEdit* MultipleEdit;
  TUpDown* MultipleUpDown;
  QWidget* ButtonPanel;
  QWidget* MultiplierPanel;
  QPushButton* ComputeButton;
  QPushButton* CancelButton;
  QPushButton* PrintButton;

  const tRearAxleSetup& Values() const { return setup_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void PaintRearSetup();
  void PrintRearSetup();

  tRearAxleSetup setup_;
  std::optional<tRearLinkPositions> links_;
  bool painting_ = false;
};
