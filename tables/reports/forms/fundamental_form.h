#pragma once
// "Fundamental Analysis": the form of the four instant-centre reports about every open
// file (fundamental, derivative, rising rate, roll centre, chosen by AnalysisOption), with
// the instant-centre calculator beside the first two. The opener fills FileTable (copies
// of the open files' records, file 1 first) and AnalysisOption; nothing is handed back.
//   TGeoFund form; form.FileTable = copies; form.AnalysisOption = 1; platform::ShowModal(form);

#include <vector>
#include <QLabel>
#include <QWidget>

#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"
#include "tables/reports/forms/report_memo_form.h"

class TGeoFund : public TReportMemoForm {
  Q_OBJECT
public:
  explicit TGeoFund(QWidget* parent = nullptr);

  std::vector<TSuspensionGeometryRecord> FileTable;
  int AnalysisOption = 0;

  QWidget* CalculatePanel;
  QLabel* Calc1Label;
  QLabel* Calc2Label;
  QLabel* Calc3Label;
  QLabel* RideCamberLabel;
  QLabel* RideScrubLabel;
  QLabel* Arm1Label;
  QLabel* High1Label;
  QLabel* Arm2Label;
  QLabel* High2Label;
  QLabel* DegreesLabel;
  TNumberEdit* RideCamberEdit;
  TNumberEdit* RideScrubEdit;

protected:
  void FormActivate() override;
  void FormResize() override;
  void PerformAnalysis() override;
  void HelpButtonClick() override;

private:
  void RideCamberEditChange(double value);
  void RideScrubEditChange(double value);
  void UpdateCalculator();

  bool calculatorReady_ = false;
  double rideCamber_ = 100.0, rideScrub_ = 10.0;
};
