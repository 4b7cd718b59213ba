/*
 * Tables of inputs and expected results fix the behaviour of the text helpers: trimming, file
 * names and the reading of numbers. The number readers return whether the text was good and hand
 * the value back through a reference, so the tests also check what that reference holds after a
 * refusal.
 */
#include <gtest/gtest.h>

#include "core/text_routines.h"

TEST(TextRoutines, TruthValuesAndCapitals) {
  EXPECT_EQ(BooleanToText(true), "True");
  EXPECT_EQ(BooleanToText(false), "False");
  EXPECT_EQ(BooleanToTRUEfalse(true), "TRUE");
  EXPECT_EQ(BooleanToTRUEfalse(false), "false");
  // Only the letters a to z change; the bytes of ä pass through.
  EXPECT_EQ(UpperCaseText("front.gem 12_ä"), "FRONT.GEM 12_ä");
}

TEST(TextRoutines, BlanksAreSpacesOnly) {
  EXPECT_EQ(TrimLeadingBlanks("  a b \t "), "a b \t ");
  EXPECT_EQ(TrimTrailingBlanks("\t a b  "), "\t a b");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks("  x  "), "x");
  EXPECT_EQ(PadToWidth("ab", 5), "ab   ");
  EXPECT_EQ(PadToWidth("abcdef", 3), "abcdef");  // never shortens
}

// The stem ends at the first dot of the last component, so front.old.gem gives front. Dots in
// folder names do not count, nor does a leading one.
TEST(TextRoutines, ExtractFileStem) {
  struct Case {
    const char* path;
    bool drop;
    const char* stem;
  };
  const Case cases[] = {
      {"C:\\cars\\front.old.gem", true, "front"},
      {"C:\\cars\\front.old.gem", false, "front.old.gem"},
      {".profile", true, ".profile"},
      {"/home/john.doe/cars/rear.gem", true, "rear"},
      {"/home/john.doe/cars/rear.gem", false, "rear.gem"},
      {"cars/", true, ""},
      {"plain", true, "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractFileStem(c.path, c.drop), c.stem) << c.path;
}

// Whole folders are kept from the right while the result fits: with 2019 the name is 21
// characters, too long for 20 but fine for 24, where Cars would make 26.
TEST(TextRoutines, ShortenPathName) {
  struct Case {
    const char* path;
    int maximum;
    const char* shortened;
  };
  const Case cases[] = {
      {"C:\\Data\\Cars\\2019\\front.gem", 20, "C:\\...\\front.gem"},
      {"C:\\Data\\Cars\\2019\\front.gem", 24, "C:\\...\\2019\\front.gem"},
      {"C:\\Data\\Cars\\2019\\front.gem", 100, "C:\\Data\\Cars\\2019\\front.gem"},
      {"verylongfilename.gem", 8, "verylong"},
      {"/home/dax/cars/2019/front.gem", 20, "/.../2019/front.gem"},
      {"C:\\Data\\averyveryverylongname.gem", 12, "C:\\...\\avery"},  // last component cut
      {"C:\\Data\\front.gem", 4, "C:\\...\\"},  // the head alone when even it is too long
  };
  for (const auto& c : cases) EXPECT_EQ(ShortenPathName(c.path, c.maximum), c.shortened) << c.path;
}

TEST(TextRoutines, TextToNumbers) {
  double real = -1;
  EXPECT_TRUE(TextToReal(" 2.5 ", real));
  EXPECT_EQ(real, 2.5);
  EXPECT_TRUE(TextToReal("+1e3", real));
  EXPECT_EQ(real, 1000.0);
  for (const char* bad : {"", " ", "2,5", "1.5x", "nan", "inf", "+-1", "1e999"}) {
    // Set again for each text, to show that a refusal leaves the caller's number alone.
    real = 7;
    EXPECT_FALSE(TextToReal(bad, real)) << bad;
    EXPECT_EQ(real, 7);
  }
  std::int32_t integer = 0;
  EXPECT_TRUE(TextToInteger(" 06", integer));
  EXPECT_EQ(integer, 6);
  EXPECT_TRUE(TextToInteger("-12", integer));
  EXPECT_EQ(integer, -12);
  EXPECT_FALSE(TextToInteger("1.0", integer));
  // Beyond the 2147483647 that 32 bits can hold.
  EXPECT_FALSE(TextToInteger("99999999999", integer));
  EXPECT_EQ(integer, -12);
}

// A minus on the whole number covers the fraction too: -3 1/2 is -3.5, not -2.5.
TEST(TextRoutines, ParseMixedFraction) {
  struct Case {
    const char* text;
    bool read;
    double value;
  };
  const Case cases[] = {
      {"2 3/8", true, 2.375},  {"3/8", true, 0.375},  {"   2 3/8", true, 2.375},
      {"2.5", true, 2.5},      {"2 3/0", false, 2.0}, {"2 3/", false, 2.0},
      {"-3 1/2", true, -3.5},  {"abc", false, 0.0},   {"x 1/2", false, 0.5},
      {"3/8 x", false, 0.0},   {"1/0.5", true, 2.0},  {"2 3/-8", false, 2.0},
  };
  for (const auto& c : cases) {
    double value = 0;
    EXPECT_EQ(ParseMixedFraction(c.text, value), c.read) << c.text;
    // A refused text with a slash may still leave a part in value, such as 2 from "2 3/0", and
    // that is checked. For a refused text without one, the value is left open.
    if (c.read || std::string(c.text).find('/') != std::string::npos) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
  // A quotient beyond the range of a real is no number.
  double value = 0;
  // 1e308 / 0.5 is 2e308, above the largest double of about 1.8e308.
  EXPECT_FALSE(ParseMixedFraction("1e308/0.5", value));
  EXPECT_FALSE(ParseMixedFraction("1e308 1e308/0.5", value));
}
