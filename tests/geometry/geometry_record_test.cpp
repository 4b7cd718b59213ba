/*
 * Pins down the geometry record as a plain value: its starting state, what a copy shares, and the
 * helpers that move groups of its numbers. Points, lists, springs and solver values belong to one
 * record, while the solved model is held through a shared pointer. The side value block turns
 * named fields into an array in a fixed order and back, and part positions are scaled from one
 * object into another.
 */
#include "geometry/geometry_record.h"

#include <gtest/gtest.h>

TEST(GeometryRecord, NewRecordStartsUnpreparedWithDefaultWeightsAndSprings) {
  const TSuspensionGeometryRecord record;
  EXPECT_FALSE(record.ModelPrepared);
  EXPECT_TRUE(record.NeedsPrepare);
  EXPECT_EQ(record.LoadStats, 3);
  EXPECT_EQ(record.Prepared_Compute_Case, -1);
  EXPECT_EQ(record.Model, nullptr);
  EXPECT_EQ(record.tResults, nullptr);
  EXPECT_EQ(record.Points.size(), 201u);
  // MaxPointNumber is the highest valid index, 200, which is why the array has 201 entries.
  EXPECT_EQ(record.Points[MaxPointNumber], tGeoPoint{});
  EXPECT_DOUBLE_EQ(record.Corner_Weight_Left + record.Corner_Weight_Right, 1000);
  EXPECT_DOUBLE_EQ(record.Unsprung_Weight_Left + record.Unsprung_Weight_Right, 100);
  EXPECT_DOUBLE_EQ(record.Tire_Aspect_Ratio, 30);
  EXPECT_DOUBLE_EQ(record.View3D_Values[7], 0.008);
  EXPECT_DOUBLE_EQ(record.View3D_Values[1], 0);
  // Here too the number is the last index, so the vector is one longer than nResultsVector.
  EXPECT_EQ(record.nResultsVector, 79);
  EXPECT_EQ(record.Results_Vector.size(), 80u);
  EXPECT_EQ(record.ModelPointLists[2].Count, -1);

  const tSpringForces* springs[] = {&record.RightSpring, &record.LeftSpring, &record.ThirdSpring,
                                    &record.RightDamper, &record.LeftDamper, &record.RightSecond,
                                    &record.LeftSecond};
  const char* names[] = {"Right spring", "Left spring", "Third spring", "Right damper",
                         "Left damper", "Right second", "Left second"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(springs[i]->GetSpringName(), names[i]);
    EXPECT_DOUBLE_EQ(springs[i]->GetSimpleRate(), 1000);
    EXPECT_EQ(springs[i]->LastPortion, -1);
  }
}

TEST(GeometryRecord, CopyIsAPlainValueThatSharesOnlyTheModel) {
  TSuspensionGeometryRecord original;
  original.Points[5] = {1, 2, 3};
  original.tListProblem.push_back("problem");
  original.RightSpring.CreateBumpSteer();
  original.RightSpring.UseBumpRubbers = true;
  original.RightSpring.StoreBumpRubber("bump", 1, 2, 500);
  bool modelFreed = false;
  // A shared pointer built from null with a deleter still counts its owners and calls the deleter
  // at the end. That shows when the model would be freed without building one.
  original.Model = std::shared_ptr<tKinematicModel>(nullptr, [&modelFreed](tKinematicModel*) { modelFreed = true; });
  original.SKP[1][2] = 2.4;
  original.tSolverRight.Init(6, true, 5.0e-10, false, "Right corner");
  original.tSolverRight.Values[0] = 1.5;

  TSuspensionGeometryRecord copy = original;
  // The copy is changed in several members, and the original must keep its values; a member that
  // became a shared pointer would fail here.
  copy.tSolverRight.Values[0] = -1;
  EXPECT_DOUBLE_EQ(original.tSolverRight.Values[0], 1.5);
  copy.Points[5].X = 99;
  copy.tListProblem.clear();
  copy.RightSpring.BumpPortions[0].Rate = 1;
  copy.SKP[1][2] = 0;
  EXPECT_DOUBLE_EQ(original.Points[5].X, 1);
  EXPECT_EQ(original.tListProblem.size(), 1u);
  EXPECT_DOUBLE_EQ(original.RightSpring.BumpPortions[0].Rate, 500);
  EXPECT_DOUBLE_EQ(original.SKP[1][2], 2.4);
  // The solved model is shared: the copy reads it, and whichever goes last frees it.
  EXPECT_EQ(copy.Model.use_count(), 2);
  // Assigning a fresh record drops the original's hold on the model, leaving the copy as the last
  // owner.
  original = TSuspensionGeometryRecord{};
  EXPECT_EQ(copy.Model.use_count(), 1);
  EXPECT_FALSE(modelFreed);
  copy.Model.reset();
  EXPECT_TRUE(modelFreed);
}

TEST(GeometryRecord, SideValueBlockRunsFromTrackToSteeringBoxSign) {
  TSuspensionGeometryRecord record;
  std::array<double, 26> values{};
  // The values 1 to 26 differ, so a field that swaps places shows up: Wheelbase must receive 19
  // because it is the nineteenth in the block.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<double>(i + 1);
  SetSideValueBlock(record, values);
  EXPECT_DOUBLE_EQ(record.Track_Loaded, 1);
  EXPECT_DOUBLE_EQ(record.Side_Extra_Unload, 14);
  EXPECT_DOUBLE_EQ(record.Wheelbase, 19);
  EXPECT_DOUBLE_EQ(record.Steering_Box_Sign, 26);
  EXPECT_DOUBLE_EQ(record.Corner_Weight_Left, 500);  // not part of the block
  EXPECT_EQ(GetSideValueBlock(record), values);
}

TEST(PartPosition, ClearAndScale) {
  tPartPosition source;
  source.Values[0] = 2;
  source.Values[21] = -1;
  source.Flag = true;
  source.Count = 4;
  tPartPosition target;
  // Values are multiplied, so 2 becomes 5 and -1 becomes -2.5, while the flag and the count are
  // carried over unscaled.
  ScalePartPosition(source, target, 2.5);
  EXPECT_DOUBLE_EQ(target.Values[0], 5);
  EXPECT_DOUBLE_EQ(target.Values[21], -2.5);
  EXPECT_TRUE(target.Flag);
  EXPECT_EQ(target.Count, 4);
  ClearPartPosition(target);
  EXPECT_EQ(target, tPartPosition{});

  const t3Dpoint p = VectorToPoint(1, 2, 3);
  EXPECT_EQ(p.ID, 0);
  EXPECT_DOUBLE_EQ(p.Z, 3);
}
