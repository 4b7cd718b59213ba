#pragma once
// The four reports of the fundamental analysis form about the open files (file n is
// files[n - 1]): what each side's front-view instant centre says of ride camber, roll
// camber and scrub (the fundamental analysis); the derivatives of the last two computed
// positions, one small ride step apart, turned into instant centres and swing arms (the
// derivative analysis); the change of every motion ratio over that step (rising rate);
// and the right side's roll centre, force application point and arm pivots over that
// step (roll centre). Each report is a list of lines, built from the copies alone.
// A value that cannot be computed is written as -99, and nothing is computed from it. A
// corner that did not close (at the last solved position, or at either of the two
// positions) is said once for each position, and every figure it would give, with those
// of the whole car that need it, shows N/A.

#include <span>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"

using tReportFiles = std::span<const TSuspensionGeometryRecord>;

enum class tFundamentalOption : int { Fundamental = 0, Derivative = 1, RisingRate = 2, RollCentre = 3 };

std::vector<std::string> FundamentalAnalysis(tReportFiles files);
std::vector<std::string> DerivativeAnalysis(tReportFiles files);
std::vector<std::string> RisingRateAnalysis(tReportFiles files);
std::vector<std::string> FundRCAnalysis(tReportFiles files);

// The report of option 0 to 3; false (no lines) for any other option.
bool PerformFundamentalAnalysis(int option, tReportFiles files, std::vector<std::string>& lines);
// "Fundamental Analysis of ", "Derivative Analysis of ", ... for options 0 to 3, empty otherwise.
std::string FundamentalCaptionStart(int option);
// The help context of the option (3500 + option), 0 for an option outside 0 to 3.
int FundamentalHelpContext(int option);
// "VudErede has undefined nOption " and the number.
std::string UndefinedOptionMessage(int option);

// The instant-centre calculator: the arm length and height of a ride camber (degrees
// per unit of ride) and ride scrub, and the angle of the arm. Empty texts clear a label.
struct tCalculatorTexts {
  std::string Arm, High, Degrees;
};
tCalculatorTexts UpdateCalculator(double rideCamber, double rideScrub);
