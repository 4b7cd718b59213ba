#pragma once
// "Accept the Jig calculations": an assembled corner before it is written, each point,
// arm dimension and value as original, solution and difference, with the attachment
// point chosen in the combo box. Accept or Cancel; the close box is Cancel.
//   TGeoEditJigAcceptForm form; form.Request = ...; platform::ShowModal(form);
//   form.Request.Accepted, form.Request.VerifyRequested

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <array>
#include <string>

#include "core/forms/dialog_form.h"
#include "jigs/assembly/assembly_hooks.h"
#include "mainwindow/jig_tools/accept_texts.h"

class TGeoEditJigAcceptForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoEditJigAcceptForm(QWidget* parent = nullptr);

  tAssemblyAcceptRequest Request;

  QCheckBox* VerifyCheckBox;
  QComboBox* AuxComboBox;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;
  void FormDeactivate() override;

private:
  // A panel of a name and three lines, named by its control name.
  struct tLinesPanel {
    QWidget* Panel = nullptr;
    QLabel* Name = nullptr;
    std::array<QLabel*, 3> Lines{};
  };
  tLinesPanel AddPanel(const char* name, const QString& caption, int left, int top, int height = 73);
  static void Show(tLinesPanel& panel, const tAcceptLines& lines);
  void ShowAcceptValues();
  void ShowAcceptAux(int item);

  tLinesPanel pointB_, pointE_, pointA_, pointD_, pointC_, pointF_, lower_, upper_, pointS_, pointN_, pointT_,
      pointH_, steer_, aux_;
  std::array<QLabel*, 3> camber_{}, caster_{}, toe_{};
  QLabel* camberShim_ = nullptr;
  QLabel* casterSlug_ = nullptr;
  bool activated_ = false;
  bool verify_ = false;
};
