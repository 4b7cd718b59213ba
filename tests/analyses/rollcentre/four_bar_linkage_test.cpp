// The A-arms of the double A-arm test car as a four-bar linkage: its poles, the solved
// linkage matched onto a design point and aimed at another, and the dialog.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <QApplication>

#include "analyses/rollcentre/forms/four_bar_linkage_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/rc_four_bar_linkage.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;
using rollcentre_testing::tTestCorner;

// Item numbers that Match, Aim and Pick share with the dialog's Match and Aim radio groups; 0
// stands for none.
constexpr int kB = 2, kE = 4, kS = 5, kT = 6;

// How far P stands off the ray from C through D (rear view), and whether it lies ahead.
double OffRay(const t3Dpoint& C, const t3Dpoint& D, const t3Dpoint& P, bool& ahead) {
  // The dot product gives the side and the cross product over the length of CD gives the distance.
  // With C (0, 0) and D (3, 4), P (6, 8) is 0 off and ahead, while P (-3, -4) is also 0 off but
  // behind. C and D must differ, or the division is by zero.
  const double dy = D.Y - C.Y, dz = D.Z - C.Z, py = P.Y - C.Y, pz = P.Z - C.Z;
  ahead = dy * py + dz * pz > 0.0;
  return std::fabs(dy * pz - dz * py) / std::hypot(dy, dz);
}

TEST(FourBarLinkage, ThePolesOfTheTestCarAreItsInstantAndInverseCentres) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  tFourBarLinkage f;
  f.ComputeFourBar(car.g());
  // With nothing moved the solved linkage coincides with the design one, so the same constants
  // serve for both.
  for (const tFourBarPoints* p : {&f.Design, &f.Solved}) {
    ASSERT_TRUE(p->HFound && p->VFound);
    EXPECT_NEAR(p->H.Y, tTestCorner::kInsCenY, 5e-4);
    EXPECT_NEAR(p->H.Z, tTestCorner::kInsCenZ, 5e-4);
    EXPECT_NEAR(p->V.Y, tTestCorner::kInvCenY, 5e-4);
    EXPECT_NEAR(p->V.Z, tTestCorner::kInvCenZ, 5e-4);
  }
  EXPECT_NEAR(f.RollCen, tTestCorner::kRollCentreHeight, 5e-4);
  // The left side mirrors the right.
  f.RightSide = false;
  // The side is changed on the same object, so the linkage has to be computed again before its
  // poles are read.
  f.ComputeFourBar(car.g());
  // Mirroring turns the sign of Y, but a height stays what it was, so RollCen is compared with the
  // same constant as on the right.
  EXPECT_NEAR(f.Solved.H.Y, -tTestCorner::kInsCenY, 5e-4);
  EXPECT_NEAR(f.RollCen, tTestCorner::kRollCentreHeight, 5e-4);
}

TEST(FourBarLinkage, MatchAndAimCarryTheSolvedLinkageOntoTheDesign) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  tFourBarLinkage f;
  f.ComputeFourBar(car.g());
  // None and none: the solved linkage where it was solved.
  f.Match(0);
  f.Aim(0);
  EXPECT_EQ(f.Shifted.E.Y, f.Solved.E.Y);
  EXPECT_EQ(f.Shifted.E.Z, f.Solved.E.Z);
  const std::pair<int, int> pairs[] = {{kB, kE}, {kT, kS}};
  for (const auto& [match, aim] : pairs) {
    // Match slides the linkage until the chosen point lies on its design place; Aim then turns it
    // about that point. The order matters, because Aim needs the matched point as its pivot.
    f.Match(match);
    const t3Dpoint &d = tFourBarLinkage::Pick(f.Design, match), &m = tFourBarLinkage::Pick(f.Shifted, match);
    EXPECT_NEAR(m.Y, d.Y, 1e-9) << match;
    EXPECT_NEAR(m.Z, d.Z, 1e-9) << match;
    f.Aim(aim);
    // A real turn is required first; otherwise the checks on the aimed point could pass with
    // nothing having moved.
    EXPECT_GT(std::fabs(f.Angle), 1e-6) << aim;
    bool ahead = false;
    // The aimed point need only lie on the ray, not on its design place. The distance is taken
    // from the whole line, so a linkage turned the wrong way round would also give 0; ahead,
    // filled in by this call, rules that out.
    EXPECT_LT(OffRay(d, tFourBarLinkage::Pick(f.Design, aim), tFourBarLinkage::Pick(f.Shifted, aim), ahead), 1e-9);
    EXPECT_TRUE(ahead) << aim;
    // The turn keeps the linkage rigid: the matched point stays, link lengths stay.
    const t3Dpoint &b = f.Shifted.B, &e = f.Shifted.E;
    EXPECT_NEAR(std::hypot(b.Y - e.Y, b.Z - e.Z), std::hypot(f.Solved.B.Y - f.Solved.E.Y, f.Solved.B.Z - f.Solved.E.Z),
                1e-9);
    // Aiming the matched point itself turns nothing.
    f.Aim(match);
    // Angle was not zero just before, so this also shows that Aim works out its angle afresh and
    // does not add to the last one.
    EXPECT_EQ(f.Angle, 0.0);
  }
}

TEST(FourBarLinkage, ParallelArmsGiveNoPolesAndNoRollCentre) {
  tSolvedTestCar car;
  car.Compute(0.0, 0.0);
  TSuspensionGeometryRecord g = car.g();
  // The upper arm made parallel to the lower one in the rear view.
  for (auto* table : {&g.Points, &g.CurrentPoints})
    for (const int n : {4, 6}) {
      // Points 4, 5 and 6 become copies of 1, 2 and 3 raised by 8, so a Z of 6 gives 14. The rear
      // view is then a parallelogram: both pairs of opposite sides are parallel, and neither pole
      // exists. Both tables are changed so that the design linkage has none either; point 5 is
      // written twice with the same value.
      const tGeoPoint &a = (*table)[n == 4 ? 1 : 3], &b = (*table)[2];
      (*table)[static_cast<std::size_t>(n)] = {a.X, a.Y, a.Z + 8.0};
      (*table)[5] = {b.X, b.Y, b.Z + 8.0};
    }
  tFourBarLinkage f;
  f.ComputeFourBar(g);
  EXPECT_FALSE(f.Solved.HFound);
  EXPECT_FALSE(f.Solved.VFound);
  EXPECT_EQ(f.RollCen, -99.0);
  platform::RecordingCanvas canvas(640, 700);
  f.DrawFourBar(canvas, 640, 700);
  // The mark -99 passes through the same formatter as real results, so the expected row holds
  // whatever text that formatter gives, three times.
  const std::string na = ResultText10(-99.0);
  EXPECT_THAT(canvas.Texts(), ::testing::Contains("D-M-H IC" + na + na + na));
  EXPECT_THAT(canvas.Texts(), ::testing::Contains(::testing::StartsWith("Roll Cen")));
}

// The texts of a drawing with the boxes they take on the recording canvas.
std::vector<std::pair<std::string, platform::CanvasRect>> TextBoxes(platform::RecordingCanvas& canvas) {
  std::vector<std::pair<std::string, platform::CanvasRect>> boxes;
  // The two lists are read in step: text k belongs to TextOut call k, whose position is parsed
  // from the recorded string.
  const std::vector<std::string> texts = canvas.Texts(), calls = canvas.CallsOf("TextOut");
  for (std::size_t k = 0; k < texts.size(); ++k) {
    int x = 0, y = 0;
    EXPECT_EQ(std::sscanf(calls[k].c_str(), "TextOut %d,%d", &x, &y), 2) << calls[k];
    boxes.push_back({texts[k], {x, y, x + canvas.TextWidth(texts[k]), y + canvas.TextHeight(texts[k])}});
  }
  return boxes;
}

TEST(FourBarLinkage, TheListingStandsWholeInsideItsBoxAndClearOfItselfAtEverySize) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  tFourBarLinkage f;
  f.ComputeFourBar(car.g());
  constexpr std::size_t kListed = 24;  // the two roll centres, ten rows each linkage, the two heights
  struct tCase {
    int Width, Height;
    bool Whole;      // every line of the listing shows
    bool OneColumn;  // all down the left edge
  };
  // The first size is tall enough for one column, the two low ones need more columns to show all
  // 24 lines, and the last has room for only part of the listing.
  const tCase cases[] = {
      {640, 700, true, true}, {691, 201, true, false}, {609, 201, true, false}, {300, 90, false, true}};
  for (const tCase& c : cases) {
    platform::RecordingCanvas canvas(c.Width, c.Height);
    f.DrawFourBar(canvas, c.Width, c.Height);
    const auto boxes = TextBoxes(canvas);
    std::size_t listed = 0;
    bool oneColumn = true;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const auto& [text, box] = boxes[i];
      EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= c.Width && box.bottom <= c.Height)
          << c.Width << "x" << c.Height << " '" << text << "' cut";
      for (std::size_t j = 0; j < i; ++j) {
        const platform::CanvasRect& o = boxes[j].second;
        // The comparisons are strict, so boxes that only touch are allowed: one ending at 50 and
        // the next starting at 50 do not overlap. With j below i each pair is compared once, the
        // caption included.
        EXPECT_FALSE(box.left < o.right && o.left < box.right && box.top < o.bottom && o.top < box.bottom)
            << c.Width << "x" << c.Height << " '" << text << "' over '" << boxes[j].first << "'";
      }
      if (text == "Static") continue;  // the view's caption
      ++listed;
      oneColumn = oneColumn && box.left == 2;
    }
    // Without this an empty drawing would pass the 300 x 90 case, since no lines at all also means
    // not whole and never out of the left column.
    EXPECT_GT(listed, 0u) << c.Width << "x" << c.Height;
    EXPECT_EQ(listed == kListed, c.Whole) << c.Width << "x" << c.Height << ": " << listed << " lines";
    EXPECT_EQ(oneColumn, c.OneColumn) << c.Width << "x" << c.Height;
  }
}

TEST(FourBarLinkageForm, ItsMenuItemOpensItWithItsNoticeAndMatchAndAimMoveTheSolvedLinkage) {
  InstallRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisFourBar"), tItemReadiness::Ready);
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  // The messages outlive both openings, so the notices can be counted across them. Each script has
  // a block of its own and ends before the next one starts.
  platform::ScopedScriptedMessages messages;
  {
    testing_support::ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TFourBarForm&>(dialog);
      EXPECT_EQ(form.windowTitle().toStdString(), "Four-Bar Linkage Analysis of " + car.g().Suspension_File_Name);
      EXPECT_EQ(form.Linkage.Span, 150.0);
      EXPECT_EQ(form.ZdrawEdit->text(), " 12.0");
      form.PaintBox1->PaintPicture();
      form.MatchRadioGroup->SetItemIndex(kB);
      EXPECT_EQ(form.YdynEdit->text().toStdString(), FixedPointText(form.Linkage.Ydyn, 8, 3));
      // Without this the comparison of texts would also hold for a linkage that Match had left in
      // place.
      EXPECT_NE(form.Linkage.Ydyn, 0.0);
      form.AimRadioGroup->SetItemIndex(kE);
      EXPECT_TRUE(form.Linkage.Rotate);
      EXPECT_EQ(form.RotateEdit->text().toStdString(), FixedPointText(form.Linkage.Angle, 8, 3));
      form.PaintBox1->PaintPicture();
      // A multiple of 0 is refused, and the red background of the box shows it.
      testing_support::Type(form, "MultipleEdit", "0");
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
      form.SideRadioGroup->SetItemIndex(1);
      EXPECT_FALSE(form.Linkage.RightSide);
    });
    tAnalysisRequest request;
    request.Record = car.g();
    request.Record.Metric_Units = false;
    EXPECT_TRUE(ShowAnalysisDialog("TFourBarForm", request));
  }
  // The development notice, once per opening.
  EXPECT_THAT(messages->Messages(), ::testing::ElementsAre(::testing::HasSubstr("It is still under development.")));
  {
    // Only the units differ in this opening: the starting span is 3750 instead of 150, 25 times as
    // large.
    testing_support::ScopedFormScript script(
        [&](QDialog& dialog) { EXPECT_EQ(dynamic_cast<TFourBarForm&>(dialog).Linkage.Span, 3750.0); });
    tAnalysisRequest request;
    request.Record = car.g();
    request.Record.Metric_Units = true;
    EXPECT_TRUE(ShowAnalysisDialog("TFourBarForm", request));
  }
  EXPECT_EQ(messages->Messages().size(), 2u);
  RemoveRollCentreForms();
}

}  // namespace
