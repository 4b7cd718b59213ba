// The datum roll centre of two chassis points turned about a known centre, and its dialog
// driven by the point choices and the adjust value.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <QApplication>

#include "analyses/rollcentre/forms/datum_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/rc_datum.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"

namespace {

using rollcentre_testing::TurnYZ;

// TurnYZ takes its angle in radians, so the turn of 1 degree is passed as 0.01745.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Chassis points at their design places (left ones stored on the right side, as the
// design table keeps them) and solved after the chassis turned 1 degree about (0, 5).
TSuspensionGeometryRecord Turned() {
  TSuspensionGeometryRecord g = report_testing::ModelRecord("Turned.gem");
  g.Track_Loaded = g.Track_Unload = 55.5;
  const std::pair<int, t3Dpoint> points[] = {{27, {1.0, 14.0, 22.0, 0}},
                                             {127, {1.0, -14.0, 22.0, 0}},
                                             {1, {-5.0, 11.0, 6.0, 0}},
                                             {104, {-4.0, -14.0, 14.5, 0}},
                                             {4, {-4.0, 14.0, 14.5, 0}}};
  for (const auto& [n, p] : points) {
    // Only the design table folds the left side over: 127, at Y -14, goes in as +14, while its
    // solved place below keeps the negative Y. ComputeDatum has to undo the fold before it pairs
    // the two places.
    g.Points[static_cast<std::size_t>(n)] = {p.X, n > 100 ? -p.Y : p.Y, p.Z};
    const t3Dpoint moved = TurnYZ(p, {0.0, 0.0, 5.0, 0}, kDegree);
    g.CurrentPoints[static_cast<std::size_t>(n)] = {moved.X, moved.Y, moved.Z};
  }
  return g;
}

TEST(DatumRollCentre, TwoTurnedPointsGiveTheCentreOfTheTurnWhateverTheOrder) {
  const TSuspensionGeometryRecord g = Turned();
  // A rigid turn keeps a point at its distance from the centre, so the perpendicular bisector
  // between its design and solved places runs through the centre, and two such bisectors cross
  // there. A mirrored pair and an unlike pair are tried in both orders.
  const std::pair<int, int> pairs[] = {{127, 27}, {27, 127}, {1, 104}, {104, 1}, {4, 127}};
  for (const auto& [first, second] : pairs) {
    tDatumRC d;
    d.Points[0].Number = first, d.Points[1].Number = second;
    d.ComputeDatum(g);
    ASSERT_TRUE(d.CentreFound) << first << " " << second;
    EXPECT_NEAR(d.Y, 0.0, 1e-9) << first << " " << second;
    EXPECT_NEAR(d.Z, 5.0, 1e-9) << first << " " << second;
  }
  // A left point's design Y is negated; its solved Y is used as stored.
  tDatumRC d;
  d.Points[0].Number = 127, d.Points[1].Number = 27;
  d.ComputeDatum(g);
  EXPECT_EQ(d.Points[0].StaticY, -14.0);
  EXPECT_EQ(d.Points[0].DynamicY, g.CurrentPoints[127].Y);
  EXPECT_THAT(d.Points[0].StaticText, ::testing::EndsWith("  Point 127"));
}

TEST(DatumRollCentre, NoCentreWithoutTwoUsableBisectors) {
  TSuspensionGeometryRecord g = Turned();
  tDatumRC d;
  // One point taken twice gives the same bisector twice, which has no single crossing. The point
  // itself is still usable, so Valid stays true while CentreFound is false.
  d.Points[0].Number = d.Points[1].Number = 27;
  d.ComputeDatum(g);
  EXPECT_TRUE(d.Points[0].Valid);
  EXPECT_FALSE(d.CentreFound);
  // A point moved straight up has no bisector.
  g.CurrentPoints[1] = {g.Points[1].X, g.Points[1].Y, g.Points[1].Z + 1.0};
  // Points[1] is still 27, which has a usable bisector, so the missing centre here comes from the
  // first point alone.
  d.Points[0].Number = 1;
  d.ComputeDatum(g);
  EXPECT_FALSE(d.Points[0].Valid);
  EXPECT_FALSE(d.CentreFound);
  d.Points[0].Number = -1;
  d.ComputeDatum(g);
  EXPECT_EQ(d.Points[0].StaticText, "Point N/A");
  EXPECT_FALSE(d.CentreFound);
}

TEST(DatumRollCentre, TheAdjustValueMovesTheCentreUpOrDown) {
  const TSuspensionGeometryRecord g = Turned();
  tDatumRC d;
  d.Points[0].Number = 127, d.Points[1].Number = 27;
  double heights[3];
  for (int k = 0; k < 3; ++k) {
    // k 0, 1 and 2 give -0.05, 0 and 0.05, so heights[1] is the unadjusted centre. Point 27 stands
    // 17 above the centre and moves about 17 x 0.01745 = 0.30 across in the turn, so a shift of
    // 0.05 tilts its bisector plainly.
    d.Adjust = (k - 1) * 0.05;
    d.ComputeDatum(g);
    ASSERT_TRUE(d.CentreFound);
    EXPECT_NEAR(d.Points[1].DynamicY, g.CurrentPoints[27].Y + d.Adjust, 1e-12);
    heights[k] = d.Z;
  }
  EXPECT_GT(std::fabs(heights[0] - heights[1]), 0.1);
  // The product is negative only when heights[1] lies between the other two, so shifts of opposite
  // sign must move the centre in opposite directions.
  EXPECT_LT((heights[0] - heights[1]) * (heights[2] - heights[1]), 0.0);
}

TEST(DatumRollCentreForm, ItsMenuItemOpensItAndAChoiceWithoutCentreSaysSo) {
  InstallRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisDatumRollCenter"), tItemReadiness::Ready);
  platform::ScopedScriptedMessages messages;
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoDatumRCForm&>(dialog);
    EXPECT_EQ(form.windowTitle().toStdString(), "Datum Roll Center Analysis of Turned.gem");
    EXPECT_EQ(form.YdatumLabel->text().toStdString(), R10(0.0));
    EXPECT_EQ(form.ZdatumLabel->text().toStdString(), R10(5.0));
    EXPECT_THAT(form.Memo1->toPlainText().toStdString(), ::testing::HasSubstr("We have no way of measuring"));
    form.PaintBox1->PaintPicture();
    // The same point twice: the labels no longer show the earlier centre.
    form.Point1RadioGroup->SetItemIndex(11);
    EXPECT_EQ(form.Datum.Points[0].Number, 27);
    EXPECT_EQ(form.YdatumLabel->text(), "no centre");
    // Painting without a centre is exercised too; no picture is compared.
    form.PaintBox1->PaintPicture();
    form.Point1RadioGroup->SetItemIndex(7);
    EXPECT_EQ(form.ZdatumLabel->text().toStdString(), R10(5.0));
    testing_support::Type(form, "AdjustEdit", "0.05");
    EXPECT_NE(form.ZdatumLabel->text().toStdString(), R10(5.0));
  });
  tAnalysisRequest request;
  request.Record = Turned();
  // The script runs while this call has the dialog open. No message may be left afterwards: a
  // missing centre is told by the labels, not by a box.
  EXPECT_TRUE(ShowAnalysisDialog("TGeoDatumRCForm", request));
  EXPECT_TRUE(messages->Messages().empty());
  RemoveRollCentreForms();
}

}  // namespace
