#pragma once
// The question asked about one asymmetric element of a file marked symmetric:
// "change the left side to match the right?" The symmetry check asks it through
// this hook so that the program can show a form that sets the two sides beside
// each other; without a form it is a plain Yes/No/Cancel question.

#include <functional>
#include <string>
#include <vector>

#include "platform/messages.h"

struct tAsymmetryValueRow {
  std::string Label;   // "X", "Y", "Z" or the names of a side-value pair
  double Right = 0.0;  // the right (reference) value
  double Left = 0.0;   // the left value that a Yes would replace
};

struct tAsymmetryQuestion {
  int Element = -1;    // element number of the symmetry check
  std::string Text;    // the complete question text
  std::vector<tAsymmetryValueRow> Rows;
};

using AsymmetryQuestionHook = std::function<platform::Answer(const tAsymmetryQuestion&)>;

// Installs the hook and returns the previous one (empty: the plain question).
AsymmetryQuestionHook InstallAsymmetryQuestion(AsymmetryQuestionHook hook);

// Asks through the installed hook; the plain question takes No when nobody can answer.
platform::Answer AskAsymmetryQuestion(const tAsymmetryQuestion& question);
