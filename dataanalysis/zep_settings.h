#pragma once
// The analysis window's settings in the program's settings file, section ProgramName:
// the key "ZEPwelcome" (whether the welcome is shown) and, prepared by hand, one row of
// numbers per variable under the variable's name that places and colours it:
//   SPEED=3 2 4 9 1 -1.5 2.5 2
// (its index, band, colours in files 1 and 2, custom limits in use, the two limits, the
// number format). The window writes only the welcome key. A missing file or section
// reads as empty.

#include <cstdint>
#include <string>
#include <vector>

// Reads the welcome key and every variable's row. A row whose first number is not its
// variable's index is ignored; an item that does not read, and a limit beyond what the
// window can show (not a number, or larger than 1e10 in size), is skipped, the rest of its
// row still taken, and every such item is said together in one message.
void ReadSettings();
// "DoZEPwelcome" or "QuietOpen" by ShowWelcome.
void WriteWelcomeSetting();

// The next blank-separated item of a row, which it shortens: an integer; -1 for an empty
// row, or for an item that is not an integer (its text is then added to `bad`).
std::int32_t DecodeInteger(std::string& row, std::vector<std::string>& bad);
// The next item as a real: false for an empty row, or for an item that is not a number
// (added to `bad`).
bool DecodeFloat(std::string& row, double& value, std::vector<std::string>& bad);
