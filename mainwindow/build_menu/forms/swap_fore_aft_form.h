#pragma once
// The fore-aft swap form: the points before and after the swap (the right side of an
// independent suspension, both sides' links of a solid axle) and the boxes that choose
// what swaps. Accept writes the swapped points into the form's record copy; Cancel and
// the close box leave it untouched (mainwindow/build_menu/swap_fore_aft.h does the work).
//   TGeoSwapForeAftForm form; form.Record = ...; platform::ShowModal(form);
//   if (form.Accepted) ... form.Record ...

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/forms/dialog_form.h"
#include "mainwindow/build_menu/swap_fore_aft.h"

class TGeoSwapForeAftForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoSwapForeAftForm(QWidget* parent = nullptr);

  TSuspensionGeometryRecord Record;
  bool Accepted = false;
  tSwapForeAft Swap;

  // One point row: its caption and the static and swapped X, Y, Z.
  struct tRow {
    QLabel* Point;
    std::array<QLabel*, 3> Static, Swapped;
  };
  // A panel: its caption, rows (D, E, F, 5 or A, B, C, 5) and the three boxes.
  struct tPanel {
    QWidget* Panel;
    QLabel* Caption;
    std::array<tRow, 4> Rows;
    QCheckBox *SwapBox, *LeftBox, *RightBox;
  };
  tPanel UpperPanel, LowerPanel;
  QPushButton *AcceptButton, *CancelButton;

  void AcceptButtonClick();
  void CancelButtonClick();
  void CheckBoxClick();

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  tPanel NewPanel(const char* prefix, const char* rowLetters, const char* swapCaption, int top);
  void ShowPoints(bool swapped);

  bool ready_ = false;  // the boxes act only once the form is filled
};
