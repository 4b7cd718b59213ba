/*
 * Checks how a unit compares its left side with the right, and how it repairs differences. The
 * first argument of VerifySymmetric asks about each difference, the second repairs without asking,
 * and with both false it just compares. The result tells whether the data is symmetric after any
 * repair. Tests start from a symmetric record, disturb chosen values, and look at the result, the
 * questions and the record, and in one case at a saved file read back.
 */
#include <gtest/gtest.h>

#include "geometry/asymmetry_question.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::TempFolder;

namespace {

// A symmetric file: a few right points with equal left twins and equal side values.
struct SymmetricFile {
  tGeometryUnit unit;
  TSuspensionGeometryRecord& g;
  SymmetricFile() : g((unit.Init(false), unit.Geometry())) {
    // Gives point 5 the value (5, 25, 5), for example, and 105 the same. Points not listed stay
    // zero on both sides, which is symmetric as well.
    for (int n : {1, 5, 8, 10, 54, 97}) {
      g.Points[n] = {double(n), 20.0 + n, 5.0};
      g.Points[n + 100] = g.Points[n];
    }
    g.Track_Loaded = g.Track_Unload = 60;
    g.Wheelbase_Loaded = g.Wheelbase_Offset = 0.5;
  }
};

}  // namespace

TEST(Symmetry, TolerancesOfPointsAndCentreOfGravity) {
  ScopedScriptedMessages script;
  struct tCase {
    const char* what;
    void (*edit)(TSuspensionGeometryRecord&);
    bool symmetric;
  };
  // The pairs of cases close in on the tolerances: a point's coordinate may differ by 0.0004 but
  // not by 0.0006, and the centre of gravity may be off the centre line by 0.0009 but not by
  // 0.0011.
  const tCase cases[] = {
      {"as built", [](TSuspensionGeometryRecord&) {}, true},
      {"left X off by 0.0004", [](TSuspensionGeometryRecord& g) { g.Points[105].X += 0.0004; }, true},
      {"left X off by 0.0006", [](TSuspensionGeometryRecord& g) { g.Points[105].X += 0.0006; }, false},
      {"centre of gravity Y 0.0009", [](TSuspensionGeometryRecord& g) { g.Points[199].Y = 0.0009; }, true},
      {"centre of gravity Y 0.0011", [](TSuspensionGeometryRecord& g) { g.Points[199].Y = 0.0011; }, false},
      {"origin off the centre line", [](TSuspensionGeometryRecord& g) { g.Points[0].Y = 0.01; }, false},
      {"track", [](TSuspensionGeometryRecord& g) { g.Track_Unload = 61; }, false},
      {"tire bottom", [](TSuspensionGeometryRecord& g) { g.TireBottom_Unload = 1; }, false},
      {"wheelbase offset", [](TSuspensionGeometryRecord& g) { g.Wheelbase_Offset = 0; }, false},
      {"fixture point", [](TSuspensionGeometryRecord& g) { g.FIXcoords[2][3].Z = 1; }, false},
      {"points 54, 65, 66, 97 never count",
       [](TSuspensionGeometryRecord& g) {
         for (int n : {154, 165, 166, 197}) g.Points[n].X = 9;
       },
       true},
      {"left point 98 is not compared", [](TSuspensionGeometryRecord& g) { g.Points[198].X = 9; }, true},
      {"torque arm point S", [](TSuspensionGeometryRecord& g) {
         // With a torque arm point S may differ between the sides, so a left Y of 3 against 28 on
         // the right still counts as symmetric.
         g.TorqueArm_Type = true;
         g.Points[108].Y = 3;
       },
       true},
  };
  for (const auto& c : cases) {
    // A new file per case keeps one edit from affecting the next.
    SymmetricFile file;
    c.edit(file.g);
    EXPECT_EQ(file.unit.VerifySymmetric(false, false), c.symmetric) << c.what;
  }
  EXPECT_TRUE(script->log.empty());
}

TEST(Symmetry, MakeSymmetricRepairsAllButTheOriginAndTorqueArmPointS) {
  ScopedScriptedMessages script;
  SymmetricFile file;
  auto& g = file.g;
  g.Points[0].Y = 0.01;
  g.Points[105].X = 7;
  g.Points[154].Z = 9;
  g.Points[199].Y = 2;
  g.Rim_Width_Unload = 3;
  g.Wheelbase_Offset = 4;
  g.FIXcoords[1][1] = {1, 1, 1};
  EXPECT_FALSE(file.unit.VerifySymmetric(false, true));  // the origin is never repaired
  EXPECT_EQ(g.Points[105], g.Points[5]);
  // Point 154 does not count in the comparison, yet the repair copies it from 54 all the same.
  EXPECT_EQ(g.Points[154], g.Points[54]);
  EXPECT_EQ(g.Points[199].Y, 0.0);
  EXPECT_EQ(g.Rim_Width_Unload, g.Rim_Width_Loaded);
  EXPECT_EQ(g.Wheelbase_Offset, g.Wheelbase_Loaded);
  // The first index of FIXcoords is the side: 1 is the right, which is the source, and 2 is the
  // left.
  EXPECT_EQ(g.FIXcoords[2][1], (tGeoPoint{1, 1, 1}));
  EXPECT_EQ(g.Points[0].Y, 0.01);
  EXPECT_TRUE(script->log.empty());
  g.Points[0].Y = 0;
  EXPECT_TRUE(file.unit.VerifySymmetric(false, false));

  g.TorqueArm_Type = true;
  g.Points[108].Y = 3;
  // The left point S is left alone and a message says why, but the result is still true.
  EXPECT_TRUE(file.unit.VerifySymmetric(false, true));
  EXPECT_EQ(g.Points[108].Y, 3);
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"PointS / 8 must NOT be symmetric for a TorqueArm suspension"});
}

TEST(Symmetry, ExaminingAsksElementByElement) {
  SymmetricFile file;
  auto& g = file.g;
  g.Points[0].Y = 0.25;
  g.Points[101].Z = 6;
  g.Points[199].Y = 0.5;
  g.Track_Unload = 62;
  g.Wheelbase_Offset = 2;
  g.TireBottom_Unload = 1;
  g.FIXcoords[2][2].X = 4;
  // Yes to everything: all repaired, the origin only reported; the wheelbase offset goes to 0.
  ScopedScriptedMessages script({Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes});
  EXPECT_FALSE(file.unit.VerifySymmetric(true, false));
  EXPECT_EQ(script->Texts(),
            (std::vector<std::string>{
                "O_Geomty Origin is Asymmetric because Y-origin is      0.250",
                "O_Geomty point 1 is Asymmetric: Lower A-arm forward         A\n"
                "Xpoints are      1.000       1.000\nYpoints are     21.000      21.000\n"
                "Zpoints are      5.000       6.000\nDo you want to change the Left side to match the Right?",
                "O_Geomty Center of Gravity point is Asymmetric: Center of Gravity            \n"
                "Y-axis value is      0.500\nDo you want to change the value to zero?",
                "O_Geomty is Asymmetric because Track_Loaded is     60.000  Track_Unload is     62.000\n"
                "Do you want to change the Left side to match the Right?",
                "O_Geomty is Asymmetric because Wheelbase_Offset is      2.000  Wheelbase_Loaded is      0.500\n"
                "Do you want to change the Left side to match the Right?",
                "O_Geomty is Asymmetric because TireBottom_Unload is      1.000  TireBottom_Loaded is      0.000\n"
                "Do you want to change the Left side to match the Right?",
                "O_Geomty Fixture point FIXcoords[ 2 ] is Asymmetric: \n"
                "Xpoints are      0.000       4.000\nYpoints are      0.000       0.000\n"
                "Zpoints are      0.000       0.000\nDo you want to change the Left side to match the Right?"}));
  EXPECT_EQ(g.Points[101], g.Points[1]);
  EXPECT_EQ(g.Points[199].Y, 0.0);
  EXPECT_EQ(g.Track_Unload, 60);
  EXPECT_EQ(g.Wheelbase_Offset, 0.0);
  EXPECT_EQ(g.TireBottom_Unload, 0.0);
  EXPECT_EQ(g.FIXcoords[2][2].X, 0.0);
}

// The fixture values repeat the wheel offsets and spacers, and the file's reader takes
// them from there: a repair must change both, and the file is changed.
TEST(Symmetry, ARepairedWheelOffsetOrSpacerIsSavedAndReadBack) {
  TempFolder folder;
  // Runs the same repair twice, once through questions and once unasked, since both ways must keep
  // the repeated values in step.
  for (const bool ask : {true, false}) {
    SymmetricFile file;
    auto& g = file.g;
    g.Wheel_Offset_Loaded = 1.0;
    g.Wheel_Offset_Unload = 1.5;
    g.Wheel_Spacer_Loaded = 0.25;
    g.Wheel_Spacer_Unload = 0.75;
    g.Fixture_Values_Present = true;
    // Row 1 repeats the right side's values and row 3 the left's, with the offset in column 1 and
    // the spacer in column 2.
    g.FIX_Extra[1][1] = 1.0;
    g.FIX_Extra[1][2] = 0.25;
    g.FIX_Extra[3][1] = 1.5;
    g.FIX_Extra[3][2] = 0.75;
    // Building the record may already have touched this flag; clearing it lets the check below
    // prove that the repair set it.
    g.GeometryChanged = false;
    ScopedScriptedMessages script({Answer::Yes, Answer::Yes});
    EXPECT_TRUE(file.unit.VerifySymmetric(ask, !ask)) << ask;
    EXPECT_EQ(script->Questions().size(), ask ? 2u : 0u);
    EXPECT_EQ(g.FIX_Extra[3][1], 1.0) << ask;
    EXPECT_EQ(g.FIX_Extra[3][2], 0.25) << ask;
    EXPECT_TRUE(g.GeometryChanged) << ask;

    const std::string name = folder.File(ask ? "asked.gem" : "repaired.gem");
    ASSERT_TRUE(file.unit.SaveGeometryFile(name, false, false, false));
    // A second unit is used so that the values can come from nowhere but the saved file.
    tGeometryUnit read;
    read.Init(false);
    ASSERT_TRUE(read.ReadGeometryFile(name, false));
    EXPECT_EQ(read.Geometry().Wheel_Offset_Unload, 1.0) << ask;
    EXPECT_EQ(read.Geometry().Wheel_Spacer_Unload, 0.25) << ask;
    EXPECT_EQ(script->Messages(), std::vector<std::string>{}) << ask;  // no mismatch, nothing asymmetric
  }
}

TEST(Symmetry, ASymmetricFileIsLeftUnchanged) {
  ScopedScriptedMessages script;
  SymmetricFile file;
  file.g.GeometryChanged = false;
  // Allowing repairs must not mark the file as changed when there is nothing to repair.
  EXPECT_TRUE(file.unit.VerifySymmetric(false, true));
  EXPECT_FALSE(file.g.GeometryChanged);
}

TEST(Symmetry, NoAndNoStopsTheQuestionsAndRecordsTheRest) {
  SymmetricFile file;
  auto& g = file.g;
  g.Points[101].Z = 6;
  g.Points[105].Z = 6;
  g.Track_Unload = 62;
  // The first No refuses the repair of point 1, the second stops the questions. Point 105 and the
  // track are then left as they are, without a question.
  ScopedScriptedMessages script({Answer::No, Answer::No});
  EXPECT_FALSE(file.unit.VerifySymmetric(true, false));
  ASSERT_EQ(script->Questions().size(), 2u);
  EXPECT_EQ(script->Questions()[1], "Do you want to continue asking about changes to create symmetry?");
  EXPECT_EQ(script->log[1].buttons, platform::Buttons::YesNoCancel);
  EXPECT_EQ(g.Points[105].Z, 6);  // recorded, not asked, not repaired
  EXPECT_EQ(g.Track_Unload, 62);
}

TEST(Symmetry, CancelThenYesKeepsAsking) {
  SymmetricFile file;
  file.g.Points[101].Z = 6;
  file.g.Points[105].Z = 6;
  // Cancel refuses the repair of point 1 and leads to the question about going on, Yes goes on,
  // and the last Yes repairs point 5.
  ScopedScriptedMessages script({Answer::Cancel, Answer::Yes, Answer::Yes});
  EXPECT_FALSE(file.unit.VerifySymmetric(true, false));  // point 1 stays asymmetric
  EXPECT_EQ(file.g.Points[105], file.g.Points[5]);
  EXPECT_EQ(script->Questions().size(), 3u);
}

TEST(Symmetry, IsAsymmetricReportsTheMarkAndTheData) {
  ScopedScriptedMessages script;
  SymmetricFile file;
  // Starts as true to prove that the call writes it even when the data is symmetric.
  bool dataAsymmetric = true;
  EXPECT_FALSE(file.unit.IsAsymmetric(dataAsymmetric));
  EXPECT_FALSE(dataAsymmetric);
  file.g.Want_Asymmetric = true;
  // The result is true for either the user's mark or a real difference; the output argument speaks
  // of the data alone.
  EXPECT_TRUE(file.unit.IsAsymmetric(dataAsymmetric));
  EXPECT_FALSE(dataAsymmetric);
  file.g.Want_Asymmetric = false;
  file.g.Points[110].X = 1;
  EXPECT_TRUE(file.unit.IsAsymmetric(dataAsymmetric));
  EXPECT_TRUE(dataAsymmetric);
}

TEST(Symmetry, TheQuestionCarriesBothSidesForTheForm) {
  SymmetricFile file;
  file.g.Points[108] = {8, 28, 6};
  std::vector<tAsymmetryQuestion> asked;
  // The installed function refers to the local vector, so the previous one must be put back before
  // the test ends.
  const auto previous = InstallAsymmetryQuestion([&](const tAsymmetryQuestion& question) {
    asked.push_back(question);
    return Answer::Yes;
  });
  // Yes copies point 8 over 108, and with that one difference gone the result is true.
  EXPECT_TRUE(file.unit.VerifySymmetric(true, false));
  InstallAsymmetryQuestion(previous);
  ASSERT_EQ(asked.size(), 1u);
  // The element is the right-hand number, 8, although the left twin 108 was the one disturbed.
  EXPECT_EQ(asked[0].Element, 8);
  ASSERT_EQ(asked[0].Rows.size(), 3u);
  EXPECT_EQ(asked[0].Rows[2].Label, "Z");
  EXPECT_EQ(asked[0].Rows[2].Right, 5.0);
  EXPECT_EQ(asked[0].Rows[2].Left, 6.0);
}
