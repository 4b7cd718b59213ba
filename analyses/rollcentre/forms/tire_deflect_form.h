#pragma once
// Analysis > Roll Centers ... > "Tire Deflection or squish": the links locked in the
// solved position, each tyre given a spring rate, and the deflected ground plane seen
// from the chassis: the equivalent ride and roll, the camber change and the roll centre
// of the deflected tyres. Both sides at once; nothing is written back.

#include <map>
#include <string>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analyses/rollcentre/rc_tire_deflect.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class TGeoTireDeflectForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoTireDeflectForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  platform::Font Font;
  tTireDeflection Deflection;

  QWidget *LeftPanel, *RightPanel, *ChassisPanel, *RollCenterPanel, *ResultsPanel;
  QPushButton *DoneButton, *HelpButton;
  TNumberEdit *LeftTireEdit, *RightTireEdit;
  QPlainTextEdit* Memo1;
  TPaintBox* PaintBox1;

  // A label by name ("LeftDynCamberLabel", "DynRideLabel"); nullptr for none.
  QLabel* LabelNamed(const std::string& name) const;

protected:
  void FormActivate() override;
  void FormResize() override { LayoutControls(); }

private:
  void LayoutControls();
  void ComputeDeflection();
  void Show(const std::string& name, const std::string& text);

  std::map<std::string, QLabel*> labels_;
  bool activated_ = false;
};
