// The rising-rate analysis (option 2 of the fundamental analysis form): how the motion
// ratio of every spring, shock and data potentiometer changes over the last ride step.

#include "core/formatting.h"
#include "tables/reports/fundamental_reports.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/two_positions.h"

namespace {

enum class tMember { Spring, Shock, Poten };

struct tRatioMember {
  const char* Label;
  int Variable;
  tMember Kind;
  bool Right;
};

// In report order.
constexpr tRatioMember kMembers[] = {
    {"Right spring", kSpringRatioRight, tMember::Spring, true}, {"Right shock", kShockRatioRight, tMember::Shock, true},
    {"Right data pot", kPotenRatioRight, tMember::Poten, true}, {"Left spring", kSpringRatioLeft, tMember::Spring, false},
    {"Left shock", kShockRatioLeft, tMember::Shock, false},      {"Left data pot", kPotenRatioLeft, tMember::Poten, false},
};

bool HasMember(const TSuspensionGeometryRecord& file, tMember kind) {
  switch (kind) {
    case tMember::Spring: return file.Want_Spring;
    case tMember::Shock: return file.Want_Shock;
    case tMember::Poten: return file.Want_Data_Pot;
  }
  return false;
}

// Per cent of the last ratio (or of its square); a ratio of 0 there has no per cent.
double Percent(double change, double of) { return RatioOrMark(change * 100.0, of, 0.0); }

// The member's lines over the step; a ratio not computed at either position leaves every
// figure made from it the mark, and a corner that did not close shows N/A.
void ReportMotionRatio(const tTwoPositions& two, const tRatioMember& member, bool closed,
                       std::vector<std::string>& lines) {
  const double M1 = two.Latest(member.Variable), M2 = two.Before(member.Variable);
  const bool known = closed && !IsNoValue(M1) && !IsNoValue(M2);
  const double dRide = two.RideStep();
  const std::string R1 = RideLabel(two.Latest(kRide)), R2 = RideLabel(two.Before(kRide));
  const auto square = [&](double m) { return closed && !IsNoValue(m) ? m * m : kNoReportValue; };
  const auto made = [&](double value) { return known ? value : kNoReportValue; };
  const double change = made(M1 - M2), squaredChange = made(M1 * M1 - M2 * M2);
  const auto percent = [&](double of, double value) { return known ? Percent(value, of) : kNoReportValue; };
  lines.push_back("");
  lines.push_back(std::string("Rising Rate analysis of ") + member.Label);
  lines.push_back("Motion ratio at " + R1 + " is    " + ResultText15(M1, closed) + "  " + ResultText15(square(M1), closed) + " squared");
  lines.push_back("Motion ratio at " + R2 + " is    " + ResultText15(M2, closed) + "  " + ResultText15(square(M2), closed) + " squared");
  lines.push_back("Change in Motion ratio is      " + ResultText15(change, closed) + "  " + ResultText15(squaredChange, closed) +
                  " squared");
  lines.push_back("Percentage change                " + ResultText10(percent(M1, change), closed) + "%      " +
                  ResultText10(percent(M1 * M1, squaredChange), closed) + "%");
  lines.push_back("Change in Ratio per inch/mm    " + ResultText15(made(change / dRide), closed) + "  " +
                  ResultText15(made(squaredChange / dRide), closed) + " squared");
  lines.push_back("Percentage change per inch/mm    " + ResultText10(percent(M1, change / dRide), closed) + "%      " +
                  ResultText10(percent(M1 * M1, squaredChange / dRide), closed) + "%");
}

}  // namespace

std::vector<std::string> RisingRateAnalysis(tReportFiles files) {
  std::vector<std::string> lines{"Rising Rate Analysis:", "", "This analysis of Rising Rate depends on motion ratios.",
                                 "The User must perform consecutive calculations with a small change in Ride Height.",
                                 ""};
  for (std::size_t i = 0; i < files.size(); ++i) {
    const TSuspensionGeometryRecord& file = files[i];
    lines.push_back(FileNumberLine(static_cast<int>(i) + 1, file));
    const tTwoPositions two = ReadTwoPositions(file, lines);
    if (two.PureRideStep) {
      const bool closed[2] = {SideClosed(two, true, nullptr), SideClosed(two, false, nullptr)};
      bool said[2] = {false, false};
      for (const tRatioMember& member : kMembers) {
        if (!HasMember(file, member.Kind)) continue;
        const std::size_t side = member.Right ? 0 : 1;
        // A corner that did not close is said once, before its first member.
        if (!closed[side] && !said[side]) {
          lines.push_back("");
          SideClosed(two, member.Right, &lines);
          said[side] = true;
        }
        ReportMotionRatio(two, member, closed[side], lines);
      }
    }
    lines.push_back("");
  }
  return lines;
}
