// The number box of every dialog: what it takes and what it refuses, by its kind, its
// quantity's range and the other end of its range, and that a refusal is said once when
// the box is left, whatever the user then does in it.

#include <gmock/gmock.h>

#include "core/forms/number_edit.h"
#include "platform/scripted_messages.h"

namespace {

void Leave(TNumberEdit& box, const QString& text) {
  box.selectAll();
  box.insert(text);
  emit box.editingFinished();
}

TEST(NumberEdit, TakesWhatItsQuantityCanBeAndSaysWhyItRefusesTheRest) {
  struct tCase {
    const char* what;
    tNumberRange range;
    bool fractions;
    const char* text;
    double value;  // taken, or nothing (NaN) for a refusal
    const char* refusal;
  };
  const double no = std::nan("");
  const tCase cases[] = {
      {"any figure", {}, false, " -3.5 ", -3.5, ""},
      {"a letter", {}, false, "abc", no, "\"abc\" is not a number."},
      {"nothing", {}, false, "  ", no, "The box is empty: it needs a number."},
      {"a huge figure", {}, false, "1e300", no, "1e300 is too large: no figure of the program lies beyond 1000000 either way."},
      {"the largest", {}, false, "-1e6", -1e6, ""},
      {"a rate of 0", PositiveNumber("The spring rate"), false, "0", no, "The spring rate must be above 0: 0 was not taken."},
      {"a rate", PositiveNumber("The spring rate"), false, "250", 250.0, ""},
      {"below a least value", NumberAtLeast(1.0), false, "0.5", no, "The value must be at least 1: 0.5 was not taken."},
      {"a fraction in a plain box", {}, false, "1 3/8", no, "\"1 3/8\" is not a number."},
      {"a fraction where inches are typed so", {}, true, "-1 3/8", -1.375, ""},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ScopedScriptedMessages said;
    TNumberEdit box;
    box.SetRange(c.range);
    if (c.fractions) box.AcceptFractions();
    box.ShowValue(7.0, "7");
    int taken = 0;
    QObject::connect(&box, &TNumberEdit::ValueEdited, [&taken] { ++taken; });
    Leave(box, c.text);
    if (std::isnan(c.value)) {
      EXPECT_FALSE(box.HoldsNumber());
      EXPECT_EQ(box.Value(), 7.0);
      EXPECT_EQ(taken, 0);
      EXPECT_EQ(box.Background(), QColor(Qt::red));
      EXPECT_THAT(said->Messages(), testing::ElementsAre(c.refusal));
    } else {
      EXPECT_TRUE(box.HoldsNumber());
      EXPECT_EQ(box.Value(), c.value);
      EXPECT_EQ(taken, 1);
      EXPECT_TRUE(said->Messages().empty());
    }
  }
}

TEST(NumberEdit, TheEndsOfARangeKeepTheirOrderAndARefusalIsSaidOnce) {
  platform::ScopedScriptedMessages said;
  TNumberEdit minimum, maximum;
  minimum.PairWithMaximum(&maximum);
  minimum.ShowValue(-4.0, "-4");
  maximum.ShowValue(4.0, "4");
  Leave(minimum, "5");
  EXPECT_FALSE(minimum.HoldsNumber());
  Leave(maximum, "-5");
  EXPECT_FALSE(maximum.HoldsNumber());
  EXPECT_THAT(said->Messages(), testing::ElementsAre("The value must not be above the maximum 4: 5 was not taken.",
                                                     "The value must not be below the minimum -4: -5 was not taken."));
  // Left again as it is, the red box says nothing more; a new text that is refused is said.
  said->log.clear();
  emit minimum.editingFinished();
  EXPECT_TRUE(said->Messages().empty());
  Leave(minimum, "6");
  EXPECT_EQ(said->Messages().size(), 1u);
  // The maximum first, and the minimum fits under it; equal ends are one value.
  Leave(maximum, "10");
  Leave(minimum, "10");
  EXPECT_TRUE(minimum.HoldsNumber() && maximum.HoldsNumber());
  // A range that must not be empty refuses the same end twice.
  TNumberEdit low, high;
  low.PairWithMaximum(&high, true);
  low.ShowValue(0.0, "0");
  high.ShowValue(3.0, "3");
  Leave(high, "0");
  EXPECT_FALSE(high.HoldsNumber());
}

TEST(NumberEdit, TheViewsScaleIsAboveZeroByItsNameUnlessTheFormSaysOtherwise) {
  TNumberEdit scale, named;
  scale.setObjectName("MultipleEdit");
  for (const char* text : {"0", "-10"}) {
    scale.setText(text);
    EXPECT_FALSE(scale.HoldsNumber()) << text;
  }
  scale.setText("150");
  EXPECT_TRUE(scale.HoldsNumber());
  named.SetRange({-100.0, 100.0, false, "The offset"});
  named.setObjectName("MultipleEdit");
  named.setText("-10");
  EXPECT_TRUE(named.HoldsNumber());
}

}  // namespace
