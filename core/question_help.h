#pragma once
// The questions that have a Help button, each with the help topic its Help shows: one table
// for the places that ask them (platform::AskWithHelp) and for the checks that the help file
// holds a topic for each.

#include <span>

// "Warning: The Steering Box Ratio is ..." when a steered car has no ratio.
inline constexpr int kSteeringBoxRatioHelp = 1349;
// Whether to produce the reports of a run.
inline constexpr int kRunReportsHelp = 5400;
// Whether to hand the results of a run to the data analysis.
inline constexpr int kDataAnalysisHandOverHelp = 1040;
// "Leave Tarvix3?" at the exit.
inline constexpr int kLeaveProgramHelp = 1902;

struct tQuestionHelp {
  const char* Question;  // how the question begins
  int Context;
};

inline std::span<const tQuestionHelp> QuestionHelps() {
  static constexpr tQuestionHelp kQuestions[] = {
      {"Warning: The Steering Box Ratio is", kSteeringBoxRatioHelp},
      {"Do you want to produce Reports", kRunReportsHelp},
      {"Do you want Zep", kDataAnalysisHandOverHelp},
      {"Leave Tarvix3?", kLeaveProgramHelp},
  };
  return kQuestions;
}
