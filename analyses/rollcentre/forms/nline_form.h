#pragma once
// Analysis > "Zoruroze N-line analysis": one corner's contact, locked-wheel point and hub
// paths from the design to the solved ride in side view, the lines square to them and the
// swing arm, with an optional chain drive that its Explain button explains. Nothing is
// written back.

#include <map>
#include <string>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "analyses/rollcentre/rc_nline.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TZorurozeForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TZorurozeForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  tNLine NLine;

  QWidget *DataPanel, *ChainPanel, *ButtonPanel;
  QCheckBox* ChainDriveCheckBox;
  TNumberEdit *ChainDriveXEdit, *ChainDriveZEdit, *ChainDriveRadiusEdit, *WheelGearRadiusEdit, *MultipleEdit;
  QPushButton *DoneButton, *HelpButton, *ExplainButton;
  TRadioGroup* SideRadioGroup;
  TPaintBox* PaintBox1;

  // A label by name ("TireConSlopeLabel", "HubCenDynamicZLabel"); nullptr for none.
  QLabel* LabelNamed(const std::string& name) const;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();
  void ComputeNLine();
  void Show(const std::string& name, const std::string& text);

  std::map<std::string, QLabel*> labels_;
  bool activated_ = false;
};
