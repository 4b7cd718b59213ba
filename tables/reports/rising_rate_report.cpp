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
};

// In report order.
constexpr tRatioMember kMembers[] = {
    {"Right spring", kSpringRatioRight, tMember::Spring}, {"Right shock", kShockRatioRight, tMember::Shock},
    {"Right data pot", kPotenRatioRight, tMember::Poten}, {"Left spring", kSpringRatioLeft, tMember::Spring},
    {"Left shock", kShockRatioLeft, tMember::Shock},      {"Left data pot", kPotenRatioLeft, tMember::Poten},
};

bool HasMember(const TSuspensionGeometryRecord& file, tMember kind) {
  switch (kind) {
    case tMember::Spring: return file.Want_Spring;
    case tMember::Shock: return file.Want_Shock;
    case tMember::Poten: return file.Want_Data_Pot;
  }
  return false;
}

// Per cent of the last ratio (or of its square); a ratio of 0 there, or one not computed,
// has no per cent.
double Percent(double change, double of, double lastRatio) {
  return IsNoValue(lastRatio) ? kNoReportValue : RatioOrMark(change * 100.0, of, 0.0);
}

void ReportMotionRatio(const tTwoPositions& two, const tRatioMember& member, std::vector<std::string>& lines) {
  const double M1 = two.Latest(member.Variable), M2 = two.Before(member.Variable);
  const double dRide = two.RideStep();
  const std::string R1 = RideLabel(two.Latest(kRide)), R2 = RideLabel(two.Before(kRide));
  const double change = M1 - M2, squaredChange = M1 * M1 - M2 * M2;
  lines.push_back("");
  lines.push_back(std::string("Rising Rate analysis of ") + member.Label);
  lines.push_back("Motion ratio at " + R1 + " is    " + R15(M1) + "  " + R15(M1 * M1) + " squared");
  lines.push_back("Motion ratio at " + R2 + " is    " + R15(M2) + "  " + R15(M2 * M2) + " squared");
  lines.push_back("Change in Motion ratio is      " + R15(change) + "  " + R15(squaredChange) + " squared");
  lines.push_back("Percentage change                " + R10(Percent(change, M1, M1)) + "%      " +
                  R10(Percent(squaredChange, M1 * M1, M1)) + "%");
  lines.push_back("Change in Ratio per inch/mm    " + R15(change / dRide) + "  " + R15(squaredChange / dRide) +
                  " squared");
  lines.push_back("Percentage change per inch/mm    " + R10(Percent(change / dRide, M1, M1)) + "%      " +
                  R10(Percent(squaredChange / dRide, M1 * M1, M1)) + "%");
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
    if (two.PureRideStep)
      for (const tRatioMember& member : kMembers)
        if (HasMember(file, member.Kind)) ReportMotionRatio(two, member, lines);
    lines.push_back("");
  }
  return lines;
}
