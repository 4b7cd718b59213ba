/*
 * Checks the comparison of suspension geometry records, and the copying of one into another, on
 * records held in memory. Tests start from SampleRecord, change chosen fields, then check the
 * returned verdict and the lines left in the list. A listing opens with four heading lines and a
 * blank one, so the first difference stands at index 5, where Tail usually starts. CompareFiles
 * and ComparePoints close with a line giving the count. CompareParts has no such line, and a part
 * that one side lacks is listed as an error without making the result false.
 */
#include "geometry/compare_geometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry_file.h"
#include "geometry/point_names.h"

namespace {

using Record = TSuspensionGeometryRecord;

// Two calls give equal but separate records, so what a test changes in one is the whole difference
// between them. Points 1 to 20 are distinct, point 7 being (7, 17, 5). Higher points and the jigs
// keep the record's defaults, which later expectations rely on.
std::unique_ptr<Record> SampleRecord() {
  auto r = std::make_unique<Record>();
  r->Suspension_File_Name = "front.gem";
  r->Original_File_Name = "front.gem";
  r->Description = "Front end";
  r->Suspension_Type = 2;
  for (int n = 1; n <= 20; ++n) r->Points[n] = {1.0 * n, 10.0 + n, 5.0};
  r->Wheelbase = 100.0;
  r->Track_Loaded = r->Track_Unload = 60.0;
  r->Data_Description[1] = "note";
  return r;
}

// The start index must not exceed the list's size, or the first iterator would lie past the end.
std::vector<std::string> Tail(const tCompareList& list, std::size_t from) {
  return std::vector<std::string>(list.begin() + static_cast<std::ptrdiff_t>(from), list.end());
}

}  // namespace

TEST(CompareGeometry, IdenticalRecordsHaveNoDifferences) {
  auto a = SampleRecord();
  auto b = SampleRecord();
  // The leftover entry shows that a listing replaces what the list held: "old" is absent from the
  // expected lines. Later tests depend on this when they pass one list to several calls.
  tCompareList list = {"old"};
  EXPECT_TRUE(CompareFiles(*a, *b, &list, true));
  EXPECT_EQ(list, (tCompareList{"O_GEOMTY  procedure  CompareFiles:", "Primary file: front.gem Front end",
                                "Compare file: front.gem Front end", "Differences:", "", "",
                                "There are no differences"}));
  EXPECT_TRUE(CompareFiles(*a, *b, nullptr, false));
}

TEST(CompareGeometry, PointsDifferBeyondTheTolerance) {
  auto a = SampleRecord();
  auto b = SampleRecord();
  // A shift of 0.0004 still counts as equal and 0.0006 does not, so these two values bracket the
  // tolerance.
  b->Points[7].Y += 0.0004;
  EXPECT_TRUE(CompareFiles(*a, *b, nullptr, false));
  // Set from the other record rather than added to, so the earlier 0.0004 does not build up. The
  // listing shows primary minus compare, 17 - 17.0006 = -0.0006, rounded to -0.001, and last the
  // distance, 0.0006, rounded to 0.001.
  b->Points[7].Y = a->Points[7].Y + 0.0006;
  tCompareList list;
  EXPECT_FALSE(CompareFiles(*a, *b, &list, true));
  const std::string description = GetPointDescription(7);
  EXPECT_EQ(Tail(list, 5),
            (tCompareList{"Points[  7]               " + std::string("     7.000      17.000       5.000  ") + description,
                          "                               7.000      17.001       5.000",
                          "                               0.000      -0.001       0.000       0.001", "", "",
                          "There is 1 difference."}));
  // No listing: the list is not touched.
  tCompareList untouched = {"keep"};
  EXPECT_FALSE(CompareFiles(*a, *b, &untouched, false));
  EXPECT_EQ(untouched, tCompareList{"keep"});

  // Nine points, 30 to 38, now differ as well; with point 7, still changed from above, that makes
  // ten.
  for (int n = 30; n < 39; ++n) b->Points[n].X = 1.0;
  EXPECT_FALSE(CompareFiles(*a, *b, &list, true));
  EXPECT_EQ(list.back(), "There are 10 differences.");
}

TEST(CompareGeometry, NamesTypeValuesAndDescriptions) {
  auto a = SampleRecord();
  auto b = SampleRecord();
  // The listing shows a quote and the first three digits, "123, with no closing quote.
  a->Suspension_Type = 1234;
  b->Description = "Other";
  b->OldFormatFile = true;
  b->Toe_Inch_Span = 28.0;
  // The primary record has no text here, so its line ends after the label and the other record's
  // text follows on the next one.
  b->Data_Description[3] = "third";
  tCompareList list;
  EXPECT_FALSE(CompareFiles(*a, *b, &list, true));
  EXPECT_EQ(Tail(list, 5),
            (tCompareList{"Description              \"Front end\"", "                         \"Other\"", "",
                          "Suspension_Type          \"123", "                         \"2", "",
                          "OldFormatFile choice differs.", "Toe-Inch Span                  0.000",
                          "                              28.000", "Data_Description[  3 ]",
                          "                      third", "", "There are 5 differences."}));
}

TEST(CompareGeometry, PointsAgainstTheirBackup) {
  auto r = SampleRecord();
  r->BackupPointArray = r->Points;
  // ComparePoints measures the record against its own backup, which has two halves: the points and
  // the block of side values. Both are filled here, and below one change on each side, Wheelbase
  // and point 3, gives a count of two.
  r->BackupValues = GetSideValueBlock(*r);
  tCompareList list;
  EXPECT_TRUE(ComparePoints(*r, &list, true));
  EXPECT_EQ(list, (tCompareList{"O_GEOMTY  procedure  ComparePoints:", "Primary file: front.gem Front end",
                                "Original_File_Name       \"front.gem\"", "Differences:", "", "",
                                "There are no differences"}));
  r->Wheelbase = 101.0;
  r->Points[3].Z = 9.0;
  EXPECT_FALSE(ComparePoints(*r, &list, true));
  EXPECT_EQ(list.back(), "There are 2 differences.");
  // Counted from the end: the total, a blank line, one more value line, then this one. The point's
  // longer block would not fit after it, so values are listed after points.
  EXPECT_EQ(list[list.size() - 4], "Wheelbase                    101.000");
}

TEST(CompareGeometry, CopyGivesBackEverythingTheFileHoldsExactly) {
  auto source = SampleRecord();
  auto destination = std::make_unique<Record>();
  destination->Suspension_File_Name = "other.gem";
  // These settings exist in the destination alone. A copy that skipped fields the source leaves at
  // their defaults would let them survive and show up in the saved text.
  destination->Want_Spring = true;
  destination->Wheel_Offset_Unload = 2.0;
  destination->SKP[3][2] = 7.0;
  destination->RightSpring.SetSimpleRate(900.0);
  // Too small for CompareFiles to notice, so only the exact comparison of the point arrays can
  // tell whether the copy rounded or dropped it.
  source->Points[4].X += 0.0001;
  source->OldFormatFile = true;
  source->Toe_Inch_Setting_Unload = 0.25;
  CopyGeometryRecord(*source, *destination);
  EXPECT_EQ(destination->Points, source->Points);
  EXPECT_EQ(destination->Description, "Front end");
  EXPECT_EQ(destination->Suspension_Type, 2);
  EXPECT_TRUE(destination->OldFormatFile);
  EXPECT_EQ(destination->Toe_Inch_Setting_Unload, 0.25);
  EXPECT_EQ(destination->Data_Description[1], "note");
  EXPECT_EQ(destination->Suspension_File_Name, "other.gem");
  // Options, wheel offsets, sketch lines and springs come back too: the copy saves to
  // the very lines the source would.
  EXPECT_FALSE(destination->Want_Spring);
  EXPECT_EQ(GeometryFileText(*destination), GeometryFileText(*source));
  // The copy left the destination's file name alone, so the names are made equal first to keep
  // them out of the verdict.
  destination->Suspension_File_Name = destination->Original_File_Name = "front.gem";
  EXPECT_TRUE(CompareFiles(*source, *destination, nullptr, false));
  // Copying a record onto itself must not clear it before it is read.
  CopyGeometryRecord(*source, *source);
  EXPECT_EQ(source->Description, "Front end");
}

TEST(CompareGeometry, PartsPresentInBothOrOnlyOne) {
  auto a = SampleRecord();
  auto b = SampleRecord();
  a->DragLink_Type = b->DragLink_Type = true;
  a->Have_DragLinkCross = b->Have_DragLinkCross = true;
  // The other record's jig keeps its default of -99 in every coordinate. The differences are
  // therefore -100, -101 and -102, and the distance is the root of 30605, or 174.943.
  b->DragLinkCrossJig.JigA = {1.0, 2.0, 3.0};
  b->DragLinkCrossJig.JigB = {1.0, 2.0, 3.0};
  a->Have_RightFix = true;  // the compare record lacks it: an error block, not counted
  tCompareList list;
  EXPECT_FALSE(CompareParts(*a, *b, &list, true));
  // Labels are cut to 26 characters, which is why "Right Upper Axis" loses its last letter while
  // "Left Upper Axis" just fits.
  const tCompareList expected = {
      "Geo_File  procedure  CompareParts:",
      "Primary file: front.gem Front end",
      "Compare file: front.gem Front end",
      "Differences:",
      "",
      "ERROR  Double A-arm suspension/Upright or Spindle: Right side",
      "Feature Have_RightFix True",
      "Compare Have_RightFix False",
      "Double A-arm suspension/Cross-Link: Right side",
      "Feature " + DateTimeText(0.0) + " " + DateTimeText(0.0) + " False",
      "Compare " + DateTimeText(0.0) + " " + DateTimeText(0.0) + " False",
      "Cross-Link Left Upper Axis   -99.000     -99.000     -99.000",
      "                               1.000       2.000       3.000",
      "                            -100.000    -101.000    -102.000     174.943",
      "",
      "Cross-Link Right Upper Axi   -99.000     -99.000     -99.000",
      "                               1.000       2.000       3.000",
      "                            -100.000    -101.000    -102.000     174.943",
      "",
  };
  EXPECT_EQ(list, expected);
  // With the jigs equal the verdict turns true although Have_RightFix still differs, which
  // confirms that a missing part does not count.
  b->DragLinkCrossJig = a->DragLinkCrossJig;
  EXPECT_TRUE(CompareParts(*a, *b, &list, true));
}

TEST(CompareGeometry, SolidAxleAgainstAnIndependentSuspension) {
  auto axle = SampleRecord();
  auto independent = SampleRecord();
  axle->RearAxle_Type = true;
  axle->Have_RightLower = true;  // not a part of a solid axle: never present
  independent->Have_RightLower = independent->Have_LeftUpper = true;
  tCompareList list;
  // The axle's Have_RightLower is set, yet the listing reports it as False: the suspension type
  // overrides the flag.
  EXPECT_TRUE(CompareParts(*independent, *axle, &list, true));
  EXPECT_EQ(Tail(list, 5), (tCompareList{"ERROR  Double A-arm suspension/Lower A-arm: Right side",
                                         "Feature Have_RightLower True", "Compare Have_RightLower False",
                                         "ERROR  Double A-arm suspension/Upper A-arm: Left side",
                                         "Feature Have_LeftUpper True", "Compare Have_LeftUpper False"}));
  // Rear-axle jigs with the axle's own link lengths.
  auto other = SampleRecord();
  other->RearAxle_Type = true;
  axle->Have_RearRightJig = other->Have_RearRightJig = true;
  // The rod's length is 0 in the first record, whose point 71 keeps its default, and 10 here, so
  // the listed difference is 0 - 10 = -10.
  other->Points[71] = {0.0, 10.0, 0.0};
  EXPECT_FALSE(CompareParts(*axle, *other, &list, true));
  EXPECT_EQ(Tail(list, list.size() - 3), (tCompareList{"Panhard Rod                    0.000",
                                                       "                              10.000",
                                                       "                             -10.000"}));
}

TEST(CompareGeometry, SymmetryOfParts) {
  auto r = SampleRecord();
  r->Have_RightUpper = r->Have_LeftUpper = true;
  r->LeftUpperJig.JigC = {4.0, 5.0, 6.0};
  r->Have_RightFix = true;
  tCompareList list;
  EXPECT_FALSE(CompareSymmetry(*r, &list, true));
  EXPECT_EQ(list[0], "O_GEOMTY  procedure  Compare Symmetry of Parts:");
  EXPECT_EQ(list[5], "Suspension_Type          \"2");
  EXPECT_EQ(list[8], "ERROR  Double A-arm suspension/Upright or Spindle:");
  EXPECT_EQ(list[9], "Have_RightFix True");
  EXPECT_EQ(list[10], "Have_LeftFix  False");
  EXPECT_EQ(list[11], "Double A-arm suspension/Upper A-arm:");
  EXPECT_EQ(list[12].substr(0, 6), "Right ");
  // The first 36 characters hold the 26-column label and one 10-column number. The right side is
  // listed first, so this is its default of -99, not the left side's 4.
  EXPECT_EQ(list[14].substr(0, 36), "Upper A-arm F                -99.000");
  // Equal arms are enough for a true result even though the right upright still has no left
  // partner. A null list is accepted here even with a listing requested.
  r->LeftUpperJig.JigC = r->RightUpperJig.JigC;
  EXPECT_TRUE(CompareSymmetry(*r, nullptr, true));
}
