// Every report and analysis form that reads a solved corner, on a car whose corner did not
// close: the double A-arm test car steered to 5, where its left tie rod cannot reach (the
// right corner closes), and the four-link rear pushed past the travel its links allow (the
// axle closes neither end). Each report must
//   - say which corner and position did not close, once for each position;
//   - show "N/A" for every figure of that corner, never a number;
//   - show the closed corner's figures exactly as a run where both corners close does
//     (the same car with the left tie rod long enough to reach);
//   - make no figure from the no-value mark: no number of magnitude 90 or more appears
//     but the mark -99 itself (the test cars measure well under 90 inches).
//
// TO ADD AN ANALYSIS that reads solved corners: add one row to CornerReports() below,
// with
//   - its name;
//   - the car it reads (tCar::Steered, or the car of its layout: a solid axle, a
//     five-link corner, a drag link);
//   - Listing: the lines a user reads of the solved car (the report's own lines, or the
//     texts its form draws and the messages it shows), made from the record it is given;
//   - Right: the closed corner's lines within that listing; Left: the open corner's
//     figures (its lines, less what they show of the design, such as a defined length
//     or a tire radius); nullptr for a listing with no lines of its own per corner, such
//     as an axle's.
// Large design figures that are no result (a wheelbase, an angle shown unfolded near 180
// degrees) go in the row's Allowed list.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "tables/reports/anti_report.h"
#include "tables/reports/fundamental_reports.h"
#include "tables/reports/svsa_analysis.h"
#include "tables/reports/svsa_views.h"
#include "tables/reports/wtcc_analysis.h"
#include "tables/reports/rearaxle_report.h"
#include "tables/reports/birdcage_analysis.h"
#include "tables/reports/draglink_analysis.h"
#include "tables/reports/five_link_virtual.h"
#include "tables/verify_computations.h"
#include "tables/verify_points.h"
#include "tests/tables/reports/report_fixtures.h"

using namespace report_testing;

namespace {

using tLines = std::vector<std::string>;
using tListing = std::function<tLines(const TSuspensionGeometryRecord&)>;
using tCornerLines = std::function<tLines(const tLines&)>;

enum class tCar { Steered, Axle, FiveLink, DragLink };

// How the report's one line for each position that did not close begins.
std::string Said(tCar car) {
  switch (car) {
    case tCar::Axle: return "The rear axle did not close at ";
    case tCar::FiveLink: return " corner did not close at ride 15.000";
    case tCar::Steered:
    case tCar::DragLink: break;
  }
  return "The left corner did not close at ";
}

struct tCornerReport {
  const char* Name;
  tCar Car;
  tListing Listing;
  tCornerLines Right, Left;
  std::vector<double> Allowed{};
};

// The lines from the first that begins with `from` up to (not with) the first later one
// that begins with one of `to` (to the end when there is none).
tCornerLines Between(std::string from, std::vector<std::string> to = {}) {
  return [from, to](const tLines& lines) {
    tLines part;
    bool in = false;
    for (const std::string& line : lines) {
      bool end = false;
      for (const std::string& t : to) end = end || line.starts_with(t);
      if (!in && line.starts_with(from)) in = true;
      else if (in && end) break;
      if (in) part.push_back(line);
    }
    return part;
  };
}

// The lines that contain `word`, each from its character `from` on.
tCornerLines Containing(std::string word, std::size_t from = 0) {
  return [word, from](const tLines& lines) {
    tLines part;
    for (const std::string& line : lines)
      if (line.find(word) != std::string::npos) part.push_back(line.substr(std::min(from, line.size())));
    return part;
  };
}

// The lines of `part` less those that begin with one of `design` (they show design
// figures beside the corner's), each from the text `after` on where it has it.
tCornerLines Figures(tCornerLines part, std::vector<std::string> design, std::string after = "") {
  return [part, design, after](const tLines& lines) {
    tLines figures;
    for (const std::string& line : part(lines)) {
      bool skipped = false;
      for (const std::string& d : design) skipped = skipped || line.starts_with(d);
      if (skipped) continue;
      const std::size_t at = after.empty() ? std::string::npos : line.find(after);
      figures.push_back(at == std::string::npos ? line : line.substr(at + after.size()));
    }
    return figures;
  };
}

// The texts a form draws on a canvas of that size, and what it says in its boxes.
tLines Drawn(const std::function<void(platform::Canvas&)>& draw, int width = 1200, int height = 900) {
  platform::RecordingCanvas canvas(width, height);
  draw(canvas);
  return canvas.Texts();
}

// The swing-arm form's drawn texts for each side the user chooses in turn.
tListing SvsaListing(std::vector<bool> sides) {
  return [sides](const TSuspensionGeometryRecord& g) {
    tLines all;
    for (const bool right : sides) {
      tSvsaAnalysis a;
      a.Activate(g);
      a.Settings.RightSide = right;
      a.Compute();
      all.push_back(right ? "-- right" : "-- left");
      const tLines rows = Drawn([&](platform::Canvas& c) { DrawSVSAViews(a, c, 1200, 900); });
      all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
  };
}

const std::vector<tCornerReport>& CornerReports() {
  static const std::vector<tCornerReport> reports = {
      {"fundamental analysis", tCar::Steered,
       [](const TSuspensionGeometryRecord& g) { return FundamentalAnalysis({&g, 1}); },
       Between("Right side:", {"Left side:"}), Between("Left side:", {"The instantaneous Net scrub"})},
      {"derivative analysis", tCar::Steered,
       [](const TSuspensionGeometryRecord& g) { return DerivativeAnalysis({&g, 1}); },
       Between("Right side:", {"Left side:"}), Between("Left side:")},
      {"rising-rate analysis", tCar::Steered,
       [](const TSuspensionGeometryRecord& g) { return RisingRateAnalysis({&g, 1}); },
       Between("Rising Rate analysis of Right", {"The left corner", "Rising Rate analysis of Left"}),
       Figures(Between("Rising Rate analysis of Left"), {}, " is ")},
      {"roll-centre analysis", tCar::Steered,
       [](const TSuspensionGeometryRecord& g) { return FundRCAnalysis({&g, 1}); },
       Between("Force Application Point Right"), nullptr},
      {"anti-dive and anti-squat", tCar::Steered,
       [](const TSuspensionGeometryRecord& g) { return AntiAnalysis({&g, 1}); }, Between("Right side:", {"Left side:"}),
       Figures(Between("Left side:"), {"Inboard forces depend on a tire radius"})},
      {"side-view swing arm", tCar::Steered, SvsaListing({true, false}), Between("-- right", {"-- left"}),
       Figures(Between("Left side SVSA"), {"Center Gravity", "FAP point", "PitchCen Plova", "Side SwingArm"}),
       {180.0}},
      {"H-beam (WTCC)", tCar::Steered,
       [](const TSuspensionGeometryRecord& g) {
         tWtccAnalysis a;
         a.Activate(g);
         return a.Lines;
       },
       Containing("Link A-B/R"), Containing("/L", 25)},
      {"verification report", tCar::Steered,
       [](const TSuspensionGeometryRecord& g) { return tVerifyComputations(g).VerifyComputations(0); },
       Between("Double A-arm:  Right side:", {"Double A-arm: Left side:"}),
       Figures(Between("Double A-arm: Left side:"),
               {"Double A-arm", "MasterSetup", " ", "A  ", "C  ", "D  ", "F  ", "T  Steering rack", "Static Loaded",
                "A-B", "C-B", "D-E", "F-E", "T-S", "H-N", "Dist_HK", "SteerLink"})},
      {"verify points", tCar::Steered,
       [](const TSuspensionGeometryRecord& g) {
         tLines lines;
         for (const auto& [a, b] : {std::pair{2, 5}, {102, 105}}) {
           const tVerifiedPointPair pair = VerifyPoints(g, a, b);
           for (const tVerifiedPoint& p : pair.Points)
             lines.push_back((a < 100 ? "R| " : "L| ") + p.Dynamic[0] + " " + p.Dynamic[1] + " " + p.Dynamic[2]);
           lines.push_back((a < 100 ? "R| " : "L| ") + pair.DynamicDistance);
           if (!pair.NotClosed.empty()) lines.push_back(pair.NotClosed);
         }
         return lines;
       },
       Containing("R| "), Containing("L| ")},
      {"rear axle report", tCar::Axle,
       [](const TSuspensionGeometryRecord& g) {
         tRearaxleDrawing drawing;
         return ProduceRearaxleReport(g, drawing);
       },
       nullptr, nullptr, {180.0}},
      {"bird cage", tCar::Axle,
       [](const TSuspensionGeometryRecord& g) {
         const tBirdcageResults results = ComputeBirdcage(g);
         const tBirdcageTexts t = BirdcageTexts(results);
         tLines lines;
         for (const auto& row : t.Cells) lines.push_back(row[0] + row[1] + row[2] + row[3] + row[4] + row[5]);
         lines.insert(lines.end(), {t.RollDynSteer, t.RollDynSteerDeg});
         for (const bool right : {false, true}) {
           tDrawingUnit unit;
           unit.Init(g.Metric_Units);
           const tLines drawn = Drawn([&](platform::Canvas& c) { DrawBirdcageSide(g, results, right, unit, c); }, 600, 300);
           lines.insert(lines.end(), drawn.begin(), drawn.end());
           unit.Done();
         }
         return lines;
       },
       nullptr, nullptr, {180.0}},
      {"axle side-view swing arm", tCar::Axle, SvsaListing({true}), nullptr, nullptr, {180.0}},
      {"five-link virtual instant centre", tCar::FiveLink,
       [](const TSuspensionGeometryRecord& g) {
         tLines lines;
         tFiveLinkAnalysis a;
         a.Activate(g);
         a.Settings.Dynamic = true;
         for (const bool right : {true, false}) {
           a.Settings.RightSide = right;
           a.Analyse();
           lines.push_back(right ? "-- right" : "-- left");
           tDrawingUnit unit;
           unit.Init(g.Metric_Units);
           const tLines drawn = Drawn([&](platform::Canvas& c) { DrawFiveLink(a, unit, c, 1200, 900); });
           lines.insert(lines.end(), drawn.begin(), drawn.end());
           unit.Done();
         }
         return lines;
       },
       // Both corners are open there: every line is the open corners'.
       nullptr, Between("-- right")},
      {"drag-link steering", tCar::DragLink,
       [](const TSuspensionGeometryRecord& g) {
         tDraglinkAnalysis a;
         a.Activate(g);
         return Drawn([&](platform::Canvas& c) { DrawDraglinkViews(a, c, 800, 600); }, 800, 600);
       },
       nullptr, nullptr},
  };
  return reports;
}

// The numbers of a line that are 90 or more in magnitude and are not the mark.
std::vector<double> MadeFromTheMark(const std::string& line, const std::vector<double>& allowed) {
  std::vector<double> found;
  for (const double v : Numbers(line)) {
    if (v == -99.0 || std::fabs(v) < 90.0) continue;
    bool listed = false;
    for (const double a : allowed) listed = listed || std::fabs(std::fabs(v) - a) < 10.0;
    if (!listed) found.push_back(v);
  }
  return found;
}

bool HasNumber(const std::string& line) { return !Numbers(line).empty(); }

// The double A-arm test car at steer 5 over two rides a small step apart; `reach` gives
// the left tie rod the length to reach there. The left corner is open without it.
class tSteeredCar : public tSolvedTestCar {
public:
  explicit tSteeredCar(bool reach) {
    if (reach) {
      // The left steering arm and tie rod moved forward from 5 to 8 ahead of the axle: the
      // longer arm reaches the rack's end at this steer. The right corner is not touched.
      g().Points[108].X = g().Points[109].X = -8.0;
    }
    Compute(0.0, 0.01, 0.0, 5.0);
  }
};

// The four-link rear axle at a ride far beyond its links' reach: the axle does not close.
class tAxleCar : public tSolvedTestCar {
public:
  tAxleCar() : tSolvedTestCar("four_link_panhard_rear.gem") { Compute(40.0, 40.0); }
};

}  // namespace

TEST(OpenCornerReports, NoFigureOfACornerThatDidNotCloseIsANumber) {
  tSteeredCar open(false), closed(true);
  ASSERT_TRUE(open.g().Model && open.g().Model->CornerOpen[1]) << "the left corner was to stay open";
  ASSERT_FALSE(open.g().Model->CornerOpen[0]);
  ASSERT_FALSE(closed.g().Model->CornerOpen[0] || closed.g().Model->CornerOpen[1]) << "both were to close";
  tAxleCar axle;
  ASSERT_TRUE(axle.g().Model && axle.g().Model->CornerOpen[0] && axle.g().Model->CornerOpen[1]);
  tSolvedTestCar axleAtRest("four_link_panhard_rear.gem");
  axleAtRest.Compute(0.0, 0.0);
  // The five-link sample past the travel its links allow (neither corner closes), and the
  // drag-link sample steered to 5, where its left corner does not close.
  tSolvedTestCar fiveLink("FiveLinkIndepDemo.gem", SampleFolder()), fiveLinkAtRide("FiveLinkIndepDemo.gem", SampleFolder());
  fiveLink.Compute(15.0, 15.0);
  fiveLinkAtRide.Compute(1.0, 1.0);
  ASSERT_TRUE(fiveLink.g().Model && fiveLink.g().Model->CornerOpen[0] && fiveLink.g().Model->CornerOpen[1]);
  tSolvedTestCar dragLink("DragDemo.gem", SampleFolder()), dragLinkAhead("DragDemo.gem", SampleFolder());
  dragLink.Compute(0.0, 0.0, 0.0, 5.0);
  dragLinkAhead.Compute(0.0, 0.0);
  ASSERT_TRUE(dragLink.g().Model && dragLink.g().Model->CornerOpen[1] && !dragLink.g().Model->CornerOpen[0]);
  ASSERT_FALSE(dragLinkAhead.g().Model->CornerOpen[0] || dragLinkAhead.g().Model->CornerOpen[1]);
  struct tCars {
    tSolvedTestCar &Open, &Closed;
  };
  const std::map<tCar, tCars> cars = {{tCar::Steered, {open, closed}},
                                      {tCar::Axle, {axle, axleAtRest}},
                                      {tCar::FiveLink, {fiveLink, fiveLinkAtRide}},
                                      {tCar::DragLink, {dragLink, dragLinkAhead}}};

  for (const tCornerReport& report : CornerReports()) {
    SCOPED_TRACE(report.Name);
    const tCars& car = cars.at(report.Car);
    const tLines lines = report.Listing(car.Open.g());
    // Where every corner closes: the lines the open car shares with it are no figure of
    // the corner that did not close (design figures, the closed corner's own).
    const tLines reference = report.Listing(car.Closed.g());
    const std::set<std::string> shared(reference.begin(), reference.end());
    ASSERT_FALSE(lines.empty());

    // Said once for each position, and said at all.
    std::set<std::string> said;
    for (const std::string& line : lines)
      if (line.find("did not close") != std::string::npos) {
        EXPECT_TRUE(said.insert(line).second) << "said twice: " << line;
        EXPECT_NE(line.find(Said(report.Car)), std::string::npos)
            << line;
      }
    EXPECT_FALSE(said.empty()) << "the report does not say which corner did not close";

    // No figure made from the mark.
    for (const std::string& line : lines)
      if (!shared.contains(line)) {
        EXPECT_TRUE(MadeFromTheMark(line, report.Allowed).empty()) << "a figure made from the mark: " << line;
      }

    // Every figure of the corner that did not close is N/A, none a number.
    bool notApplicable = false;
    for (const std::string& line : lines) notApplicable = notApplicable || line.find("N/A") != std::string::npos;
    EXPECT_TRUE(notApplicable);
    if (report.Left) {
      const tLines left = report.Left(lines);
      EXPECT_FALSE(left.empty());
      for (const std::string& line : left)
        if (line.find("did not close") == std::string::npos) {
          EXPECT_FALSE(HasNumber(line)) << "a number of the open corner: " << line;
        }
    }
    // The closed corner's lines: as where both close.
    if (report.Right) {
      const tLines right = report.Right(lines);
      EXPECT_FALSE(right.empty());
      EXPECT_EQ(right, report.Right(reference));
    }
  }
}

