/*
 * Pins down the state a corner carries between calls and the redrawing of its sketches. Results go
 * through a pointer to a vector and a map from slot to index, where -1 means that the slot has no
 * variable; Init clears both, so SetResultMap has to follow it before any result can be stored.
 * SetDerivativeStep then decides whether a pass is the base or one whose rates are taken against
 * it. Most storage tests use tCornerRig, whose vector starts at -99, so an entry that was not
 * written is easy to recognise.
 */
#include "suspension/corner_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "core/trace.h"
#include "corner_fixtures.h"
#include "geometry/geometry_record.h"
#include "geometry/result_variables.h"
#include "suspension/corner_reporting.h"
#include "suspension/wheel_position.h"

using namespace suspension_testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CornerModel, InitStartsAFreshCornerAndTracesItsLife) {
  t3Dpart chassis, upright;
  t3Dvalues values;
  tVehicleSuspension corner;
  // Puts leftovers into the corner first, so that the checks below prove Init resets these fields
  // and does not merely find them at their defaults.
  corner.Camber = 3;
  corner.DerivativeUsed = true;
  corner.ResultMap[4] = 12;
  corner.tListResults = {"old"};
  Init(corner, {&chassis, &upright, nullptr, true, &values, kLeft, kLeftCornerName});
  // The entry at the ring's current position is the newest one, so this check has to come before
  // any other traced call.
  EXPECT_EQ(TraceRingEntry(TraceState.RingPosition), "O_SUSPEN  pVehicleSuspension.Init");
  EXPECT_EQ(corner.pChassis, &chassis);
  EXPECT_EQ(corner.pRearaxle, nullptr);
  EXPECT_EQ(corner.pValues, &values);
  EXPECT_EQ(corner.Side, -1.0);
  EXPECT_EQ(corner.Name, "Double A-arm Left");
  EXPECT_TRUE(corner.ListOn);
  EXPECT_THAT(corner.tListResults, IsEmpty());
  EXPECT_THAT(corner.ChassisPointNo, ElementsAre(0, 1, 2, 3, 20));
  EXPECT_THAT(corner.UprightPointNo, ElementsAre(0, 2, 10, 4, 5, 6, 7));
  EXPECT_FALSE(corner.DerivativeUsed);
  EXPECT_EQ(corner.DerivativeStep, 0.0);
  EXPECT_EQ(corner.pResults.get(), nullptr);
  for (std::int32_t index : corner.ResultMap) EXPECT_EQ(index, -1);
  Done(corner);
  EXPECT_EQ(TraceRingEntry(TraceState.RingPosition), "O_SUSPEN  tVehicleSuspension.Done");
}

TEST(CornerModel, ResultMapsNameTheSolversResultVariables) {
  // An empty name means that this corner has no variable for the slot. Values that belong to the
  // whole car sit on one side only: Ride, Roll and Steer on the right, and NetSteer and the roll
  // centre on the left.
  const struct {
    tCornerSlot slot;
    const char* right;
    const char* left;
  } table[] = {
      {tCornerSlot::Ride, "Ride", ""},
      {tCornerSlot::Roll, "Roll", ""},
      {tCornerSlot::Steer, "Steer", ""},
      {tCornerSlot::Camber, "Camber_R", "Camber_L"},
      {tCornerSlot::ToeSteer, "Steer_R", "Steer_L"},
      {tCornerSlot::NetSteer, "", "NetSteer"},
      {tCornerSlot::Ackermann, "", "Ackerman"},
      {tCornerSlot::Scrub, "Scrub_R", "Scrub_L"},
      {tCornerSlot::NetScrub, "", "NetScrub"},
      {tCornerSlot::RakeRate, "", ""},
      {tCornerSlot::InstantCenterLength, "IClng_R", "IClng_L"},
      {tCornerSlot::RollCenterHeight, "", "RC_Hght"},
      {tCornerSlot::RollCenterWidth, "", "RC_Width"},
      {tCornerSlot::RollCenterMomentArm, "", "MomentAr"},
      {tCornerSlot::SpringLength, "Spring_R", "Spring_L"},
      {tCornerSlot::SpringRatio, "Motion_R", "Motion_L"},
      {tCornerSlot::TireLoad, "Force_R", "Force_L"},
      {tCornerSlot::BarTwist, "", "Rollbar"},
      {tCornerSlot::JackingHeight, "JackCG_R", "JackCG_L"},
      {tCornerSlot::JackingRate, "Stable_R", "Stable_L"},
      {tCornerSlot::ShockLength, "Shock_R", "Shock_L"},
      {tCornerSlot::ShockRatio, "ShckMo_R", "ShckMo_L"},
      {tCornerSlot::DataPotLength, "Poten_R", "Poten_L"},
      {tCornerSlot::DataPotRatio, "PotMot_R", "PotMot_L"},
      {tCornerSlot::Clearance1, "Clear1_R", "Clear1_L"},
      {tCornerSlot::ThirdSpringLength, "Third_R", "Third_L"},
      {tCornerSlot::ThirdSpringRatio, "ThirdM_R", "ThirdM_L"},
      {tCornerSlot::BarArmMovement, "ARBdis_R", "ARBdis_L"},
      {tCornerSlot::BarRatio, "ARBmot_R", "ARBmot_L"},
      {tCornerSlot::Caster, "Caster_R", "Caster_L"},
      {tCornerSlot::CasterTrail, "Trail_R", "Trail_L"},
      {tCornerSlot::KingpinAngle, "KingpinR", "KingpinL"},
      {tCornerSlot::KingpinOffset, "Offset_R", "Offset_L"},
      {tCornerSlot::HubForeAft, "ForeaftR", "ForeaftL"},
      {tCornerSlot::SwingArmHeight, "SVSAhgtR", "SVSAhgtL"},
      {tCornerSlot::SwingArmLength, "SVSAlngR", "SVSAlngL"},
      {tCornerSlot::SwingArmIncline, "SVSAincR", "SVSAincL"},
      {tCornerSlot::InstantCenterHeight, "IChght_R", "IChght_L"},
      {tCornerSlot::PanhardAngle, "", "Panhard"},
      {tCornerSlot::JackingIncline, "JackIncR", "JackIncL"},
      {tCornerSlot::ForceApplicationHeight, "FAPhghtR", "FAPhghtL"},
      {tCornerSlot::HalfShaftPlunge, "Plunge_R", "Plunge_L"},
      {tCornerSlot::InstantCenterLengthRate, "dIClng_R", "dIClng_L"},
  };
  // Makes a new slot fail here until it is given a row in the table.
  ASSERT_EQ(std::size(table), static_cast<std::size_t>(kCornerResultSlots));
  std::multiset<int> used;
  for (const auto& row : table) {
    const auto slot = static_cast<std::size_t>(row.slot);
    const int right = kRightCornerResultMap[slot], left = kLeftCornerResultMap[slot];
    EXPECT_EQ(right < 0 ? "" : GetResultDataName(right), row.right) << static_cast<int>(row.slot);
    EXPECT_EQ(left < 0 ? "" : GetResultDataName(left), row.left) << static_cast<int>(row.slot);
    // The multiset keeps repeats, so an index that is mapped twice, within one corner or across
    // both, counts as 2 and fails below.
    for (int index : {right, left})
      if (index >= 0) used.insert(index);
  }
  // Every variable but "Right1" to "Right6" and "Viewing" belongs to exactly one corner.
  for (int k = 0; k < kResultVariableCount; ++k)
    EXPECT_EQ(used.count(k), (k >= 28 && k <= 33) || k == 79 ? 0u : 1u) << k;
}

TEST(CornerModel, NothingIsWrittenBeforeTheResultMapIsSet) {
  tCornerRig rig(kRight);
  // The rig's constructor has already set a map, so a second Init is used to take it away again
  // while the rig's result vector stays available for checking.
  Init(rig.corner, {&rig.chassis, &rig.upright, nullptr, false, &rig.values, kRight, kRightCornerName});
  tCornerRig::Set(rig.upright, 6, {0, 600, 300, 0});
  tCornerRig::Set(rig.upright, 7, {0, 700, 300, 0});
  tNetWheelValues net;
  GetSuspension(rig.corner, {600, 600, 0, 0, 0, 0, nullptr}, net);
  SetLoad(rig.corner, 2, 3);
  for (double value : rig.results) EXPECT_EQ(value, -99.0);
  // NumberValues is the highest index, so 4 means that five display values were stored.
  EXPECT_EQ(rig.values.NumberValues, 4) << "display values do not need the map";
}

TEST(CornerModel, RateModeFollowsTheDerivativeSwitch) {
  tVehicleSuspension corner;
  Init(corner, {});
  SetDerivativeStep(corner, false, 0.0);
  EXPECT_FALSE(corner.BasePass);
  EXPECT_FALSE(corner.RatePass) << "no base pass was ever made";
  SetDerivativeStep(corner, true, -0.01);
  EXPECT_TRUE(corner.BasePass);
  EXPECT_FALSE(corner.RatePass);
  // The step is kept as its size, without the sign it was given.
  EXPECT_EQ(corner.DerivativeStep, 0.01);
  // A rate pass does not use up the base pass, so any number of them may follow one base; two are
  // enough to show it.
  for (int pass = 0; pass < 2; ++pass) {
    SetDerivativeStep(corner, false, 0.0);
    EXPECT_FALSE(corner.BasePass);
    EXPECT_TRUE(corner.RatePass) << "rates stay against the older base pass";
  }
  // A step of zero gives no rate rather than a division by zero.
  SetDerivativeStep(corner, true, 0.0);
  SetDerivativeStep(corner, false, 0.0);
  EXPECT_EQ(RateAgainst(corner, 2.0, 1.0), 0.0);
}

TEST(CornerModel, ArcSinAndArcTanDegrees) {
  EXPECT_EQ(ArcSin(1.0), std::numbers::pi / 2);
  EXPECT_EQ(ArcSin(-1.0), -std::numbers::pi / 2);
  // Arguments beyond 1 are held at the limit, where the library's arcsine would return NaN. A NaN
  // argument has to pass through as NaN and not be turned into a limit.
  EXPECT_EQ(ArcSin(3.0), std::numbers::pi / 2);
  EXPECT_NEAR(ArcSin(0.5), std::numbers::pi / 6, 1e-15);
  EXPECT_TRUE(std::isnan(ArcSin(std::nan(""))));
  // A first argument no larger than 0.001 in size gives the -99 marker in place of an angle, and
  // the limit itself is included. Otherwise the sign follows the arguments, as -2 and 2 give -45.
  EXPECT_EQ(ArcTanDegrees(0.001, 5.0), -99.0);
  EXPECT_EQ(ArcTanDegrees(-0.0005, 0.0), -99.0);
  EXPECT_NEAR(ArcTanDegrees(2.0, 2.0), 45.0, 1e-12);
  EXPECT_NEAR(ArcTanDegrees(-2.0, 2.0), -45.0, 1e-12);
}

TEST(CornerModel, ListingsAreCopiedCountedAndCleared) {
  tVehicleSuspension corner;
  Init(corner, {});
  // The entry already in the list shows that copying appends to the caller's lists and does not
  // replace them.
  std::vector<std::string> results{"kept"}, process;
  CopyListings(corner, results, process);
  EXPECT_THAT(results, ElementsAre("kept"));
  EXPECT_THAT(process, IsEmpty());
  corner.tListResults = {"a", "b"};
  corner.tListProcess = {"c"};
  CopyListings(corner, results, process);
  EXPECT_THAT(results, ElementsAre("kept", "a", "b"));
  EXPECT_THAT(process, ElementsAre("c"));
  // The counts are still 2 and 1 after the copy, so copying does not empty the corner. Without
  // ClearListings a second copy would append the same lines again.
  EXPECT_EQ(ListingCounts(corner), "tListResults.Count is 2  tListProcess.Count is 1");
  ClearListings(corner);
  EXPECT_EQ(ListingCounts(corner), "tListResults.Count is 0  tListProcess.Count is 0");
}

TEST(CornerModel, TireLoadAccessorsWriteInEveryPass) {
  tCornerRig left(kLeft);
  SetDerivativeStep(left.corner, true, -0.01);  // a base pass
  SetLoad(left.corner, 1.5, 400);
  // The two arguments are multiplied, 1.5 * 400 = 600. The later calls add to what is stored: 0.5
  // * 100 = 50 and then 25, which makes 675.
  EXPECT_EQ(left.results[22], 600);
  AddLoad(left.corner, 0.5, 100);
  AddStaticLoad(left.corner, 25);
  EXPECT_EQ(left.results[22], 675);
  EXPECT_EQ(left.results[21], -99) << "the right corner's load is not touched";

  tCornerRig unmapped(kLeft);
  // A slot mapped to -1 must be skipped before its index is used, since -1 converted to an
  // unsigned subscript would point far outside the vector.
  unmapped.corner.ResultMap[static_cast<std::size_t>(tCornerSlot::TireLoad)] = -1;
  SetLoad(unmapped.corner, 2, 2);
  for (double value : unmapped.results) EXPECT_EQ(value, -99.0);
}

TEST(CornerModel, ACopiedRecordsCornersWriteIntoNoOtherRecordsResults) {
  // Held on the heap so that the original can be destroyed while its copy lives on.
  auto record = std::make_unique<TSuspensionGeometryRecord>();
  SetResultMap(record->tSuspenRight, &record->Results_Vector, kRightCornerResultMap);
  TSuspensionGeometryRecord copy = *record;
  // The copy's pointer comes out null, neither shared nor aimed at the copy's own vector. A copied
  // record therefore needs SetResultMap again before its corners can store anything.
  EXPECT_EQ(copy.tSuspenRight.pResults.get(), nullptr);
  EXPECT_EQ(record->tSuspenRight.pResults.get(), &record->Results_Vector);
  record.reset();
  SetLoad(copy.tSuspenRight, 1, 1);  // would have written into the freed record
  EXPECT_EQ(copy.Results_Vector[21], -99.0);
}

namespace {

// Everything a sketch part shows or gives back: its points, slot by slot, and its lines.
void ExpectSameSketch(const t3Dpart& part, const t3Dpart& fresh) {
  EXPECT_EQ(part.NumberPoints, fresh.NumberPoints);
  EXPECT_EQ(part.CheckOrder, fresh.CheckOrder);
  // Stops here when the counts differ, because the loop below indexes both parts by the first
  // one's count. That count is the highest line index, hence the <= in the loop.
  ASSERT_EQ(part.NumberLines, fresh.NumberLines);
  for (int n = 0; n <= part.NumberLines; ++n) {
    EXPECT_EQ(part.Lines[n].Point1, fresh.Lines[n].Point1) << "line " << n;
    EXPECT_EQ(part.Lines[n].Point2, fresh.Lines[n].Point2) << "line " << n;
  }
  ASSERT_EQ(part.CurrentPoints.size(), fresh.CurrentPoints.size());
  // Compares every slot and not just those up to NumberPoints, so a point left behind by an
  // earlier, larger sketch is caught.
  for (std::size_t n = 0; n < part.CurrentPoints.size(); ++n) {
    for (const auto points : {&t3Dpart::CurrentPoints, &t3Dpart::LocalPoints}) {
      const t3Dpoint &a = (part.*points)[n], &b = (fresh.*points)[n];
      // The comparison is exact, and because NaN never equals itself it also fails when both parts
      // hold one.
      EXPECT_TRUE(a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.ID == b.ID) << "point " << n;
    }
  }
}

}  // namespace

TEST(CornerReporting, ARedrawnSketchIsTheSketchDrawnAfresh) {
  const double nan = std::nan("");
  using tLines = std::initializer_list<std::pair<int, int>>;
  struct tDraw {
    std::initializer_list<t3Dpoint> points;
    tLines lines;
  };
  // Each redraw follows the one before on the same part: same outline, new lines, more
  // and fewer points, a point that is not a number (the sketch is left empty), and back.
  const tDraw draws[] = {
      {{{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}}, {{0, 1}, {1, 2}}},
      {{{-1, 2, 0, 0}, {4, -5, 6, 0}, {0, 8, 9, 0}}, {{0, 1}, {1, 2}}},
      {{{1, 1, 1, 0}, {2, 2, 2, 0}, {3, 3, 3, 0}}, {{0, 2}, {1, 2}}},
      {{{1, 1, 1, 0}, {2, 2, 2, 0}, {3, 3, 3, 0}}, {{0, 2}}},
      {{{1, 1, 1, 0}, {2, 2, 2, 0}, {3, 3, 3, 0}, {4, 4, 4, 0}}, {{0, 2}}},
      {{{5, 1, 1, 0}, {6, 2, 2, 0}}, {{0, 1}}},
      {{{5, 1, 1, 0}, {nan, 2, 2, 0}}, {{0, 1}}},
      {{{5, 1, 1, 0}, {6, 2, 2, 0}}, {{0, 1}}},
      {{{7, 1, 1, 0}, {8, 2, 2, 0}}, {{0, 1}}},
  };
  // This part lives through all the draws, while a new one is made for each step and drawn once.
  // Anything an earlier draw leaves behind shows up as a difference between the two.
  t3Dpart sketch;
  sketch.Init("IC-Right", 3, 9);
  int step = 0;
  for (const tDraw& draw : draws) {
    SCOPED_TRACE(step++);
    RedrawSketch(&sketch, draw.points, draw.lines);
    t3Dpart fresh;
    fresh.Init("IC-Right", 3, 9);
    RedrawSketch(&fresh, draw.points, draw.lines);
    ExpectSameSketch(sketch, fresh);
  }
  // A sketch something else has defined with its order check on is drawn afresh.
  sketch.ClearPart();
  sketch.DefineLocalPoint(0, 9, 9, 9);
  sketch.DefineLocalPoint(1, 9, 9, 9);
  sketch.DefineLine(0, 1);
  // What was just defined has the same outline as this draw, two points and a line from 0 to 1, so
  // comparing outlines alone would take it for an earlier drawing. The order check being on has to
  // force a fresh one, which leaves it off.
  RedrawSketch(&sketch, {{7, 1, 1, 0}, {8, 2, 2, 0}}, {{0, 1}});
  EXPECT_FALSE(sketch.CheckOrder);
}
