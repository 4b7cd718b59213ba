#pragma once
// The constants list of the data-analysis window's constants editor: named values
// ("Mass  |  1234.56789") with free note lines, alive for the whole run. Owner: the
// constants editor, which fills and saves it; empty at start.

#include <string>
#include <vector>

struct tConstantsList {
  std::vector<std::string> ConstantList;
  std::vector<std::string> ConstantNotes;
  // The constants file used when a save names none.
  std::string ConstantsFileName = "CONSTANTS.CON";

  void Reset() { *this = tConstantsList{}; }
};

extern tConstantsList Constants;

void ClearConstantsList();  // the notes stay
// The lines a memo shows: every constant, then (with notes) an empty line, "Notes:" and the notes.
void ShowConstantsList(std::vector<std::string>& memo);
// The list's line of one constant: name + "  |" + the value written Str(x:12:5).
std::string ConstantLine(const std::string& name, double value);
// Replaces every line that begins with the name (so "Mass" also replaces "MassFront"),
// or appends the line when none does.
void SetConstantValue(const std::string& name, double value);
// Writes the constants file: one line per constant whose value reads as a number
// ("    1234.568  Mass  "), then "       0.000  |Notes" and the notes. A name of at most
// one character means ConstantsFileName. True when the file was written without error.
bool SaveConstantsFile(const std::string& name);
