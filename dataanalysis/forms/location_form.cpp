/*
 * Builds a modal dialog whose buttons each stand for one location code and turns the press into
 * that code. One table drives the buttons' creation, their click handlers and the list of band
 * buttons. Choice carries the value both ways: the caller stores the present band there,
 * activation uses it to pick the Enter button and then resets it, and a click stores the answer
 * before the form closes.
 */
#include "dataanalysis/forms/location_form.h"

#include "dataanalysis/zep_feature_location.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kButtonWidth = 72, kButtonHeight = 25, kGap = 6, kMargin = 8;

}  // namespace

TLocationForm::TLocationForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("LocationForm");
  setWindowTitle("Location");
  const struct {
    QPushButton** button;
    const char* name;
    const char* caption;
    const char* hint;
    std::int32_t code;
  } kButtons[] = {
      {&FullButton, "FullButton", "&Full", "Full screen", 1},
      {&UpperButton, "UpperButton", "&Upper", "Upper half", 2},
      {&LowerButton, "LowerButton", "&Lower", "Lower half", 3},
      {&TopButton, "TopButton", "&Top", "Top third", 4},
      {&MiddleButton, "MiddleButton", "&Middle", "Middle third", 5},
      {&BottomButton, "BottomButton", "&Bottom", "Bottom third", 6},
      {&FirstButton, "FirstButton", "&1st", "1st Quarter (top)", 7},
      {&SecondButton, "SecondButton", "&2nd", "2nd Quarter", 8},
      {&ThirdButton, "ThirdButton", "&3rd", "3rd Quarter", 9},
      {&FourthButton, "FourthButton", "&4th", "4th Quarter (bottom)", 10},
      {&FifthButton, "FifthButton", "&5th", "5th panel (optional)", 11},
      {&Only4Button, "Only4Button", "&Only 4", "Only 4 quarters", LocationOnlyFour},
      {&RemoveButton, "RemoveButton", "&Remove", "Remove from screen", 0},
      {&AutoLocateButton, "AutoLocateButton", "&Auto Locate", "", LocationAutoLocate},
      {&CancelButton, "CancelButton", "Cancel", "No change", LocationCancel},
  };
  for (const auto& b : kButtons) {
    *b.button = NewButton(b.name, b.caption, b.hint);
    // The code is copied into the handler because the table and the loop variable are gone by the
    // time a button is clicked. Choice is set before closing, so it is ready when the modal call
    // returns.
    connect(*b.button, &QPushButton::clicked, this, [this, code = b.code] {
      Choice = code;
      CloseForm(code == LocationCancel ? QDialog::Rejected : QDialog::Accepted);
    });
    // Bands count from 1 and the array from 0, so band 4 (Top) goes to slot 3. Codes 0 and 11 and
    // the special codes are left out and can have no default button.
    if (b.code >= 1 && b.code <= 10) bandButtons_[static_cast<std::size_t>(b.code - 1)] = *b.button;
  }
  SetEscapeButton(CancelButton);

  // A picture of the bands: the full plot one tall button, then a column each for the
  // halves, thirds and quarters, each as tall as its share; the fifth panel under the
  // quarters' column.
  const int column = kButtonWidth + kGap, plotHeight = 4 * kButtonHeight + 3 * kGap;
  // A column of count buttons shares the plot height after its gaps are taken off. The plot is 4 *
  // 25 + 3 * 6 = 118 high, so a half is (118 - 6) / 2 = 56, a third (118 - 12) / 3 = 35 by whole
  // division, and a quarter 25.
  const auto place = [&](QPushButton* button, int col, int index, int count) {
    const int height = (plotHeight - (count - 1) * kGap) / count;
    button->setGeometry(kMargin + col * column, kMargin + index * (height + kGap), kButtonWidth, height);
  };
  place(FullButton, 0, 0, 1);
  place(UpperButton, 1, 0, 2);
  place(LowerButton, 1, 1, 2);
  place(TopButton, 2, 0, 3);
  place(MiddleButton, 2, 1, 3);
  place(BottomButton, 2, 2, 3);
  place(FirstButton, 3, 0, 4);
  place(SecondButton, 3, 1, 4);
  place(ThirdButton, 3, 2, 4);
  place(FourthButton, 3, 3, 4);
  const int lowerRow = kMargin + plotHeight + kGap;
  FifthButton->setGeometry(kMargin + 3 * column, lowerRow, kButtonWidth, kButtonHeight);
  Only4Button->setGeometry(kMargin + 2 * column, lowerRow, kButtonWidth, kButtonHeight);
  const int buttonsRow = lowerRow + kButtonHeight + 2 * kGap;
  int left = kMargin;
  for (QPushButton* button : {RemoveButton, AutoLocateButton, CancelButton}) {
    button->setGeometry(left, buttonsRow, kButtonWidth + 16, kButtonHeight);
    left += kButtonWidth + 16 + kGap;
  }
  setFixedSize(kMargin + 4 * column - kGap + kMargin + 24, buttonsRow + kButtonHeight + kMargin);
}

// Choice has to be read before it is reset: after activation it no longer holds the caller's band,
// only what a button stores.
void TLocationForm::FormActivate() {
  CentreOnScreen();
  // The present band's button is the default: Enter keeps the variable where it is.
  SetEnterButton(Choice >= 1 && Choice <= 10 ? bandButtons_[static_cast<std::size_t>(Choice - 1)] : nullptr);
  Choice = -1;
}

// The band is stored before the form is shown because activation reads it.
std::int32_t AskLocationDialog(std::int32_t band) {
  TLocationForm form;
  form.Choice = band;
  platform::ShowModal(form);
  return form.Choice;
}

#include "moc_location_form.cpp"
