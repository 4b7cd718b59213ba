// The fundamental analysis (option 0), the dispatch of the four options and the
// instant-centre calculator.

#include "tables/reports/fundamental_reports.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/display_options.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/two_positions.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// The ride below the position at which the solver takes its derivatives' base.
double RideStep() { return DisplayOptions.DerivativeStep; }

// What one side of a file says: the instant centre, the contact point's Y, the
// instantaneous values and, where the solved model holds calculated derivatives, the
// instant centre they give.
struct tSideValues {
  bool Closed = true;   // the side's corner closed: a side that did not shows N/A
  bool Crossed = true;  // the arms cross: the side has an instant centre
  double Yi = kNoReportValue, Zi = kNoReportValue, Yc = kNoReportValue, D = kNoReportValue;
  double RideCamber = kNoReportValue, RollCamber = kNoReportValue, RideScrub = kNoReportValue;
  std::optional<std::array<double, 2>> Calculated;  // (Y, Z)
};

// Whether the last solved position found the side's instant centre. Parallel arms cross
// nowhere: the figure then only marks a place far outboard, from which nothing can be
// told. A copy without results has nothing to say against its figure.
bool ArmsCross(const TSuspensionGeometryRecord& file, bool right) {
  const int last = LastResultPoint(file);
  // A position whose arms do not cross leaves the instant-centre length without a value.
  return last < 0 || !IsNoValue(ResultVector(file, last)[right ? kIcLengthRight : kIcLengthLeft]);
}

// Right side first: its roll camber counts the contact point's Y inward, the left's outward.
tSideValues InstantaneousValues(const TSuspensionGeometryRecord& file, bool right) {
  tSideValues side;
  side.Closed = CornerClosed(file, right);
  if (!side.Closed) return side;
  side.Crossed = ArmsCross(file, right);
  if (!side.Crossed) return side;
  const t3Dpart* figure = nullptr;
  if (file.Model) figure = right ? file.Model->pICright.get() : file.Model->pICleft.get();
  t3Dpoint centre, contact;
  if (!PartPointAt(figure, 8, centre) || !PartPointAt(figure, 9, contact)) return side;
  side.Yi = centre.Y, side.Zi = centre.Z, side.Yc = contact.Y;
  side.D = std::sqrt(side.Zi * side.Zi + (side.Yi - side.Yc) * (side.Yi - side.Yc));
  // An instant centre on the contact point turns the wheel about that point: no camber
  // or scrub per unit of ride can be told from it.
  if (!(side.D > 0.0) || !std::isfinite(side.D)) {
    side.D = std::isfinite(side.D) ? side.D : kNoReportValue;
    return side;
  }
  side.RideCamber = std::atan(1.0 / side.D) * kDegrees;
  side.RollCamber = right ? 1.0 - side.Yc / side.D : 1.0 + side.Yc / side.D;
  side.RideScrub = -side.Zi / side.D;
  return side;
}

void WriteSide(const tSideValues& s, std::vector<std::string>& lines) {
  const bool c = s.Closed;
  if (c && !s.Crossed) {
    lines.push_back("The arms do not cross at this position: there is no instant center.");
    return;
  }
  lines.push_back("The Instant Center is at " + ResultText10(s.Yi, c) + " horizontal and " + ResultText10(s.Zi, c) + " vertical.");
  lines.push_back("The distance from the IC to the contact point is " + ResultText10(s.D, c));
  lines.push_back("");
  lines.push_back("The instantaneous Ride camber is " + ResultText10(s.RideCamber, c));
  lines.push_back("                  Roll camber is " + ResultText10(s.RollCamber, c));
  lines.push_back("                  Ride scrub is  " + ResultText10(s.RideScrub, c));
}

// The instant centre the calculated derivatives of camber and scrub give. A derivative
// the solver did not calculate reads -99 and gives none; a scrub derivative above 1 in
// magnitude puts the centre nowhere in the plane of the wheel (its Y reads -99).
void CalculatedCentre(const TSuspensionGeometryRecord& file, bool right, tSideValues& s,
                      std::vector<std::string>& lines) {
  if (!s.Closed) return;
  const int entry = right ? 1 : 2;
  const double Cd = FindModelValue(file, "Camber", entry).Second;
  if (IsNoValue(Cd) || !(std::fabs(Cd) > 0.001)) return;
  const double L = 1.0 / std::tan(Cd / kDegrees);
  const double Sd = FindModelValue(file, "Scrub", entry).Second;
  const double H = IsNoValue(Sd) ? kNoReportValue : -Sd * L;
  const double contactY = (right ? file.RightContactPoint : file.LeftContactPoint).Y;
  const bool reaches = !IsNoValue(H) && std::fabs(H) <= std::fabs(L);
  const double reach = reaches ? std::sqrt(L * L - H * H) : 0.0;
  const double Y = !reaches ? kNoReportValue : right ? contactY - reach : reach + contactY;
  if (reaches) s.Calculated = std::array{Y, H};
  // Each figure says where it comes from; a side without an instant centre has nothing to
  // hold the solver's figures against.
  const auto versus = [&s](double centreValue) { return s.Crossed ? " vs. " + ResultText10(centreValue) : std::string(); };
  lines.push_back(s.Crossed
                      ? "The solver's derivatives over its ride step of " + ResultTrimmedText10(RideStep()) +
                            ", vs. the instant center's values above:"
                      : "The solver's derivatives over its ride step of " + ResultTrimmedText10(RideStep()) + ":");
  lines.push_back("Calculated derivative Ride Camber" + ResultText10(Cd) + versus(s.RideCamber));
  lines.push_back("           length of IC arm is   " + ResultText10(L) + versus(s.D));
  lines.push_back("Calculated derivative Ride Scrub " + ResultText10(Sd) + versus(s.RideScrub));
  lines.push_back(std::string(right ? "           height of Ins.Cen is  " : "           height of Tns.Cen is  ") +
                  ResultText10(H) + versus(s.Zi));
  lines.push_back("           Instant Center is at  " + ResultText10(Y) + " and " + ResultText10(H));
  if (s.Crossed && (ResultText10(Cd) != ResultText10(s.RideCamber) || ResultText10(Sd) != ResultText10(s.RideScrub)))
    lines.push_back("           (they differ as the instant center moves over the solver's ride step)");
}

double SumOrMark(double a, double b) { return IsNoValue(a) || IsNoValue(b) ? kNoReportValue : a + b; }

// The rows of the comparison table: a 27-character label, then a column a file.
struct tComparisonRows {
  std::string FilesRight = "Files: Right side          ", LengthRight = "Instant Center length Right",
              HeightRight = "Instant Center height Right", RideCamberRight = "Instantaneous Ride Camber R",
              RollCamberRight = "Instantaneous Roll Camber R", ScrubRight = "Instantansous Ride Scrub R ";
  std::string FilesLeft = "Files: Left side           ", LengthLeft = "Instant Center length Left ",
              HeightLeft = "Instant Center height Left ", RideCamberLeft = "Instantansous Ride Camber L",
              RollCamberLeft = "Instantansous Roll Camber L", ScrubLeft = "Instantansous Ride Scrub L ",
              NetScrub = "Instantansous Net Scrub    ";

  void AddFile(int n) {
    const std::string column = "    File " + std::to_string(n);
    FilesRight += column;
    FilesLeft += column;
  }
  void AddValues(const tSideValues& right, const tSideValues& left, double net) {
    const bool both = right.Closed && left.Closed;
    for (auto [row, value, closed] : {std::tuple{&LengthRight, right.D, right.Closed},
                                      {&HeightRight, right.Zi, right.Closed},
                                      {&RideCamberRight, right.RideCamber, right.Closed},
                                      {&RollCamberRight, right.RollCamber, right.Closed},
                                      {&ScrubRight, right.RideScrub, right.Closed},
                                      {&LengthLeft, left.D, left.Closed},
                                      {&HeightLeft, left.Zi, left.Closed},
                                      {&RideCamberLeft, left.RideCamber, left.Closed},
                                      {&RollCamberLeft, left.RollCamber, left.Closed},
                                      {&ScrubLeft, left.RideScrub, left.Closed},
                                      {&NetScrub, net, both}})
      *row += ResultText10(value, closed);
  }
  void Write(std::vector<std::string>& lines) const {
    lines.push_back("");
    for (const std::string* row :
         {&FilesRight, &LengthRight, &HeightRight, &RideCamberRight, &RollCamberRight, &ScrubRight})
      lines.push_back(*row);
    lines.push_back("");
    for (const std::string* row :
         {&FilesLeft, &LengthLeft, &HeightLeft, &RideCamberLeft, &RollCamberLeft, &ScrubLeft, &NetScrub})
      lines.push_back(*row);
  }
};

void FundamentalFile(int n, const TSuspensionGeometryRecord& file, tComparisonRows& rows,
                     std::vector<std::string>& lines) {
  lines.push_back(FileNumberLine(n, file));
  rows.AddFile(n);
  if (file.RearAxle_Type) {
    lines.push_back("No analysis available for Solid Rearaxles.");
    lines.push_back("");
    lines.push_back("No analysis available for Solid Rearaxles.");
    lines.push_back("");
    return;
  }
  const auto side = [&](bool isRight) {
    lines.push_back(isRight ? "Right side:" : "Left side:");
    tSideValues values = InstantaneousValues(file, isRight);
    if (!values.Closed) lines.push_back(NotClosedLine(file, isRight));
    WriteSide(values, lines);
    CalculatedCentre(file, isRight, values, lines);
    return values;
  };
  const tSideValues right = side(true);
  lines.push_back("");
  const tSideValues left = side(false);
  // The net scrub needs both sides.
  const double net = SumOrMark(right.RideScrub, left.RideScrub);
  lines.push_back("");
  lines.push_back("The instantaneous Net scrub is   " + ResultText10(net, right.Closed && left.Closed));
  rows.AddValues(right, left, net);
  if (right.Calculated && left.Calculated) {
    const auto& [yr, zr] = *right.Calculated;
    const auto& [yl, zl] = *left.Calculated;
    double y = 0.0, z = 0.0;
    if (GeoMath::IntersectTwoLines(file.RightContactPoint.Y, 0.0, yr, zr, file.LeftContactPoint.Y, 0.0, yl, zl, true,
                                   "VudEredE Calculated Roll Center", y, z)) {
      lines.push_back("");
      lines.push_back("Calculated Roll Center is at     " + ResultText10(y) + " and " + ResultText10(z));
      // Built from the derivatives, it is where the instant centres move over the ride
      // step; the roll centre the window shows is the instant centres' own, said beside it.
      const std::optional<t3Dpoint> centre = tSolvedPosition(file).RollCentre();
      lines.push_back("           from the solver's derivatives, vs. the instant centers' roll center " +
                      (centre ? ResultText10(centre->Y) + " and " + ResultText10(centre->Z) : std::string("       N/A")));
    }
  }
  lines.push_back("");
}

}  // namespace

std::vector<std::string> FundamentalAnalysis(tReportFiles files) {
  std::vector<std::string> lines{"Fundamental Analysis:", "",
                                 "This analysis of instantaneous parameters is based on the instant center.",
                                 "This describes the movement of the tire over small displacements.", ""};
  tComparisonRows rows;
  for (std::size_t i = 0; i < files.size(); ++i) FundamentalFile(static_cast<int>(i) + 1, files[i], rows, lines);
  if (files.size() >= 2) rows.Write(lines);
  return lines;
}

bool PerformFundamentalAnalysis(int option, tReportFiles files, std::vector<std::string>& lines) {
  switch (option) {
    case 0: lines = FundamentalAnalysis(files); return true;
    case 1: lines = DerivativeAnalysis(files); return true;
    case 2: lines = RisingRateAnalysis(files); return true;
    case 3: lines = FundRCAnalysis(files); return true;
    default: lines.clear(); return false;
  }
}

std::string FundamentalCaptionStart(int option) {
  static constexpr std::array<const char*, 4> kCaptions{"Fundamental Analysis of ", "Derivative Analysis of ",
                                                        "Rising Rate Analysis of ", "Roll Center Analysis of "};
  return option >= 0 && option <= 3 ? kCaptions[static_cast<std::size_t>(option)] : "";
}

int FundamentalHelpContext(int option) { return option >= 0 && option <= 3 ? 3500 + option : 0; }

std::string UndefinedOptionMessage(int option) { return "VudErede has undefined nOption " + std::to_string(option); }

tCalculatorTexts UpdateCalculator(double rideCamber, double rideScrub) {
  if (!(std::fabs(rideCamber) > 0.001)) return {};
  const double length = 1.0 / std::tan(rideCamber / kDegrees);
  const double height = -rideScrub * length;
  tCalculatorTexts texts{ResultText10(length), ResultText10(height), ""};
  if (std::fabs(length) > 0.001) texts.Degrees = ResultText10(std::atan(height / length) * kDegrees) + " deg";
  return texts;
}
