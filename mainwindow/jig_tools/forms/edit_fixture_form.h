#pragma once
// "Edit Upright/Hub/Wheel/Tire of <file>": the upright of one side (or both) as it sits in
// its fixture, every point in car and in fixture coordinates (typing in either column
// moves the other), with the wheel offset, spacer and tyre size, beside the stored upright
// jig or, without one, the points as edited. Accept writes the car points and the side's
// upright jig into the form's copy of the record; Cancel and the close box leave it as it
// was (jigs/editors/upright_editor.h does the work).
//   TGeoEditFixtureForm form; form.Record = copy; form.Sides = 1; platform::ShowModal(form);
//   if (form.Accepted) record = form.Record;

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <array>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"
#include "jigs/editors/upright_editor.h"
#include "platform/canvas.h"

class TPaintBox;

class TGeoEditFixtureForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoEditFixtureForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  int Sides = 0;  // 0 both, 1 right, 2 left
  platform::Font DrawFont;
  bool Accepted = false;

  // One row: its panel, bold name and the car and fixture X, Y, Z edits.
  struct tRowControls {
    QWidget* Panel;
    QLabel* NameLabel;
    std::array<TNumberEdit*, 3> Car;
    std::array<TNumberEdit*, 3> Jig;
  };
  std::array<tRowControls, kUprightRowCount> Rows;  // in the order of tUprightRow
  QMenuBar* MainMenu;
  QLineEdit* UprightNameEdit;
  QWidget* EditPanel;
  QWidget* SpecialPanel;
  TNumberEdit* WheelOffsetEdit;
  TNumberEdit* WheelSpacerEdit;
  TNumberEdit* TireDiameterEdit;
  TNumberEdit* TireRadiusEdit;
  TNumberEdit* TireRolloutEdit;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;
  QPushButton* VerifyButton;
  TNumberEdit* MultipleEdit;
  TPaintBox* PaintBox1;
  TPaintBox* PaintBox2;

  const tUprightEditor& Editor() const { return editor_; }
  double Multiple() const { return multiple_; }
  // The bottom of the last row shown, inside the edit panel.
  int RunningBottom() const { return runningBottom_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void BuildRow(int row, int top);
  void BuildSpecialPanel(int top);
  void FillFixtureRows();
  void FillCar(int row);
  void FillJig(int row);
  void FillTire();
  void Redraw();

  tUprightEditor editor_;
  double multiple_ = 100.0;
  bool eventsEnabled_ = false;
  bool paintingEnabled_ = false;
  int runningBottom_ = 457;
};

// Installs the form for the Parts menus' upright editor.
void InstallUprightEditorForm();
void RemoveUprightEditorForm();
