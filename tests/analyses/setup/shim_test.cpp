// The shim dialog keeps total = count x size and threads = 1 / size whichever is typed,
// shows its numbers eight wide, and keeps the value unless Cancel discards it.

#include <gtest/gtest.h>

#include "analyses/setup/forms/shim_form.h"
#include "analyses/setup/shim_entry.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

// The arithmetic is tested first on the bare entry, then through the dialog, where typing in one
// edit must refresh the others. Each entry test opens its own entry, because a typed value builds
// on the count and size left by the one before. The form tests set the inputs, register a script,
// show the form modally and read the result after it closes.
TEST(ShimEntry, EachTypedValueKeepsTotalEqualToCountTimesSize) {
  struct tCase {
    const char* typed;
    bool (tShimEntry::*type)(double);
    double value;
    double wantValue, wantCount, wantSize;
  };
  // Opened on 0.1 with size 0: an eighth, 0.8 shims.
  const tCase cases[] = {
      {"value", &tShimEntry::TypeValue, 0.25, 0.25, 2.0, 0.125},
      {"shims", &tShimEntry::TypeShims, 4.0, 0.5, 4.0, 0.125},
      {"size", &tShimEntry::TypeSize, 0.25, 0.2, 0.8, 0.25},
      {"threads", &tShimEntry::TypeThreads, 16.0, 0.05, 0.8, 0.0625},
  };
  // Typing a value changes the count: 0.25 / 0.125 = 2. The other three keep or set the count and
  // change the value: 4 x 0.125 = 0.5, 0.8 x 0.25 = 0.2, and 16 threads make the size 1/16, so 0.8
  // x 0.0625 = 0.05.
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.typed);
    tShimEntry e;
    e.Open(0.1, 0.0);
    EXPECT_TRUE((e.*c.type)(c.value));
    EXPECT_DOUBLE_EQ(e.Value, c.wantValue);
    EXPECT_DOUBLE_EQ(e.ShimCount, c.wantCount);
    EXPECT_DOUBLE_EQ(e.Size, c.wantSize);
    EXPECT_DOUBLE_EQ(e.Value, e.ShimCount * e.Size);
  }
}

TEST(ShimEntry, ARefusedThreadCountOrATinySizeDerivesNothing) {
  tShimEntry e;
  e.Open(0.1, 0.0);
  EXPECT_FALSE(e.TypeThreads(0.0));
  EXPECT_FALSE(e.TypeThreads(-4.0));
  EXPECT_DOUBLE_EQ(e.Size, 0.125);
  EXPECT_DOUBLE_EQ(e.Value, 0.1);
  // The tiny size stays in force, so the value typed next is stored but no count is derived from
  // it, and the count remains the 0.8 found on opening.
  EXPECT_FALSE(e.TypeSize(0.0005));
  EXPECT_FALSE(e.TypeValue(0.3));
  EXPECT_DOUBLE_EQ(e.Value, 0.3);
  EXPECT_DOUBLE_EQ(e.ShimCount, 0.8);
}

TEST(ShimForm, OpensOnAnEighthAndDerivesTheOtherEditsAsTheUserTypes) {
  TGetShimForm form;
  form.CaptionText = "Shim Lower A-arm";
  form.PromptText = "Move Lower A-arm laterally/Up";
  form.Value = 0.1;
  ScopedFormScript script([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Shim Lower A-arm");
    EXPECT_EQ(Child<QLabel>(dialog, "DescripLabel").text(), "Move Lower A-arm laterally/Up");
    EXPECT_EQ(Child<QLabel>(dialog, "OriginalLabel").text(), "Original    0.100");
    EXPECT_EQ(Child<QLineEdit>(dialog, "SizeEdit").text(), "   0.125");
    EXPECT_EQ(Child<QLineEdit>(dialog, "ThreadsEdit").text(), "   8.000");
    EXPECT_EQ(Child<QLineEdit>(dialog, "ShimsEdit").text(), "   0.800");
    Type(dialog, "ShimsEdit", "4");
    EXPECT_EQ(Child<QLineEdit>(dialog, "ValueEdit").text(), "   0.500");
    // Zero threads would mean dividing by zero: the edit turns red and the size keeps its last
    // good number.
    Type(dialog, "ThreadsEdit", "0");
    EXPECT_EQ(Child<TNumberEdit>(dialog, "ThreadsEdit").Background(), QColor(Qt::red));
    EXPECT_EQ(Child<QLineEdit>(dialog, "SizeEdit").text(), "   0.125");
    Type(dialog, "ThreadsEdit", "16");
    // Read as a number, since three decimals of text cannot show 0.0625. The count of 4 typed
    // earlier still holds, so the total becomes 4 x 0.0625 = 0.25.
    EXPECT_DOUBLE_EQ(Child<TNumberEdit>(dialog, "SizeEdit").Value(), 0.0625);
    EXPECT_EQ(Child<QLineEdit>(dialog, "ValueEdit").text(), "   0.250");
    Click(dialog, "DoneButton");
  });
  platform::ShowModal(form);
  EXPECT_TRUE(form.Accepted);
  EXPECT_DOUBLE_EQ(form.Value, 0.25);
}

TEST(ShimForm, CancelDiscardsTheValue) {
  TGetShimForm form;
  form.Value = 1.0;
  ScopedFormScript script([](QDialog& dialog) {
    Type(dialog, "ValueEdit", "2");
    Click(dialog, "CancelButton");
  });
  platform::ShowModal(form);
  // Accepted is what marks the entry as discarded; nothing is asserted about the number left in
  // Value.
  EXPECT_FALSE(form.Accepted);
}
