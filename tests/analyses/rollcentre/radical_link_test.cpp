// The link between the two bell cranks' N points on the push-rod test car given a data pot
// whose lower point rides on each bell crank, and the dialog that shows it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <QApplication>

#include "analyses/rollcentre/forms/radical_link_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/rc_radical_link.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using report_testing::tSolvedTestCar;

// The push-rod car with a data pot from the chassis to a point of each bell crank.
void GiveLink(TSuspensionGeometryRecord& g) {
  // GiveLink has to run before Compute, so that the solver carries the added points along with the
  // cranks.
  g.Want_Data_Pot = true;
  g.Attach_Poten = 4;
  // The offset 100 reaches the other corner's twin points. Its stored Y has the same sign as the
  // right one's, so the same shifts in Y make a mirrored pair.
  for (const int twin : {0, 100}) {
    const tGeoPoint m = g.Points[static_cast<std::size_t>(31 + twin)];
    const tGeoPoint p = g.Points[static_cast<std::size_t>(29 + twin)];
    // The crank's point lies midway between points 31 and 29, moved 1 in Y to keep it off the line
    // joining them. With Y values of 10 and 12 it gets 11 + 1 = 12.
    g.Points[static_cast<std::size_t>(64 + twin)] = {(m.X + p.X) / 2.0, (m.Y + p.Y) / 2.0 + 1.0, (m.Z + p.Z) / 2.0};
    g.Points[static_cast<std::size_t>(63 + twin)] = {p.X, p.Y - 4.0, p.Z + 2.0};
  }
}

struct tLine {
  int x1, y1, x2, y2;
};
std::vector<tLine> LinesDrawn(const tRadicalLink& link, int width, int height) {
  platform::RecordingCanvas canvas(width, height);
  link.Draw(canvas, width, height);
  std::vector<tLine> lines;
  for (const std::string& call : canvas.CallsOf("LineTo")) {
    tLine l{};
    // The canvas records a line with its start and end as x1,y1-x2,y2. The hyphen in the format is
    // the separator, so a negative x2 after it still reads correctly.
    std::sscanf(call.c_str(), "LineTo %d,%d-%d,%d", &l.x1, &l.y1, &l.x2, &l.y2);
    lines.push_back(l);
  }
  return lines;
}

TEST(RadicalLink, TheDesignPositionKeepsTheLinkLengthAndTheScaleDoublesTheDrawing) {
  tSolvedTestCar car("pushrod_front.gem");
  GiveLink(car.g());
  car.Compute(0.0, 0.0);
  tRadicalLink link;
  ASSERT_TRUE(link.Load(car.g()));
  ASSERT_TRUE(link.HaveN);
  EXPECT_GT(link.Design, 1.0);
  // With no ride the solved cranks stand in their design position, so lengths, angles and springs
  // must agree to rounding.
  EXPECT_NEAR(link.Present, link.Design, 1e-9);
  EXPECT_EQ(ResultText10(link.Difference), R10(0.0));
  for (const tRadicalSide& s : link.Sides) {
    EXPECT_TRUE(s.HaveSpring);
    EXPECT_NEAR(s.PresentAngle, s.DesignAngle, 1e-9);
    EXPECT_NEAR(s.PresentSpring, s.DesignSpring, 1e-9);
  }
  // Every drawn distance from the bottom edge and the centre line doubles.
  constexpr int w = 600, h = 400;
  const std::vector<tLine> single = LinesDrawn(link, w, h);
  // Draw reads Scale when called, so no new Load is needed between the two drawings.
  link.Scale = 200;
  const std::vector<tLine> twice = LinesDrawn(link, w, h);
  ASSERT_EQ(single.size(), twice.size());
  // Without this check a nearly empty drawing would pass, as the loop below would compare nothing.
  ASSERT_GT(single.size(), 10u);
  // The first two lines are left out because they do not follow the scale. For the rest, an end at
  // x 340 is 40 from the centre 300 and must come to 380, and one at y 350 is 50 above the bottom
  // and must come to 300. One pixel is allowed, as half a pixel of rounding doubles with the
  // scale.
  for (std::size_t k = 2; k < single.size(); ++k) {
    EXPECT_NEAR(twice[k].x1 - w / 2, 2 * (single[k].x1 - w / 2), 1) << k;
    EXPECT_NEAR(h - twice[k].y2, 2 * (h - single[k].y2), 1) << k;
  }
  // Computed at a ride, the cranks turn and the link's ends move.
  car.Compute(1.0, 1.0);
  ASSERT_TRUE(link.Load(car.g()));
  EXPECT_GT(std::fabs(link.Sides[0].PresentAngle - link.Sides[0].DesignAngle), 0.01);
  EXPECT_NEAR(link.Difference, link.Present - link.Design, 1e-12);
}

TEST(RadicalLink, WithoutTheMemberOnTheCranksTheLinkIsNotAvailable) {
  tSolvedTestCar car("pushrod_front.gem");
  car.Compute(0.0, 0.0);
  tRadicalLink link;
  // Load still succeeds without the data pot: the rest of the drawing is available, and HaveN
  // alone tells that the link's distances are not.
  ASSERT_TRUE(link.Load(car.g()));
  EXPECT_FALSE(link.HaveN);
  EXPECT_THAT(ResultText10(link.Present), ::testing::EndsWith("N/A"));
  EXPECT_THAT(ResultText10(link.Difference), ::testing::EndsWith("N/A"));
  tSolvedTestCar linked("pushrod_front.gem");
  GiveLink(linked.g());
  linked.Compute(0.0, 0.0);
  tRadicalLink withLink;
  ASSERT_TRUE(withLink.Load(linked.g()));
  // Both cars have the same geometry otherwise, so the link accounts for exactly two more lines.
  EXPECT_EQ(LinesDrawn(withLink, 600, 400).size(), LinesDrawn(link, 600, 400).size() + 2);
  // A right rod end on the centre line leaves no scale: said, and nothing drawn.
  link.Sides[0].Present.W.Y = 0.0;
  platform::RecordingCanvas canvas(600, 400);
  link.Draw(canvas, 600, 400);
  // Two lines remain even without a scale, so a count of zero would be wrong here.
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 2u);
  EXPECT_THAT(canvas.Texts(), ::testing::Contains(::testing::HasSubstr("No scale")));
}

TEST(RadicalLinkForm, ItsMenuItemOpensItWithTheDistancesAndAWholeNumberMultiple) {
  InstallRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisRadicalLink"), tItemReadiness::Ready);
  tSolvedTestCar car("pushrod_front.gem");
  GiveLink(car.g());
  car.Compute(0.0, 0.0);
  platform::ScopedScriptedMessages messages;
  {
    // The inner block ends this script before another is installed for the second opening.
    testing_support::ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoRadicalLinkForm&>(dialog);
      EXPECT_EQ(form.windowTitle().toStdString(), "Radical Link analysis for " + car.g().Suspension_File_Name);
      EXPECT_EQ(form.DistanceLabel->text().toStdString(), "Current   " + R10(form.Link.Present));
      EXPECT_EQ(form.DifferenceLabel->text().toStdString(), "Difference" + R10(0.0));
      EXPECT_EQ(form.MultipleEdit->text(), "  100");
      form.PaintBox1->PaintPicture();
      testing_support::Type(form, "MultipleEdit", "200");
      // Leaving the field completes the entry of 200. The 1.5 typed next is not a whole number, so
      // the field turns red and Scale keeps the last good value.
      testing_support::Leave(form, "MultipleEdit");
      EXPECT_EQ(form.Link.Scale, 200);
      testing_support::Type(form, "MultipleEdit", "1.5");
      EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
      EXPECT_EQ(form.Link.Scale, 200);
    });
    tAnalysisRequest request;
    request.Record = car.g();
    EXPECT_TRUE(ShowAnalysisDialog("TGeoRadicalLinkForm", request));
  }
  EXPECT_TRUE(messages->Messages().empty());
  bool shown = false;
  testing_support::ScopedFormScript script([&](QDialog&) { shown = true; });
  // A request with a default record has no computed position: the dialog must not open, and one
  // message is given instead. The log was empty until then, so the count needs no clearing.
  tAnalysisRequest uncomputed;
  ShowAnalysisDialog("TGeoRadicalLinkForm", uncomputed);
  EXPECT_FALSE(shown);
  EXPECT_EQ(messages->Messages().size(), 1u);
  RemoveRollCentreForms();
}

}  // namespace
