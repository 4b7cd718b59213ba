#pragma once
// "Anti-Dive and Anti-Squat": the anti-dive, anti-lift and anti-squat report of every
// open file. The opener fills FileTable (copies of the open files' records, file 1
// first); nothing is handed back. A five-link independent as file 1 is refused with a
// message, and the memo then shows no report.

#include <vector>

#include "geometry/geometry_record.h"
#include "tables/reports/forms/report_memo_form.h"

class TGeoAnti : public TReportMemoForm {
  Q_OBJECT
public:
  explicit TGeoAnti(QWidget* parent = nullptr);

  std::vector<TSuspensionGeometryRecord> FileTable;

protected:
  void FormActivate() override;
  void PerformAnalysis() override;
};
