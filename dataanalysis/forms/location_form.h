#pragma once
// The location dialog: where on the plot a variable is drawn, chosen on buttons laid out
// as a picture of the bands. The caller sets Choice to the variable's present band, shows
// the form modally and reads Choice back: the code of the button pressed (a band 0 to 11,
// or the codes of zep_feature_location.h); its close box is its Cancel (-9).

#include <array>
#include <cstdint>

#include "core/forms/dialog_form.h"

class TLocationForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TLocationForm(QWidget* parent = nullptr);

  std::int32_t Choice = -1;

  QPushButton *FullButton, *UpperButton, *LowerButton, *TopButton, *MiddleButton, *BottomButton;
  QPushButton *FirstButton, *SecondButton, *ThirdButton, *FourthButton, *FifthButton;
  QPushButton *Only4Button, *RemoveButton, *AutoLocateButton, *CancelButton;

protected:
  void FormActivate() override;

private:
  // The ten band buttons "&Full" to "&4th", by band 1 to 10.
  std::array<QPushButton*, 10> bandButtons_{};
};

// Shows the dialog for a variable in the given band: the code chosen.
std::int32_t AskLocationDialog(std::int32_t band);
