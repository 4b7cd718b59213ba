/*
 * Turns the text of a combo into a numeric code, keeps that code in ProgramOptions.SystemFraction
 * and writes lengths in the format it selects. NumericComboBoxChange is the one writer here and
 * LengthText reads the option on each call, so a new choice applies to the next length written.
 * The table of fractions is built apart from the code and looks the same in each format.
 */
#include "mainwindow/shell/numeric_display.h"

#include <array>
#include <string_view>

#include "core/formatting.h"
#include "core/program_options.h"
#include "platform/messages.h"

namespace {

constexpr std::array<const char*, 9> kItems{
    "Decimal XX.XXX",   "Decimal XX.XXXXX ", "16 Fraction XX X/16", "16 Fraction XX X/16 +Error",
    "32 Fraction XX X/32", "32 Fraction XX X/32 +Error", "64 Fraction XX X/64", "64 Fraction XX X/64 +Error",
    "Millimeters"};

struct tCodePiece {
  std::string_view piece;
  int code;
};
// "XX.XXXXX" contains "XX.XXX" and "/16 +Err" contains "/16": the longer pieces come first.
constexpr tCodePiece kPieces[] = {{"XX.XXXXX", 1}, {"XX.XXX", 0},   {"/16 +Err", 11},
                                  {"/16", 10},     {"/32 +Err", 21}, {"/32", 20},
                                  {"/64 +Err", 31}, {"/64", 30},     {"Milli", 90}};

constexpr int kMillimetres = 90;

}  // namespace

std::span<const char* const> NumericComboItems() { return kItems; }

int NumericDisplayCodeOf(const std::string& text) {
  // The first hit wins, so "16 Fraction XX X/16 +Error" gives 11 and never reaches the "/16"
  // piece.
  for (const tCodePiece& piece : kPieces)
    if (text.find(piece.piece) != std::string::npos) return piece.code;
  return -1;
}

void NumericComboBoxChange(const std::string& text, tMainWindowHooks& hooks) {
  const int code = NumericDisplayCodeOf(text);
  if (code != ProgramOptions.SystemFraction) {
    ProgramOptions.SystemFraction = code;
    hooks.PrepareMenus();
  }
  const std::string said = "RazOvuva  Numeric Display code " + std::to_string(code);
  platform::ShowMessage(code < 0 ? platform::Lines({"Unknown case " + text, said}) : said);
}

std::string LengthText(double inches) {
  if (ProgramOptions.SystemFraction == kMillimetres) return RealToText10(inches * 25.4);
  return InchFractionText(ProgramOptions.SystemFraction, inches);
}

void ReduceFraction(int& numerator, int& denominator) {
  // The zero test ends the loop, since 0 stays even however often it is halved. 12/32 goes through
  // 6/16 to 3/8.
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
}

std::vector<std::string> FractionTableLines() {
  std::vector<std::string> lines;
  std::string line;
  for (int i = 1; i <= 32; ++i) {
    int numerator = i, denominator = 32;
    ReduceFraction(numerator, denominator);
    // The value comes from i, not from the reduced pair: i = 12 is written as 3 over 8 with
    // 0.37500.
    const std::string entry = FixedPointText(numerator, 2, 0) + "/" + FixedPointText(denominator, 2, 0) + "=" +
                              FixedPointText(i * 0.03125, 8, 5);
    line += line.empty() ? entry : "   " + entry;
    if (i % 4 == 0) {
      lines.push_back(line);
      lines.emplace_back();
      line.clear();
    }
  }
  return lines;
}

void ShowFractionTable(tMainWindowHooks& hooks) { hooks.ShowPackageMemo(FractionTableLines()); }
