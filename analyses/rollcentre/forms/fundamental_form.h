#pragma once
// Analysis > Roll Centers ... > "Fundamental analysis": the design and stored positions of
// both corners of a double A-arm car with the desired instant centre, upper inner point
// and upper A-arm length of each side, drawn in the "RC Fundamentals" picture; on
// Calculate, a report that sets side by side four ways of obtaining the moved right
// corner (the solver's stored solution, the arms turned on their jig parts, the jig
// suspension solved, and the roll-centre change between the file's last two stored
// results). It changes nothing in the geometry.

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>
#include <string>

#include "analyses/rollcentre/rc_analysis.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoRCfundamentalForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoRCfundamentalForm(QWidget* parent = nullptr);
  ~TGeoRCfundamentalForm() override;

  TSuspensionGeometryRecord Record;
  platform::Font Font;  // the main window's drawing font, for the picture
  tRcAnalysis Analysis;

  QWidget *StaticLeftPanel, *StaticRightPanel, *DynamicLeftPanel, *DynamicRightPanel, *ViewPanel, *ButtonPanel;
  QPushButton *DoneButton, *HelpButton, *ZoomButton;
  TRadioGroup *SideRadioGroup, *ViewRadioGroup;
  QCheckBox *DetailCheckBox, *CalculateCheckBox;
  TNumberEdit* MultipleEdit;
  TPaintBox* PaintBox1;
  QPlainTextEdit* Memo1;

  bool ShowCalculation = false;

  // A label of the point panels by its name (nullptr for none).
  QLabel* LabelNamed(const std::string& name) const;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { CheckFormSize(); }

private:
  void CheckFormSize();
  void ShowPoints();
  void CalculateCheckBoxClick(bool checked);

  std::map<std::string, QLabel*> labels_;
  bool userControl_ = false;
  bool initialised_ = false;
};
