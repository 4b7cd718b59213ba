// The roll-centre family's dialogs on the sample cars that have no upper A-arm (a strut, an
// independent five-link, a solid axle), inch and metric: every instant centre and roll
// centre a dialog shows is the solver's for that car (the design one at the design
// position, the solved one lowered by the ride) or N/A, never a figure made from a part
// the car lacks; left mirrors right; the metric twin shows the inch car's figures in
// millimetres; what a dialog cannot do on the car is said once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "geometry/geo_point.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "suspension/solved_values.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"
#include "tests/support/text_numbers.h"

namespace {

constexpr const char* kFamily[] = {"TGeoRCmovementForm",     "TGeoRCstableGeometryForm", "TGeoRCstableNumericalForm",
                                   "TGeoRCdebugDesiredForm", "TGeoRCfundamentalForm",    "TGeoRC_4barTheoryForm"};

// A shown point: its three figures, or nothing for a field that reads N/A.
using tShown = std::vector<std::optional<double>>;

// The last three 10-character fields of a point row (a row may start with its caption).
tShown Read(const std::string& text) {
  tShown shown;
  if (text.size() < 30) return shown;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string field = text.substr(text.size() - 30 + 10 * k, 10);
    if (field.find("N/A") != std::string::npos) {
      shown.emplace_back();
    } else {
      const std::vector<double> n = testing_support::NumbersIn(field);
      if (n.size() == 1) shown.emplace_back(n[0]);
    }
  }
  return shown;
}

// What the dialogs of a car show: each centre label's text, by dialog and label.
struct tShownCar {
  std::map<std::string, std::string> Labels;  // "<dialog> <label>" -> text
  std::map<std::string, int> Said;            // boxes said at each opening
  std::vector<std::string> Texts;             // every label's text
};

// The point rows of the design and the solved corner (the four-bar dialog names them its own way).
const std::regex kCentreLabel("(Static|Dynamic)(Left|Right)(InsCen|UnderCG)Label|(Dyn)?(Left|Right)(Kinematic|KineUCG)Label");
bool Solved(const std::string& label) { return label.starts_with("Dyn"); }
bool Instant(const std::string& label) {
  return label.find("InsCen") != std::string::npos || label.find("Kinematic") != std::string::npos;
}

tShownCar OpenFamily(TSuspensionGeometryRecord& g) {
  tShownCar shown;
  for (const char* dialog : kFamily) {
    platform::ScopedScriptedMessages said;
    testing_support::ScopedFormScript script([&](QDialog& form) {
      // The explain step that shows the solved corner beside the design one.
      if (form.findChild<QLineEdit*>("ExplainNumberEdit")) testing_support::Type(form, "ExplainNumberEdit", "1");
      for (const QLabel* label : form.findChildren<QLabel*>()) {
        const std::string name = label->objectName().toStdString(), text = label->text().toStdString();
        shown.Texts.push_back(std::string(dialog) + " " + name + ": " + text);
        if (std::regex_match(name, kCentreLabel) && !text.empty()) shown.Labels[std::string(dialog) + " " + name] = text;
      }
    });
    tAnalysisRequest request;
    request.Record = g;
    EXPECT_TRUE(ShowAnalysisDialog(dialog, request)) << dialog;
    shown.Said[dialog] = static_cast<int>(said->Texts().size());
  }
  return shown;
}

// The solver's centre of a side and its roll centre under the centre of gravity, lowered by `ride`.
struct tSolverCentres {
  std::optional<t3Dpoint> Instant, UnderCG;
};
tSolverCentres SolverCentres(const TSuspensionGeometryRecord& g, bool right, double ride) {
  tSolverCentres c;
  const auto corner = tSolvedPosition(g).Corner(right);
  if (!corner) return c;
  const auto ic = corner->FrontViewCentre();
  if (!ic) return c;
  const t3Dpoint contact = corner->Contact();
  c.Instant = t3Dpoint{contact.X, ic->Y, ic->Z - ride, 0};
  const double y = DesignPoint(g, 199).Y;
  const double t = (y - contact.Y) / (ic->Y - contact.Y);
  c.UnderCG = t3Dpoint{contact.X, y, contact.Z - ride + t * (ic->Z - contact.Z), 0};
  return c;
}

class SampleCarCentres : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override { InstallRollCentreForms(); }
  void TearDown() override { RemoveRollCentreForms(); }
};

TEST_P(SampleCarCentres, EveryCentreShownIsTheSolversOrNA) {
  std::map<std::string, std::string> inch;
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "inch");
    report_testing::tSolvedTestCar car(GetParam(), report_testing::SampleFolder());
    if (metric) car.unit.ConvertUnits(true);
    const double unit = metric ? 25.4 : 1.0, ride = 1.0 * unit;
    // The design position first: the solver's centres there are the design ones.
    car.Compute(0.0, 0.0);
    tSolverCentres design[2] = {SolverCentres(car.g(), true, 0.0), SolverCentres(car.g(), false, 0.0)};
    car.Compute(ride, ride);
    tSolverCentres solved[2] = {SolverCentres(car.g(), true, ride), SolverCentres(car.g(), false, ride)};
    const tShownCar shown = OpenFamily(car.g());
    ASSERT_FALSE(shown.Labels.empty());
    for (const auto& [key, text] : shown.Labels) {
      SCOPED_TRACE(key + ": " + text);
      const tShown figures = Read(text);
      ASSERT_EQ(figures.size(), 3u);
      const std::string label = key.substr(key.find(' ') + 1);
      const bool right = label.find("Right") != std::string::npos, dynamic = Solved(label);
      const tSolverCentres& ref = (dynamic ? solved : design)[right ? 0 : 1];
      const std::optional<t3Dpoint>& want = Instant(label) ? ref.Instant : ref.UnderCG;
      if (!figures[1] || !figures[2]) continue;  // N/A: nothing is claimed
      ASSERT_TRUE(want) << "a centre the solver did not find";
      const double tolerance = 2e-3 * unit;
      EXPECT_NEAR(*figures[1], want->Y, tolerance);
      EXPECT_NEAR(*figures[2], want->Z, tolerance);
      // The symmetric car: the other side's label shows the mirror image.
      std::string twin = key;
      twin.replace(twin.find(right ? "Right" : "Left"), right ? 5 : 4, right ? "Left" : "Right");
      if (shown.Labels.contains(twin)) {
        const tShown other = Read(shown.Labels.at(twin));
        ASSERT_EQ(other.size(), 3u);
        ASSERT_TRUE(other[1] && other[2]) << shown.Labels.at(twin);
        EXPECT_NEAR(*other[1], -*figures[1], tolerance);
        EXPECT_NEAR(*other[2], *figures[2], tolerance);
      }
    }
    for (const std::string& text : shown.Texts) EXPECT_EQ(text.find("-99"), std::string::npos) << text;
    for (const auto& [dialog, boxes] : shown.Said) EXPECT_LE(boxes, 2) << dialog;
    if (!metric) {
      inch = shown.Labels;
      continue;
    }
    // The twin shows the inch car's figures in millimetres, and N/A where it does.
    ASSERT_EQ(shown.Labels.size(), inch.size());
    for (const auto& [key, text] : shown.Labels) {
      SCOPED_TRACE(key);
      const tShown mm = Read(text), in = Read(inch.at(key));
      ASSERT_EQ(mm.size(), in.size());
      for (std::size_t k = 0; k < mm.size(); ++k) {
        ASSERT_EQ(mm[k].has_value(), in[k].has_value()) << text << " | " << inch.at(key);
        if (mm[k]) {
          EXPECT_NEAR(*mm[k], *in[k] * 25.4, 0.05) << text << " | " << inch.at(key);
        }
      }
    }
  }
}

// The lines of a memo that begin with the text.
std::vector<std::string> MemoLines(const std::string& memo, const std::string& start) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at <= memo.size()) {
    const std::size_t end = std::min(memo.find('\n', at), memo.size());
    const std::string line = memo.substr(at, end - at);
    if (line.starts_with(start)) lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

// The ride range, its altered arm and the derivative analysis turn the upper A-arms: on a
// car without them the range is not run, which is said once however often it is asked for,
// and the derivative analysis stands on the solver's centres (the distance from the contact
// the same on both sides, in millimetres on the metric twin) with N/A for the arm.
TEST_P(SampleCarCentres, TheRangeIsRefusedOnceAndTheDerivativesStandOnTheSolversCentres) {
  std::optional<double> inchLength;
  for (const bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "inch");
    report_testing::tSolvedTestCar car(GetParam(), report_testing::SampleFolder());
    if (metric) car.unit.ConvertUnits(true);
    const double unit = metric ? 25.4 : 1.0;
    car.Compute(0.0, 0.0);
    std::optional<double> solverLength;
    if (const auto corner = tSolvedPosition(car.g()).Corner(true))
      if (const auto ic = corner->FrontViewCentre())
        solverLength = std::hypot(ic->Y - corner->Contact().Y, ic->Z - corner->Contact().Z);
    car.Compute(unit, unit);
    for (const char* dialog : {"TGeoRCmovementForm", "TGeoRCstableNumericalForm", "TGeoRC_4barTheoryForm"}) {
      SCOPED_TRACE(dialog);
      // The four-bar dialog's trial alters the right upper arm, pressed in its length box.
      const bool fourBar = std::string(dialog) == "TGeoRC_4barTheoryForm";
      platform::ScopedScriptedMessages said;
      std::string memo;
      std::vector<std::string> texts;
      testing_support::ScopedFormScript script([&](QDialog& form) {
        for (int k = 0; k < 2; ++k) {
          if (!fourBar) {
            testing_support::Click(form, "CalculateRangeButton");
            continue;
          }
          QWidget& box = testing_support::Child<QWidget>(form, "DesiredUpperLengthRightEdit");
          QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), box.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
          QCoreApplication::sendEvent(&box, &press);
        }
        if (auto* bar = form.findChild<QScrollBar*>("ExplainScrollBar")) bar->setValue(bar->value() + 3);
        if (std::string(dialog) == "TGeoRCmovementForm") {
          testing_support::Click(form, "DerivativeButton");
          memo = form.findChild<QPlainTextEdit*>()->toPlainText().toStdString();
        }
        for (const QLabel* label : form.findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
        texts.push_back(memo);
      });
      tAnalysisRequest request;
      request.Record = car.g();
      ASSERT_TRUE(ShowAnalysisDialog(dialog, request));
      int told = 0;
      for (const std::string& text : said->Texts())
        told += text.find(fourBar ? "alters the right upper A-arm" : "turn the upper A-arms") != std::string::npos;
      // A five-link's links give the four-bar dialog an upper arm to alter.
      if (!fourBar || car.g().MacPherson_Type) {
        EXPECT_EQ(told, 1) << "refused once";
      } else {
        EXPECT_LE(told, 1);
      }
      for (const std::string& text : texts) EXPECT_EQ(text.find("-99"), std::string::npos) << text;
      if (memo.empty()) continue;
      // Both sides' distance from the contact to the instant centre, the solver's.
      const auto right = MemoLines(memo, "Kinematic length R"), left = MemoLines(memo, "Kinematic length L");
      ASSERT_EQ(right.size(), 1u);
      ASSERT_EQ(left.size(), 1u);
      const std::vector<double> r = testing_support::NumbersIn(right[0]), l = testing_support::NumbersIn(left[0]);
      ASSERT_EQ(r.size(), l.size()) << right[0] << " | " << left[0];
      // A strut's centres are its own; the dialogs take no other car for a double A-arm.
      if (car.g().MacPherson_Type) {
        EXPECT_FALSE(r.empty()) << right[0];
      }
      if (r.empty()) continue;
      ASSERT_TRUE(solverLength) << "a centre the solver did not find";
      EXPECT_NEAR(r[0], *solverLength, 2e-3 * unit);
      EXPECT_NEAR(l[0], r[0], 2e-3 * unit);
      EXPECT_THAT(MemoLines(memo, "Upper A-arm: none"), ::testing::SizeIs(2));
      if (!metric) {
        inchLength = r[0];
      } else if (inchLength) {
        EXPECT_NEAR(r[0], *inchLength * 25.4, 0.05);
      }
    }
  }
}

TEST(SampleCarCentresBadInput, AMemberOfNoLengthGivesNACentresSaidOnce) {
  InstallRollCentreForms();
  struct tCase {
    const char* file;
    bool sample;
    std::vector<std::pair<int, int>> copies;  // point n takes the place of point m (-1: the origin)
    const char* said;
  } cases[] = {
      {"double_aarm_front.gem", false, {{4, -1}, {5, -1}, {6, -1}, {104, -1}, {105, -1}, {106, -1}},
       "upper A-arm has no pivot axis or no length"},
      {"MacDemos.gem", true, {{7, 5}, {107, 105}}, "strut's top is its axis point"},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.file);
    auto car = c.sample ? std::make_unique<report_testing::tSolvedTestCar>(c.file, report_testing::SampleFolder())
                        : std::make_unique<report_testing::tSolvedTestCar>(c.file);
    for (const auto& [n, m] : c.copies) {
      car->g().Points[n] = m < 0 ? tGeoPoint{} : car->g().Points[m];
    }
    car->Compute(1.0, 1.0);
    for (const char* dialog : kFamily) {
      SCOPED_TRACE(dialog);
      platform::ScopedScriptedMessages said;
      std::map<std::string, std::string> centres;
      std::size_t refused = 0;
      testing_support::ScopedFormScript script([&](QDialog& form) {
        for (const QLabel* label : form.findChildren<QLabel*>()) {
          const std::string name = label->objectName().toStdString(), text = label->text().toStdString();
          EXPECT_EQ(text.find("-99"), std::string::npos) << name << ": " << text;
          if (std::regex_match(name, kCentreLabel) && !Solved(name) && !text.empty()) centres[name] = text;
        }
        // The range turns the arm that gives no line: it is refused, once however often asked.
        if (!form.findChild<QAbstractButton*>("CalculateRangeButton")) return;
        const std::size_t before = said->Texts().size();
        for (int k = 0; k < 2; ++k) testing_support::Click(form, "CalculateRangeButton");
        ASSERT_EQ(said->Texts().size(), before + 1);
        EXPECT_NE(said->Texts().back().find("turn the upper A-arms"), std::string::npos) << said->Texts().back();
        if (form.findChild<QAbstractButton*>("DerivativeButton")) testing_support::Click(form, "DerivativeButton");
        for (const QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>())
          EXPECT_EQ(memo->toPlainText().indexOf("-99"), -1) << memo->toPlainText().toStdString();
        refused = 1;
      });
      tAnalysisRequest request;
      request.Record = car->g();
      EXPECT_TRUE(ShowAnalysisDialog(dialog, request));
      EXPECT_FALSE(centres.empty());
      for (const auto& [name, text] : centres) {
        const tShown figures = Read(text);
        ASSERT_EQ(figures.size(), 3u) << name;
        EXPECT_FALSE(figures[1] || figures[2]) << name << ": " << text;
      }
      int told = 0;
      for (const std::string& text : said->Texts()) told += text.find(c.said) != std::string::npos;
      EXPECT_EQ(told, 1) << "said once, both sides in the one box";
      EXPECT_LE(said->Texts().size(), 2u + refused);
    }
  }
  RemoveRollCentreForms();
}

INSTANTIATE_TEST_SUITE_P(Cars, SampleCarCentres,
                         ::testing::Values("MacDemos.gem", "FiveLinkIndepDemo.gem", "FourLinkRearDemo.gem"),
                         [](const auto& info) { return std::regex_replace(std::string(info.param), std::regex("\\W"), ""); });

}  // namespace
