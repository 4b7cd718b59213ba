/*
 * Follows a geometry file through the life of a tGeometryUnit: Init, reading with its symmetry and
 * attachment checks, saving, unit conversion, scaling, restoring the backup and Done. Tests that
 * need a special file build a record in one unit, write it to a temporary folder and read it back
 * with another, so the reader meets a real file. Dialog answers are scripted in the order in which
 * the questions come up, and the recorded messages show which checks ran. Some results live
 * outside the unit, in ProgramOptions and PointNameOptions, so tests give those a known value
 * first.
 */
#include <gtest/gtest.h>

#include "core/data_array.h"
#include "core/program_options.h"
#include "geometry/demo_geometry.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_access.h"
#include "geometry/point_names.h"
#include "platform/scripted_messages.h"
#include "tests/geometry/geometry_test_files.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;

namespace {

// The demonstration made symmetric: every left point and value equals its right twin.
void MakeSymmetricDemo(tGeometryUnit& unit) {
  auto& g = unit.Geometry();
  DemoSolidAxleSteer(g, false);
  // Points 1 to 99 are copied to 101 to 199. Point 0 is the common origin and has no twin.
  for (int n = 1; n < 100; ++n) g.Points[n + 100] = g.Points[n];
  g.Tire_Diameter_Unload = g.Tire_Diameter_Loaded;
  // Marks the record symmetric. The reader compares the two sides of such a file, so a test that
  // then moves one left point gets the symmetry question.
  g.Want_Asymmetric = false;
}

std::string WriteRecord(const TempFolder& folder, TSuspensionGeometryRecord& record, const std::string& name) {
  // Messages of the save go to this short-lived script and do not mix with those that the test
  // checks later.
  ScopedScriptedMessages quiet;
  const std::string path = folder.File(name);
  EXPECT_TRUE(SaveNewGeometryFile(record, path, false, true, false, false));
  return path;
}

}  // namespace

TEST(GeometryUnit, InitBuildsAnEmptyFileAndDoneReleasesIt) {
  // Both options get values that a new file must not keep, so the checks below prove that Init
  // resets them.
  ProgramOptions.WattsCalculationSwitch = true;
  ProgramOptions.VerificationCounter = 7;
  tGeometryUnit unit;
  EXPECT_FALSE(unit.InUse());
  unit.Init(true);
  ASSERT_TRUE(unit.InUse());
  const auto& g = unit.Geometry();
  EXPECT_EQ(g.LoadStats, 3);
  EXPECT_TRUE(g.Metric_Units && g.Metric_Display);
  // No case is prepared yet: -1 goes together with NeedsPrepare, and DudiForRecompute returns a
  // unit to this same state.
  EXPECT_EQ(g.Prepared_Compute_Case, -1);
  EXPECT_TRUE(g.NeedsPrepare);
  EXPECT_FALSE(g.ModelPrepared);
  EXPECT_FALSE(g.GeometryChanged);
  ASSERT_TRUE(g.tResults);
  EXPECT_EQ(g.tResults->VectorLength, 79);
  // One element more than the vector length, so that index 79 is valid.
  EXPECT_EQ(g.Results_Vector.size(), 80u);
  EXPECT_EQ(g.ThirdSpring.Name, "Third spring");
  EXPECT_EQ(g.Points[200], tGeoPoint{});
  EXPECT_FALSE(ProgramOptions.WattsCalculationSwitch);
  EXPECT_EQ(ProgramOptions.VerificationCounter, 0);
  unit.Done();
  EXPECT_FALSE(unit.InUse());
  unit.Init(false);  // a released slot takes the next file
  EXPECT_FALSE(unit.Geometry().Metric_Units);
}

TEST(GeometryUnit, ReadingAFileSetsTheTypeFlagsAndBacksUpThePoints) {
  // Cleared beforehand, so that finding it set afterwards is the work of the read.
  PointNameOptions.PointNamesRearaxle = false;
  ScopedScriptedMessages script;
  tGeometryUnit unit;
  unit.Init(false);
  ASSERT_TRUE(unit.ReadGeometryFile(DemoFixturePath(true), false));
  EXPECT_TRUE(script->log.empty());  // marked asymmetric: no symmetry question
  const auto& g = unit.Geometry();
  EXPECT_TRUE(PointNameOptions.PointNamesRearaxle);
  EXPECT_FALSE(PointNameOptions.PointNamesMacPherson);
  EXPECT_EQ(unit.GetFileName(), DemoFixturePath(true));
  EXPECT_EQ(unit.GetDescription(), "Four-link solid rear axle");
  // The backup is taken as part of the read and holds the points and side values just loaded;
  // RestorePoints goes back to this state.
  EXPECT_EQ(g.BackupRoutine, "ReadGeometryFile");
  EXPECT_EQ(g.BackupPointArray, g.Points);
  EXPECT_EQ(g.BackupValues, GetSideValueBlock(g));
  EXPECT_GT(g.BackupTime, 40000.0);  // a date after 2009
}

TEST(GeometryUnit, AFailedReadChangesNothingOutsideItsSlot) {
  TempFolder folder;
  // The first 400 characters of a good file start correctly and then break off, so the read fails
  // partway and not at the opening.
  testing_support::WriteWholeFile(folder.File("broken.gem"),
                                  ReadWholeFile(DemoFixturePath(false)).substr(0, 400));
  PointNameOptions.PointNamesRearaxle = false;
  ScopedScriptedMessages script;
  tGeometryUnit unit;
  unit.Init(false);
  EXPECT_FALSE(unit.ReadGeometryFile(folder.File("broken.gem"), false));
  EXPECT_FALSE(PointNameOptions.PointNamesRearaxle);
  // No question, no changed point names and no backup: the steps that follow a successful read
  // must not run after a failed one.
  EXPECT_TRUE(script->Questions().empty());
  EXPECT_TRUE(unit.Geometry().BackupRoutine.empty());
  unit.Done();
}

TEST(GeometryUnit, ASymmetricFileThatIsNotIsExaminedOrMarkedAsymmetric) {
  TempFolder folder;
  tGeometryUnit source;
  source.Init(false);
  MakeSymmetricDemo(source);
  // The file says symmetric, but left point 105 is now half a unit away from its right twin, point
  // 5.
  source.Geometry().Points[105].X += 0.5;
  const std::string path = WriteRecord(folder, source.Geometry(), "symmetric.gem");
  {  // No: marked asymmetric with a notice.
    ScopedScriptedMessages script({Answer::No});
    tGeometryUnit unit;
    unit.Init(false);
    ASSERT_TRUE(unit.ReadGeometryFile(path, false));
    EXPECT_TRUE(unit.Geometry().Want_Asymmetric);
    // Texts() holds the question and the notice that follows it; Questions() further down counts
    // the questions alone.
    ASSERT_EQ(script->Texts().size(), 2u);
    EXPECT_EQ(script->Texts()[0], "ERROR: Reading a file marked symmetric which is not symmetric \n" + path +
                                      "\nYou may examine asymmetric elements and decide whether or not to change them."
                                      "\nOtherwise the file will be marked asymmetric.\nDo you want to examine the file?");
    EXPECT_EQ(script->Texts()[1], "The file has been marked Asymmetric\n" + path);
  }
  {  // Yes, then Yes to the point: repaired and still symmetric.
    // Answers are used up in order: the first agrees to examine the file, the second to change the
    // left side of the one point that differs.
    ScopedScriptedMessages script({Answer::Yes, Answer::Yes});
    tGeometryUnit unit;
    unit.Init(false);
    ASSERT_TRUE(unit.ReadGeometryFile(path, false));
    EXPECT_FALSE(unit.Geometry().Want_Asymmetric);
    // The right side is the model: the left 2.5 goes back to 2.0. In the question text the right
    // value stands first and the left second.
    EXPECT_EQ(unit.Geometry().Points[105], unit.Geometry().Points[5]);
    ASSERT_EQ(script->Questions().size(), 2u);
    EXPECT_EQ(script->Questions()[1],
              "O_Geomty point 5 is Asymmetric: Lower control arm: axle     E\n"
              "Xpoints are      2.000       2.500\nYpoints are     19.750      19.750\n"
              "Zpoints are     13.750      13.750\nDo you want to change the Left side to match the Right?");
  }
}

TEST(GeometryUnit, LoadChecksAttachmentsAndMovesAMonoshockShock) {
  TempFolder folder;
  tGeometryUnit source;
  source.Init(false);
  auto& g = source.Geometry();
  DemoSolidAxleSteer(g, false);
  g.Attach_Tierod = 5;     // not an attachment at all
  g.Attach_Spring = 3;     // a lower A-arm on a rear axle
  g.Want_Monoshock = true;
  g.Attach_Shock = 4;      // on a monoshock this means the monoshock (6) ...
  const std::string path = WriteRecord(folder, g, "attach.gem");
  ScopedScriptedMessages script;
  tGeometryUnit unit;
  unit.Init(false);
  ASSERT_TRUE(unit.ReadGeometryFile(path, false));  // failed checks do not fail the load
  EXPECT_EQ(unit.Geometry().Attach_Shock, 6);       // ... which a rear axle cannot have either
  // The messages fix the order of the checks: tie rod, spring, shock. The undefined tie rod number
  // gives one message more than the others, and the shock is checked by the spring's rule, which
  // is why ValidAttachSpring is named for it.
  EXPECT_EQ(script->Messages(),
            (std::vector<std::string>{
                "Attach Tierod to object 5 is not defined.\nO_Geomty  ValidAttachTierod",
                "This Tierod attachment to object 5 is not valid.\nThe assignment is NOT implemented.\n"
                "O_Geomty  ValidAttachTierod",
                "ERROR in Attach_Tierod 5\nO_Geomty  ReadGeometryFile " + path,
                "This attachment to object 3 is not valid.\nThe assignment is NOT implemented.\n"
                "O_Geomty  ValidAttachSpring",
                "ERROR in Attach_Spring 3\nO_Geomty  ReadGeometryFile " + path,
                "This attachment to object 6 is not valid.\nThe assignment is NOT implemented.\n"
                "O_Geomty  ValidAttachSpring",
                "ERROR in Attach_Shock 6\nO_Geomty  ReadGeometryFile " + path}));
}

TEST(GeometryUnit, AttachmentRulesFollowTheSuspensionType) {
  ScopedScriptedMessages script;
  tGeometryUnit unit;
  unit.Init(false);
  auto& g = unit.Geometry();
  // A truck arm rear axle refuses object 7, the lower link, and takes 8 in its place; the table
  // below shows 7 accepted on a rear axle without truck arms.
  g.RearAxle_Type = true;
  g.Truckarm_Type = true;
  EXPECT_FALSE(unit.ValidAttachSpring(7, true));
  EXPECT_EQ(script->Messages(),
            std::vector<std::string>{"This attachment to object 7 is not valid.\nThe assignment is NOT implemented.\n"
                                     "O_Geomty  ValidAttachSpring"});
  EXPECT_TRUE(unit.ValidAttachSpring(8, true));
  // An accepted attachment adds no message, so the count stays at 1.
  EXPECT_EQ(script->Messages().size(), 1u);

  // One row of the rule table. The set function switches flags on in a fresh record; lambdas
  // without captures convert to this plain function pointer.
  struct tCase {
    const char* what;
    void (*set)(TSuspensionGeometryRecord&);
    int spring;
    bool valid;
  };
  // The rows come from a default record, which counts as a double A-arm front. An attachment is
  // valid only if the car has that part: 2 is refused for a strut and for a five-link car unless
  // its upper arm flag is set too. A value of -1 means no attachment and is accepted.
  const tCase cases[] = {
      {"double A-arm, upper arm", [](TSuspensionGeometryRecord&) {}, 2, true},
      {"strut, upper arm", [](TSuspensionGeometryRecord& r) { r.MacPherson_Type = true; }, 2, false},
      {"five-link without upper arm", [](TSuspensionGeometryRecord& r) { r.FiveLink_Type = true; }, 2, false},
      {"five-link with upper arm",
       [](TSuspensionGeometryRecord& r) { r.FiveLink_Type = r.FiveLinkUpper_Type = true; }, 2, true},
      {"multi-link strut, lower arm", [](TSuspensionGeometryRecord& r) { r.MultiLinkStrut_Type = true; }, 3, false},
      {"bell crank pivot without a bell crank", [](TSuspensionGeometryRecord&) {}, 4, false},
      {"bell crank pivot", [](TSuspensionGeometryRecord& r) { r.Want_Shock_Pivot = true; }, 5, true},
      {"monoshock", [](TSuspensionGeometryRecord& r) { r.Want_Monoshock = true; }, 6, true},
      {"lower link of a rear axle", [](TSuspensionGeometryRecord& r) { r.RearAxle_Type = true; }, 7, true},
      {"rear axle on a front", [](TSuspensionGeometryRecord&) {}, 9, false},
      {"none", [](TSuspensionGeometryRecord&) {}, -1, true},
      {"undefined", [](TSuspensionGeometryRecord&) {}, 10, false},
  };
  // A new unit for each row keeps the flags of one case out of the next.
  for (const auto& c : cases) {
    tGeometryUnit file;
    file.Init(false);
    c.set(file.Geometry());
    EXPECT_EQ(file.ValidAttachSpring(c.spring, false), c.valid) << c.what;
  }
  // Clears the rear axle and truck arm flags set at the start, so the tie rod rules are first
  // checked on a front suspension.
  unit.Geometry() = TSuspensionGeometryRecord{};
  EXPECT_TRUE(unit.ValidAttachTierod(1, false));
  EXPECT_FALSE(unit.ValidAttachTierod(2, false));
  EXPECT_FALSE(unit.ValidAttachTierod(8, false));
  // On a rear axle without steering the tie rod goes to the axle, object 9, and no longer to
  // object 1.
  unit.Geometry().RearAxle_Type = unit.Geometry().NoSteering_Type = true;
  EXPECT_TRUE(unit.ValidAttachTierod(9, false));
  EXPECT_FALSE(unit.ValidAttachTierod(1, false));
  EXPECT_FALSE(unit.ValidAttachCrossTie(3, false));
  // The cross tie needs a steered solid axle: the same object 3 was refused just before.
  unit.Geometry().SolidAxle_Steer = true;
  EXPECT_TRUE(unit.ValidAttachCrossTie(3, false));
  EXPECT_TRUE(unit.ValidAttachOther(77, true));
}

TEST(GeometryUnit, SavingClearsTheMarksOnlyWhenTheFileItselfWasWritten) {
  TempFolder folder;
  // One answer is enough, since only one save in this test writes over an existing file.
  ScopedScriptedMessages script({Answer::Yes});
  tGeometryUnit unit;
  unit.Init(false);
  ASSERT_TRUE(unit.ReadGeometryFile(DemoFixturePath(false), false));
  auto& g = unit.Geometry();
  // Gives the unit its own file name, which the saves with an empty name below use. The file does
  // not exist yet, so the first of them asks nothing.
  unit.SaveGeometryDataName(folder.File("front.gem"));
  g.GeometryChanged = g.OldFormatFile = true;
  ASSERT_TRUE(unit.SaveGeometryFile(folder.File("copy.gem"), true, false, false));  // a temporary copy
  // A temporary copy is not the user's file, so the marks and the name stay as they were.
  EXPECT_TRUE(g.GeometryChanged);
  EXPECT_EQ(unit.GetFileName(), folder.File("front.gem"));
  ASSERT_TRUE(unit.SaveGeometryFile("", false, false, false));  // empty: the file's own name
  EXPECT_FALSE(g.GeometryChanged || g.OldFormatFile);
  // Reading and writing back without an edit must reproduce the file byte for byte.
  EXPECT_EQ(ReadWholeFile(folder.File("front.gem")), ReadWholeFile(DemoFixturePath(false)));
  // Saving over it asks first (answered Yes above) and keeps the backup.
  g.GeometryChanged = true;
  ASSERT_TRUE(unit.SaveGeometryFile("", false, false, false));
  EXPECT_EQ(script->Questions().size(), 1u);
  EXPECT_FALSE(ReadWholeFile(folder.File("front.~ge")).empty());
  // A failed write leaves the changed flag as it was.
  g.GeometryChanged = true;
  // The folder does not exist, so the write cannot succeed.
  EXPECT_FALSE(unit.SaveGeometryFile(folder.File("no-such-folder/front.gem"), false, false, false));
  EXPECT_TRUE(g.GeometryChanged);
}

TEST(GeometryUnit, ConvertingUnitsThereAndBackRestoresEveryLength) {
  ScopedScriptedMessages script;
  tGeometryUnit unit;
  unit.Init(false);
  MakeSymmetricDemo(unit);
  auto& g = unit.Geometry();
  // The values below cover each kind of number: lengths, which are multiplied by 25.4000508, rates
  // per length, which are divided by it, and angles, which stay.
  g.Points[0] = {1.0, 0.0, 2.0};
  g.Camber_Setting_Loaded = -1.5;
  g.Steering_BoxRatio = 16;
  g.SKP[8][6] = 3;
  g.FIX_Extra[4][6] = 2;
  // Both entries get the same point, which keeps the record symmetric for the conversion's
  // self-check.
  g.FIXcoords[2][4] = {1, 2, 3};
  g.FIXcoords[1][4] = {1, 2, 3};
  g.Swaybar_Rate = 100;
  g.RightSpring.SetSimpleRate(254);
  // The hub and contact points where every solve places them from the wheel values, as
  // the conversion places them too.
  SetHubPoints(g);
  // A full copy and not a reference, so the conversions below leave it alone.
  const TSuspensionGeometryRecord before = g;

  unit.ConvertUnits(true);
  EXPECT_TRUE(g.Metric_Units);
  EXPECT_FALSE(g.Metric_Display);  // left as it was
  EXPECT_TRUE(g.GeometryChanged);
  EXPECT_DOUBLE_EQ(g.Points[0].X, 25.4000508);
  EXPECT_DOUBLE_EQ(g.Track_Loaded, 60 * 25.4000508);
  EXPECT_DOUBLE_EQ(g.Steering_BoxRatio, 16 * 25.4000508);
  EXPECT_DOUBLE_EQ(g.SKP[8][6], 3 * 25.4000508);
  // A rate is a force per length, so it shrinks as the length unit does: 100 per inch becomes
  // about 3.937 per millimetre.
  EXPECT_DOUBLE_EQ(g.Swaybar_Rate, 100 / 25.4000508);
  EXPECT_DOUBLE_EQ(g.RightSpring.GetSimpleRate(), 254 / 25.4000508);
  EXPECT_EQ(g.Camber_Setting_Loaded, -1.5);
  EXPECT_EQ(g.Roll_Finish, 4.0);  // degrees stay
  unit.ConvertUnits(false);
  for (int n = 0; n <= MaxPointNumber; ++n) {
    // Multiplying and dividing again may lose the last bits, so the round trip is compared with a
    // tolerance and not for equality.
    EXPECT_NEAR(g.Points[n].X, before.Points[n].X, 1e-9);
    EXPECT_NEAR(g.Points[n].Z, before.Points[n].Z, 1e-9);
  }
  const auto values = GetSideValueBlock(g), valuesBefore = GetSideValueBlock(before);
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], valuesBefore[i], 1e-9) << i;
  EXPECT_NEAR(g.Ride_Delta, before.Ride_Delta, 1e-12);
  EXPECT_NEAR(g.Swaybar_Rate, 100, 1e-9);
  EXPECT_TRUE(script->log.empty());  // symmetric before and after: no self-check message

  g.DragLink_Type = true;  // a drag link's box ratio is not a length
  unit.ConvertUnits(true);
  EXPECT_NEAR(g.Steering_BoxRatio, 16, 1e-9);
  // Back to inches first, so that the next call converts again from the same starting values.
  unit.ConvertUnits(false);

  // A pitman arm is steered in degrees of its turn: neither its range nor its ratio is a length.
  g.DragLink_Type = false;
  g.PitmanArm_Type = true;
  g.Steer_Start = -20, g.Steer_Finish = 20, g.Steer_Delta = 2;
  unit.ConvertUnits(true);
  EXPECT_EQ(g.Steer_Start, -20.0);
  EXPECT_EQ(g.Steer_Finish, 20.0);
  EXPECT_EQ(g.Steer_Delta, 2.0);
  EXPECT_NEAR(g.Steering_BoxRatio, 16, 1e-9);
  // The track is still converted, which shows that only the steering values were exempt.
  EXPECT_NEAR(g.Track_Loaded, 60 * 25.4000508, 1e-9);
}

TEST(GeometryUnit, ScalingMultipliesLengthsButLeavesSpringsAndUnits) {
  ScopedScriptedMessages script;
  tGeometryUnit unit;
  unit.Init(false);
  MakeSymmetricDemo(unit);
  auto& g = unit.Geometry();
  unit.ScaleGeometry(2.0);
  // Doubled from 28, as the wheelbase is from 110. The spring rate stays at 1000, unlike in a unit
  // conversion, where rates change too.
  EXPECT_EQ(g.Points[1].X, 56.0);
  EXPECT_EQ(g.Wheelbase, 220.0);
  EXPECT_EQ(g.RightSpring.GetSimpleRate(), 1000.0);
  EXPECT_FALSE(g.Metric_Units);
  EXPECT_TRUE(g.GeometryChanged);
}

TEST(GeometryUnit, RestorePointsAsksAndBringsBackPointsValuesAndTheChangedFlag) {
  // The first restore is declined and must leave the edits in place; the second is accepted.
  ScopedScriptedMessages script({Answer::No, Answer::Yes});
  tGeometryUnit unit;
  unit.Init(false);
  ASSERT_TRUE(unit.ReadGeometryFile(DemoFixturePath(false), false));
  auto& g = unit.Geometry();
  // Copied before the edits, to compare with what the backup brings back.
  const auto points = g.Points;
  g.Points[1].X = 99;
  g.Track_Unload = 70;
  g.GeometryChanged = true;
  EXPECT_FALSE(unit.RestorePoints());
  EXPECT_EQ(g.Points[1].X, 99);
  EXPECT_TRUE(unit.RestorePoints());
  EXPECT_EQ(g.Points, points);
  EXPECT_EQ(g.Track_Unload, 60);
  EXPECT_FALSE(g.GeometryChanged);
  // The time of the backup stands between the two parts, so only the start and the end of the
  // question are compared.
  EXPECT_TRUE(script->Questions()[0].starts_with("Suspension points backed-up at "));
  EXPECT_TRUE(script->Questions()[0].ends_with(
      "\nPoints backed up by ReadGeometryFile\nDo you want to restore these points?"));
}

TEST(GeometryUnit, DudiAndHubPoints) {
  tGeometryUnit unit;
  unit.Init(false);
  auto& g = unit.Geometry();
  // Stands for a unit with case 4 already prepared, which the call has to undo.
  g.Prepared_Compute_Case = 4;
  g.NeedsPrepare = false;
  unit.DudiForRecompute();
  EXPECT_EQ(g.Prepared_Compute_Case, -1);
  EXPECT_TRUE(g.NeedsPrepare);
  g.Track_Loaded = g.Track_Unload = 60;
  g.Tire_Diameter_Loaded = g.Tire_Diameter_Unload = 24;
  unit.UpdateHubPoints();
  // Half the track of 60 gives Y 30, and half the tire diameter of 24 gives Z 12. Point 11 lies
  // five further out at the same angles.
  EXPECT_NEAR(g.Points[10].Y, 30.0, 1e-9);  // no camber or toe: straight above the contact point
  EXPECT_NEAR(g.Points[10].Z, 12.0, 1e-9);
  EXPECT_NEAR(g.Points[11].Y, 35.0, 1e-9);
  // The left contact point also has Y at plus 30: each side measures Y outward from the middle of
  // the car.
  EXPECT_EQ(g.Points[112], (tGeoPoint{0, 30, 0}));
}
