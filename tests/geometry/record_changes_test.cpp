// Taking back one edit of a car: exactly its own fields come back, a later edit of other
// fields or of the same field survives, and joined edits go back to before the first.

#include "geometry/record_changes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry_file.h"
#include "tests/geometry/test_cars.h"

namespace {

using Record = TSuspensionGeometryRecord;

std::unique_ptr<Record> Car() { return std::make_unique<Record>(BuildTestCar(tTestCar::DoubleAarmFront)); }

// The changes an edit makes to a copy of `record`, the record left as the edit left it.
template <class Edit>
tRecordChanges Apply(Record& record, Edit edit) {
  const auto before = std::make_unique<Record>(record);
  edit(record);
  return tRecordChanges::Between(*before, record);
}

}  // namespace

TEST(RecordChanges, TakingBackAnEditLeavesEveryOtherEditAlone) {
  auto car = Car();
  const auto original = std::make_unique<Record>(*car);
  // The edit: a point with its twin (one coordinate), a track and a note line.
  const tRecordChanges edit = Apply(*car, [](Record& g) {
    g.Points[5].Z += 0.5;
    g.Points[105].Z += 0.5;
    g.Track_Loaded += 1.0;
    g.Data_Description[3] = "stiffer";
  });
  EXPECT_EQ(edit.Count(), 4u);
  // Later edits of another kind: the spring, an option, another coordinate of the same
  // point, and the same track again.
  car->RightSpring.SetSimpleRate(325.0);
  car->Want_Spring = !car->Want_Spring;
  car->Points[5].X -= 0.25;
  car->Track_Loaded = 70.0;
  const auto later = std::make_unique<Record>(*car);

  EXPECT_EQ(edit.TakeBack(*car), 3) << "the track edited since stays";
  EXPECT_EQ(car->Points[5].Z, original->Points[5].Z);
  EXPECT_EQ(car->Points[105].Z, original->Points[105].Z);
  EXPECT_EQ(car->Data_Description[3], original->Data_Description[3]);
  EXPECT_EQ(car->Points[5].X, later->Points[5].X);
  EXPECT_EQ(car->Track_Loaded, 70.0);
  EXPECT_EQ(car->RightSpring.GetSimpleRate(), 325.0);
  EXPECT_EQ(car->Want_Spring, later->Want_Spring);
}

TEST(RecordChanges, JoinedEditsGoBackToBeforeTheFirstAndAnEditTypedBackIsNone) {
  auto car = Car();
  const std::vector<std::string> original = GeometryFileText(*car);
  const double z = car->Points[5].Z;
  tRecordChanges typing = Apply(*car, [](Record& g) { g.Points[5].Z += 1.0; });
  typing.Merge(Apply(*car, [](Record& g) {
    g.Points[5].Z += 1.0;
    g.Camber_Setting_Loaded = -1.5;
  }));
  EXPECT_EQ(typing.Count(), 2u);
  typing.TakeBack(*car);
  EXPECT_EQ(car->Points[5].Z, z);
  EXPECT_EQ(GeometryFileText(*car), original);

  tRecordChanges there = Apply(*car, [](Record& g) { g.Points[5].Z += 1.0; });
  there.Merge(Apply(*car, [z](Record& g) { g.Points[5].Z = z; }));
  EXPECT_TRUE(there.Empty());
}

TEST(RecordChanges, TheLeastBitIsAChangeAndNothingElseIs) {
  auto car = Car();
  const auto same = std::make_unique<Record>(*car);
  same->Suspension_File_Name = "other.gem";  // a name is not the file's content
  same->CurrentPoints[5].Z += 1.0;           // nor a solved position
  EXPECT_TRUE(tRecordChanges::Between(*car, *same).Empty());
  same->Points[7].Y = std::nextafter(same->Points[7].Y, 1e9);
  EXPECT_EQ(tRecordChanges::Between(*car, *same).Count(), 1u);
}
