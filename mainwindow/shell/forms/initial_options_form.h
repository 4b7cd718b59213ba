#pragma once
// "Initial Options": the dialog in which a new user chooses once how the program
// measures and names things. Each radio group sets its program-wide option at once;
// "&Done" only closes the form, so there is nothing to cancel.
//   TGeoInitialOptionsForm form; form.ShowAtStart = Welcome;
//   platform::ShowModal(form); Welcome = form.ShowAtStart;

#include <QCheckBox>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/radio_group.h"

class TGeoInitialOptionsForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoInitialOptionsForm(QWidget* parent = nullptr);

  // The form opens when the program starts while this is true; the check box shows its negation.
  bool ShowAtStart = true;

  TRadioGroup* UnitsRadioGroup;
  TRadioGroup* MotionRatioRadioGroup;
  TRadioGroup* ToeSteerRadioGroup;
  TRadioGroup* AckermannRadioGroup;
  TRadioGroup* EditCheckSumsRadioGroup;
  TRadioGroup* HalfTrackRadioGroup;
  TRadioGroup* SteeringBoxRadioGroup;
  TRadioGroup* NamesRadioGroup;
  TRadioGroup* TrackHeightRadioGroup;
  QCheckBox* DoNotShowCheckBox;
  QPushButton* DoneButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;

private:
  // One radio group and the option it sets: a boolean (item 0 false, item 1 true) or
  // the Ackermann number.
  struct tOptionGroup {
    TRadioGroup* group;
    bool* flag;
    int* number;
  };
  void RadioGroupClick(const tOptionGroup& option);
  void DoNotShowCheckBoxClick();

  std::vector<tOptionGroup> options_;
  bool changeGuard_ = false;  // the handlers act only while it is on
};
