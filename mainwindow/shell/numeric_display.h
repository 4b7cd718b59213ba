#pragma once
// The length format of the main window (the numeric display combo beside the listings)
// and the table of 32nds that the Fractions commands show. The format code is the
// program option SystemFraction, the one the listings and the Utility > Units items read:
// 0 three decimals, 1 five, 10/11 sixteenths without/with the error, 20/21 32nds,
// 30/31 64ths, 90 millimetres; -1 marks a text the combo did not recognise.

#include <span>
#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

// The combo's items, in their order.
std::span<const char* const> NumericComboItems();

// The code a combo text stands for: the first of the known pieces it contains, longer
// pieces tested before the shorter ones they contain; -1 when it contains none.
int NumericDisplayCodeOf(const std::string& text);

// The combo changed to `text`: stores its code (preparing the menus when it changed)
// and says the code. A text it does not know is said as an unknown case and stored as -1.
void NumericComboBoxChange(const std::string& text, tMainWindowHooks& hooks);

// A length in inches as the chosen format writes it; millimetres are the length times
// 25.4 with three decimals.
std::string LengthText(double inches);

// i/32 reduced: halves numerator and denominator while the numerator is even.
void ReduceFraction(int& numerator, int& denominator);
// The eight lines of four entries each ("  1/32=  0.03125   ...") with an empty line
// after each, as the Fractions commands show them.
std::vector<std::string> FractionTableLines();
// Edit > "Fractions" and Utility > "F&ractions": the table in the package memo (screen 6).
void ShowFractionTable(tMainWindowHooks& hooks);
