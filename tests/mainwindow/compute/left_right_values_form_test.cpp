// The left and right value dialog: it shows the values passed in, takes what is typed
// as a number, keeps the last good value of an edit that does not read, and takes the
// values only by Done: Cancel and the close box leave them as they were.

#include <QApplication>
#include <gtest/gtest.h>

#include "mainwindow/compute/forms/get_real_left_right_form.h"
#include "platform/qt/modal.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::ScopedFormScript;

TEST(LeftRightValuesForm, OnlyDoneTakesTheValuesLastTypedCorrectly) {
  enum class tClose { Done, CloseBox, Cancel };
  for (const tClose close : {tClose::Done, tClose::CloseBox, tClose::Cancel}) {
    TGetRealLeftRightForm form;
    form.CaptionText = "Tire loads";
    form.DescripText = "Left and right";
    form.LeftValue = 1.5;
    form.RightValue = -2.0;
    ScopedFormScript script([&](QDialog& dialog) {
      auto& shown = dynamic_cast<TGetRealLeftRightForm&>(dialog);
      EXPECT_EQ(shown.windowTitle(), "Tire loads");
      EXPECT_EQ(shown.ValueLeftEdit->text(), "1.500");
      EXPECT_EQ(shown.OriginalRightLabel->text(), "Original -2.000");
      shown.ValueLeftEdit->setText("2.25");
      shown.ValueRightEdit->setText("3");
      shown.ValueRightEdit->setText("3x");  // red: the value stays 3
      EXPECT_FALSE(shown.ValueRightEdit->HoldsNumber());
      if (close == tClose::Done) Click(shown, "UseButton");
      if (close == tClose::Cancel) Click(shown, "CancelButton");
      if (close == tClose::CloseBox) shown.close();
    });
    platform::ShowModal(form);
    EXPECT_EQ(form.Accepted, close == tClose::Done);
    // The form holds what was typed; only an accepted form is read by its caller.
    EXPECT_EQ(form.LeftValue, 2.25);
    EXPECT_EQ(form.RightValue, 3.0);
  }
}
