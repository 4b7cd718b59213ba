#pragma once
// A look into one open file's solved model while the program runs: the parts of the
// moving (or the static) vehicle and the stored values, each listed whole and chosen one
// at a time into the general memo. The form only reads the file, which the opener keeps
// alive while the form is shown.
//   TGeometryDebugForm form; form.File = &file; platform::ShowModal(form);

#include <QComboBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/forms/dialog_form.h"

class tGeometryUnit;
struct t3Dbody;
struct t3Dvalues;
struct tKinematicModel;

class TGeometryDebugForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeometryDebugForm(QWidget* parent = nullptr);

  const tGeometryUnit* File = nullptr;

  // 1: a quarter of the width for the parts, 2: half, 3: three quarters.
  int Layout() const { return layout_; }
  // 0: the lists, 1: a part chosen, 2: a value chosen.
  int View() const { return view_; }

  QMenuBar* MainMenu;
  QWidget* Client;
  QWidget* PartsPanel;
  QComboBox* PartsComboBox;
  QPlainTextEdit* PartsMemo;
  QWidget* ValuesPanel;
  QComboBox* ValuesComboBox;
  QPlainTextEdit* ValuesMemo;
  QPlainTextEdit* GeneralMemo;
  QPushButton* DoneButton;
  QPushButton* View3dButton;

  // The menu's commands.
  void ListVehicle(bool staticVehicle);
  void SetLayout(int layout);

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  // The file's solved model, or null before it has been solved.
  const tKinematicModel* Model() const;
  const t3Dbody* Vehicle(bool staticVehicle) const;
  const t3Dvalues* Values() const;
  void PartsComboBoxChange(int index);
  void ValuesComboBoxChange(int index);
  void View3dButtonClick();
  void LayOut();

  int layout_ = 2;
  int view_ = 0;
  bool filling_ = false;
};
