#pragma once
// The vehicle-dynamics dialog: the settings of mainwindow/compute/vehicle_dynamics_settings.h in
// its edits (each typed number applies at once and the summary follows), and the summary
// of file 1 with its rear file beside the loads and names of every open file.
//   TGeoVehDynForm form; form.FrontRecords = ...; form.FileCount = n; form.Metric = m;
//   platform::ShowModal(form);

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <map>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"

class TGeoVehDynForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoVehDynForm(QWidget* parent = nullptr);

  // The open files' records (null where a slot holds none): front files 1 to 5 and the
  // rear files paired with them by number.
  std::array<const TSuspensionGeometryRecord*, 5> FrontRecords{}, RearRecords{};
  int FileCount = 0;
  bool Metric = false;
  double Speed() const { return speed_; }
  double Radius() const { return radius_; }

  TNumberEdit* LateralGEdit;
  TNumberEdit* LatGsplitEdit;
  TNumberEdit* LongGEdit;
  TNumberEdit* LongGsplitEdit;
  TNumberEdit* VertGEdit;
  TNumberEdit* BankingEdit;
  TNumberEdit* SpeedEdit;
  TNumberEdit* RadiusEdit;
  QLabel* FrontRearLabel;
  QLabel* SpeedUnitsLabel;
  QLabel* RadiusUnitsLabel;
  TRadioGroup* VehDynRadioGroup;
  QCheckBox* TireSpringRateCheckBox;
  QCheckBox* DynamicCheckBox;
  std::array<QWidget*, 5> VehiclePanels;
  QPushButton* DoneButton;
  // The summary's labels by their names (FrontCGXvalueLabel, VerifyWbaseLabel, ...).
  QLabel* Label(const std::string& name) const { return labels_.at(name); }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  TNumberEdit* NewEdit(const char* objectName, const QString& caption, int left, int top, int width);
  QLabel* NewLabel(QWidget* parent, const std::string& name, int left, int top, int width = 80);
  void BuildSummary();
  void ShowSummary();
  bool FrontIsRear() const;

  std::map<std::string, QLabel*> labels_;
  double speed_ = 100.0, radius_ = 950.0;
  bool dynamic_ = false;
  bool events_ = false;
};
