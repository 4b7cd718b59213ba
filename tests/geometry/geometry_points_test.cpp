/*
 * Drives a geometry unit through point access, jig data, arm design and steering, and checks both
 * its record and the message boxes it raises. A test writes record fields directly, calls a unit
 * method, then reads the outcome back from the same record. Scripted messages supply the answers
 * to questions and log what was shown, so an empty log proves that a call stayed silent.
 * ProgramOptions is global and outlives a test, which is why the steering tests that change it put
 * their settings back before they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "core/geometry_math.h"
#include "core/program_options.h"
#include "core/trace.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/jig_points.h"
#include "platform/scripted_messages.h"

using platform::Answer;
using platform::ScopedScriptedMessages;

namespace {

struct File {
  tGeometryUnit unit;
  TSuspensionGeometryRecord& g;
  // The comma expression runs Init before the reference is taken. The unit must stay declared
  // above g, because members are constructed in declaration order and g is bound through the unit.
  File() : g((unit.Init(false), unit.Geometry())) {}
};

}  // namespace

TEST(Points, IsPointUsedFollowsTypeAndOptions) {
  File file;
  auto& g = file.g;
  // Numbers above 100 name the left twins of the right points, so 5 and 105 are both in use for
  // the default type.
  for (int n : {0, 1, 5, 8, 13, 99, 101, 105, 113}) EXPECT_TRUE(file.unit.IsPointUsed(n)) << n;
  // The limits matter here: 100, 199 and 200 are valid indexes of the 201-entry point array, yet
  // they do not count as used points.
  for (int n : {-1, 100, 199, 200, 201, 14, 45, 54, 98}) EXPECT_FALSE(file.unit.IsPointUsed(n)) << n;
  EXPECT_TRUE(file.unit.IsPointUsed(2));
  EXPECT_FALSE(file.unit.IsPointUsed(7));
  g.RearAxle_Type = g.MacPherson_Type = g.Want_Spring = g.DragLink_Type = true;
  // The flags take points away as well as adding them: the lower ball joint 2 was in use above,
  // and its twin 102 no longer is.
  EXPECT_FALSE(file.unit.IsPointUsed(102));
  EXPECT_TRUE(file.unit.IsPointUsed(107));
  EXPECT_TRUE(file.unit.IsPointUsed(128));
  EXPECT_TRUE(file.unit.IsPointUsed(171));
  EXPECT_TRUE(file.unit.IsPointUsed(55));
  // Left and right can differ. 54 stays unused while 154 is used, so usage cannot be worked out
  // from the right-hand number alone.
  EXPECT_FALSE(file.unit.IsPointUsed(54));
  EXPECT_TRUE(file.unit.IsPointUsed(154));  // the left drag link's lower point
}

TEST(Points, SolvedAbsoluteAndEditedPoints) {
  ScopedScriptedMessages script;
  File file;
  auto& g = file.g;
  g.Points[0] = {10, 0, 2};
  g.Points[5] = {1, 2, 3};
  g.CurrentPoints[5] = {4, 5, 6};
  g.SpecialPoints400[1] = {7, 8, 9, 0};
  g.SpecialPoints500[1] = {7, 8, 9, 0};
  // The solved position comes from CurrentPoints, not from the design value in Points, and the
  // returned point carries the number asked for as its ID.
  const t3Dpoint solved = file.unit.GetGeometryPoint(5);
  EXPECT_EQ(std::tie(solved.X, solved.Y, solved.Z, solved.ID), std::make_tuple(4.0, 5.0, 6.0, 5));
  // A 400 number comes back with X set to zero and a 500 number with Y set to zero. The index
  // bases differ: 401 reads entry 1 of its array, and so does 502.
  const t3Dpoint side = file.unit.GetGeometryPoint(401), plan = file.unit.GetGeometryPoint(502);
  EXPECT_EQ(std::tie(side.X, side.Y, side.Z, side.ID), std::make_tuple(0.0, 8.0, 9.0, 401));
  EXPECT_EQ(std::tie(plan.X, plan.Y, plan.Z), std::make_tuple(7.0, 0.0, 9.0));
  EXPECT_EQ(file.unit.GetGeometryPoint(300).X, 0.0);

  // The absolute position is the design point plus the origin in Points[0]: 1 + 10, 2 + 0 and 3 +
  // 2 give (11, 2, 5). The solved values in CurrentPoints play no part.
  EXPECT_EQ(file.unit.GetAbsolutePoint(5), (tGeoPoint{11, 2, 5}));
  EXPECT_EQ(file.unit.GetAbsolutePoint(0), tGeoPoint{});  // even with the origin away from zero

  // Saving is the reverse of the absolute reading, so the origin is subtracted: 20 - 10, 3 - 0 and
  // 4 - 2 give (10, 3, 2). Side 0 writes the right point and its left twin.
  file.unit.SaveUserEditPoint(5, 0, {20, 3, 4});
  EXPECT_EQ(g.Points[5], (tGeoPoint{10, 3, 2}));
  EXPECT_EQ(g.Points[105], (tGeoPoint{10, 3, 2}));
  // Side 1 writes the right point alone, so the twin 106 keeps its zeros.
  file.unit.SaveUserEditPoint(6, 1, {20, 3, 4});
  EXPECT_EQ(g.Points[106], tGeoPoint{});
  EXPECT_TRUE(script->log.empty());
  // The number must be a right-hand one, since the side argument selects the twin. Both calls are
  // reported and store nothing, as the unchanged point 105 shows below.
  file.unit.SaveUserEditPoint(105, 0, {0, 0, 0});
  file.unit.SaveUserEditPoint(201, 2, {0, 0, 0});
  EXPECT_EQ(script->Messages(),
            (std::vector<std::string>{"ERROR Invalid point number nPoint is 105\nEditSides is 0\nO_Geomty  SaveUserEditPoint",
                                      "ERROR Invalid point number nPoint is 201\nO_Geomty  SaveUserEditPoint"}));
  EXPECT_EQ(g.Points[105], (tGeoPoint{10, 3, 2}));
}

TEST(JigPoints, ReadAndSetByEditAndJigNumber) {
  ScopedScriptedMessages script;
  File file;
  auto& g = file.g;
  g.Have_RightLower = true;
  g.RightLowerJig.JigB = {1, 2, 3};
  // The Have_ flag has to be set before a jig can be read; without it the result is the missing
  // point and a message. Numbers 602 and 622 reach the same JigB, through edits 201 and 206.
  EXPECT_EQ(file.unit.GetJigPoint(201, 602, 1), (tGeoPoint{1, 2, 3}));
  EXPECT_EQ(file.unit.GetJigPoint(206, 622, 1), (tGeoPoint{1, 2, 3}));  // the upper family's B of the same arm
  g.Have_LeftFix = true;
  g.LeftFix.WheelOffset = 1.5;
  g.LeftFix.JigS = {5, 6, 7};
  EXPECT_EQ(file.unit.GetJigPoint(208, 743, 2), (tGeoPoint{5, 6, 7}));
  // Not every jig number stands for a stored point: 381 returns the wheel offset in X.
  EXPECT_EQ(file.unit.GetJigPoint(203, 381, 2).X, 1.5);

  // Setting hands the jig the numbers name, and the edit, to the jig model's editor.
  std::vector<std::string> edits;
  // Writes down the arguments as text and reports success for a real jig. std::to_string prints
  // six decimals, hence "4.000000" in the expected edits.
  auto record = [&edits](const void* jig, int nEdit, int nJig, int coordinate, int side, double value) {
    edits.push_back(std::to_string(nEdit) + " " + std::to_string(nJig) + " " + std::to_string(coordinate) + " " +
                    std::to_string(side) + " " + std::to_string(value));
    return jig != nullptr;
  };
  InstallJigPointEditor({[&](tJigAarmData& jig, int e, int n, int c, int s, double v) {
                           // Comparing addresses proves that the editor gets the jig inside the
                           // unit's record and not a copy, so its changes would reach the
                           // geometry.
                           EXPECT_EQ(&jig, &g.RightLowerJig);
                           return record(&jig, e, n, c, s, v);
                         },
                         [&](tJigUprightData& jig, int e, int n, int c, int s, double v) {
                           EXPECT_EQ(&jig, &g.LeftFix);
                           return record(&jig, e, n, c, s, v);
                         }});
  // The arguments are edit, jig number, coordinate, side and value; the side chooses between the
  // right and left part.
  file.unit.SaveJigPoint(201, 602, 3, 1, 4);
  file.unit.SaveJigPoint(203, 381, 2, 2, 0.25);
  EXPECT_EQ(edits, (std::vector<std::string>{"201 602 3 1 4.000000", "203 381 2 2 0.250000"}));
  EXPECT_TRUE(script->log.empty());
}

TEST(JigPoints, MissingPartsAndWrongNumbersAreReported) {
  File file;
  const tGeoPoint missing{-99, -99, -99};
  struct tCase {
    int nEdit, nJig, side;
    std::vector<std::string> messages;
  };
  // Messages are expected in the order they are raised. For edit 201 with jig number 601 on side
  // 2, the number is first refused because the left side needs 701 to 799, and the absent arm is
  // reported after that. An unknown edit below 200 likewise gives two messages, the range one
  // first.
  const tCase cases[] = {
      {211, 761, 2, {}},  // a left push rod reads as missing points, silently
      {201, 650, 1, {"O_Geomty  GetJigPoint( 201, 650, 1 ) is not defined"}},
      {213, 690, 1, {}},  // other parts ignore a number outside their range
      {201, 601, 1, {"Need A-Arm JIG for Lower Right\nO_Geomty  GetJigPoint( 201, 601 )"}},
      {202, 721, 2, {"Need A-Arm JIG for Upper Left\nO_Geomty  GetJigPoint( 202, 721 )"}},
      {223, 661, 1, {"Need JIG for Rearaxle/Complete\nO_Geomty  GetJigPoint( 223, 661 )"}},
      {201, 601, 2,
       {"O_Geomty  GetJigPoint  nEdit=201\nnJig=601 is invalid. Should be 701-799",
        "Need A-Arm JIG for Lower Right\nO_Geomty  GetJigPoint( 201, 601 )"}},
      {230, 661, 1, {"O_Geomty  GetJigPoint  nEdit=230 is unknown"}},
      {150, 661, 1, {"O_Geomty  GetJigPoint has invalid nEdit=150", "O_Geomty  GetJigPoint  nEdit=150 is unknown"}},
  };
  for (const auto& c : cases) {
    // A new script for each case keeps the messages of one case out of the next comparison.
    ScopedScriptedMessages script;
    EXPECT_EQ(file.unit.GetJigPoint(c.nEdit, c.nJig, c.side), missing) << c.nEdit << " " << c.nJig;
    EXPECT_EQ(script->Messages(), c.messages) << c.nEdit << " " << c.nJig;
  }
  ScopedScriptedMessages script;
  file.g.SolidAxle_Steer = true;
  file.unit.SaveJigPoint(215, 661, 1, 1, 2.0);
  // The pitman arm's notes of a steered solid axle go to the trace, not into boxes.
  EXPECT_EQ(script->Messages(),
            (std::vector<std::string>{"Need JIG for Pitman Arm Steer\nO_Geomty  SaveJigPoint( 215, 661 )"}));
  // RingPosition indexes the newest trace entry. The rfind from position 0 checks its beginning
  // and leaves the rest of the text free.
  const std::string newest = TraceRingEntry(TraceState.RingPosition);
  EXPECT_EQ(newest.rfind("O_Geomty  finished SaveJigPoint  Pitman-Arm", 0), 0u) << newest;
}

TEST(JigPoints, PartNamesAndMeasurements) {
  ScopedScriptedMessages script;
  File file;
  auto& g = file.g;
  g.Have_LeftDragLink = true;
  // Names are cut to 60 characters when saved, so 70 letters come back as 60. Reading a name from
  // an unknown edit or an absent jig gives an empty string and a message.
  file.unit.SaveJigPartName(213, 2, std::string(70, 'x'));
  EXPECT_EQ(file.unit.GetJigPartName(213, 2), std::string(60, 'x'));
  EXPECT_EQ(file.unit.GetJigPartName(211, 1), "");
  EXPECT_EQ(file.unit.GetJigPartName(226, 1), "");
  EXPECT_EQ(script->Messages(),
            (std::vector<std::string>{"O_Geomty  GetJigPartName has unknown nEdit=211",
                                      "Need Jig for Rearaxle/Right  nEdit=221\nO_Geomty GetJigPartName"}));

  g.LeftDragLinkJig.JigA = {0, 0, 0};
  g.LeftDragLinkJig.JigB = {3, 4, 0};
  g.LeftDragLinkJig.JigC = {0, 0, 10};
  // On side 2 the numbers 761, 762 and 763 are JigA, JigB and JigC. From A (0, 0, 0) to B (3, 4,
  // 0) is the square root of 9 + 16, which is 5.
  EXPECT_DOUBLE_EQ(file.unit.GetJigDistance(213, 761, 762, 2), 5.0);
  // The first number is the point and the next two span the line. A to C is the Z axis, so B lies
  // 5 away from it.
  EXPECT_DOUBLE_EQ(file.unit.GetJigPointToLine(213, 762, 761, 763, 2), 5.0);
  // Halfway between B's X of 3 and the line's X of 0.
  EXPECT_DOUBLE_EQ(file.unit.GetJigMeanX(213, 762, 761, 763, 2), 1.5);
  // Line from (0, 0, 10) to (3, 4, 0): where Z is 0, X is 3.
  double angle1 = 0, angle2 = 0, x = 0;
  file.unit.GetJigKPI(213, 763, 762, 2, angle1, angle2, x);
  double b, c, angleB, angleC;
  // The coordinates are passed in the order Z, X, Y, so the plane at 0 is the ground height Z = 0.
  // GetJigKPI returns both angles with the opposite sign.
  GeoMath::LineIntersectPlane(10, 0, 0, 0, 3, 4, 0, false, "", b, c, angleB, angleC);
  EXPECT_DOUBLE_EQ(x, 3.0);
  EXPECT_DOUBLE_EQ(angle1, -angleB);
  EXPECT_DOUBLE_EQ(angle2, -angleC);
}

TEST(JigPoints, AbandonAsksWithEachPartsStateAndReleasesTheGroup) {
  File file;
  auto& g = file.g;
  {
    ScopedScriptedMessages script;
    // False also means that there was nothing to abandon, not just that the user refused.
    EXPECT_FALSE(file.unit.AbandonJigDoubleAarm(true));  // nothing of the group: no question
    EXPECT_TRUE(script->log.empty());
  }
  g.Have_RightFix = g.Have_LeftUpper = true;
  // This flag selects "CHANGED" in the question; the right upright has no such mark and is listed
  // as "not changed". Parts that are absent from the group are left out of the text.
  g.LeftUpperJig.AarmChanged = true;
  g.LeftUpperJig.JigA = {1, 1, 1};
  {
    ScopedScriptedMessages script({Answer::No});
    EXPECT_FALSE(file.unit.AbandonJigDoubleAarm(true));
    EXPECT_EQ(script->Questions(),
              std::vector<std::string>{"Abandon Jig Double A-arm:\nRight Upright not changed\n"
                                       "Left Upper A-arm CHANGED\nDo you want to ABANDON this data?"});
    EXPECT_TRUE(g.Have_LeftUpper);
  }
  {
    ScopedScriptedMessages script({Answer::Yes});
    EXPECT_TRUE(file.unit.AbandonJigDoubleAarm(true));
    EXPECT_FALSE(g.Have_RightFix || g.Have_LeftUpper);
    // Releasing a part clears its Have_ flag and also resets its data, so JigA no longer holds (1,
    // 1, 1).
    EXPECT_EQ(g.LeftUpperJig, tJigAarmData{});
  }
  g.Have_RearAxleJig = true;
  ScopedScriptedMessages script;
  // With false the group is released without a question, and the result is still true.
  EXPECT_TRUE(file.unit.AbandonJigRearLinks(false));
  EXPECT_FALSE(g.Have_RearAxleJig);
  EXPECT_TRUE(script->log.empty());
}

TEST(ArmDesign, ExtendScalesTheArmAboutItsBallJointAndFitMovesThePivotsInboard) {
  ScopedScriptedMessages script;
  File file;
  auto& g = file.g;
  // Upper arm: pivots D (4) and F (6) on a fore-aft axis at Y 10, ball joint E (5) at Y 20.
  g.Points[4] = {5, 10, 15};
  g.Points[6] = {-5, 10, 15};
  g.Points[5] = {0, 20, 15};
  // The arm is 10 long, from Y 10 to Y 20, so a length of 12 scales by 1.2 about the ball joint: Y
  // becomes 20 - 12 = 8 and X becomes 5 * 1.2 = 6. Side 0 changes both sides.
  file.unit.ExtendUpper(0, 12);
  EXPECT_TRUE(g.GeometryChanged);
  EXPECT_NEAR(g.Points[4].Y, 8.0, 1e-9);
  EXPECT_NEAR(g.Points[4].X, 6.0, 1e-9);
  EXPECT_EQ(g.Points[104], g.Points[4]);  // both sides
  g.GeometryChanged = false;
  file.unit.ExtendUpper(-1, 20);  // no side: nothing happens
  EXPECT_FALSE(g.GeometryChanged);

  g.Points[4] = {5, 10, 15};
  g.Points[6] = {-5, 10, 15};
  const tGeoPoint leftBefore = g.Points[104];
  // The pivot axis runs fore and aft at the ball joint's height, so the arm length is just the
  // difference in Y: 20 - 15 puts both pivots at Y 5.
  file.unit.FitUpper(1, 15);
  EXPECT_TRUE(g.GeometryChanged);
  EXPECT_NEAR(g.Points[4].Y, 5.0, 1e-6);
  EXPECT_NEAR(g.Points[6].Y, 5.0, 1e-6);
  EXPECT_EQ(g.Points[4].X, 5.0);  // only the lateral coordinate moves
  EXPECT_EQ(g.Points[104], leftBefore);  // the right side only
  EXPECT_TRUE(script->log.empty());

  g.GeometryChanged = false;
  // With the ball joint at Y 20 and the pivots no further in than Y 0, the longest arm is 20. A
  // length of 40 is reported with these bounds and leaves the geometry unchanged.
  file.unit.FitUpper(1, 40);  // longer than pivots on the centre line allow
  EXPECT_FALSE(g.GeometryChanged);
  EXPECT_EQ(script->Messages(),
            std::vector<std::string>{"The Design Length of    40.000\nIs outside the bounds of     0.000 to    20.000\n"
                                     "Geo_Dsgn  FitUpper"});
}

TEST(Steering, RackTravelAndWheelAngleConvertByTheBoxRatio) {
  ScopedScriptedMessages script;
  File file;
  auto& g = file.g;
  g.Points[8].X = 2;
  g.Steering_BoxRatio = 16;
  ProgramOptions.SystemSteeringBox = false;
  g.SteerInput = 1.0;
  file.unit.ProcessSteeringInput();
  // Without a steering box as input, SteerInput is rack travel, and the ratio acts as travel per
  // turn: 1.0 * 360 / 16 = 22.5 degrees. Points[8].X supplies the sign, not the size.
  EXPECT_DOUBLE_EQ(g.Steer_Angle, 22.5);
  EXPECT_DOUBLE_EQ(g.Steer_Posit, 1.0);
  EXPECT_EQ(g.Steering_Box_Sign, 1.0);

  ProgramOptions.SystemSteeringBox = true;
  g.Points[8].X = -2;  // point S behind the axle turns the box the other way
  g.SteerInput = 90;
  file.unit.ProcessSteeringInput();
  // Now the input is the angle, so the conversion runs the other way: 90 * 16 / 360 = 4, made
  // negative by the point behind the axle.
  EXPECT_DOUBLE_EQ(g.Steer_Posit, -4.0);
  EXPECT_TRUE(script->log.empty());

  // A held input is counted for the window to say, never a box of its own.
  ProgramOptions.SteerLimitOption = {.Active = true, .Limit = 45.0};
  // The input left over from above is 90, so it is held to 45 in the record itself. The later 30
  // is within the limit and changes neither the count nor LastAsked.
  file.unit.ProcessSteeringInput();
  EXPECT_EQ(g.SteerInput, 45.0);
  g.SteerInput = -60.0;
  file.unit.ProcessSteeringInput();
  EXPECT_EQ(g.SteerInput, -45.0);
  g.SteerInput = 30.0;
  file.unit.ProcessSteeringInput();
  EXPECT_EQ(g.SteerInput, 30.0);
  EXPECT_EQ(ProgramOptions.SteerLimitOption.Held, 2);
  EXPECT_EQ(ProgramOptions.SteerLimitOption.LastAsked, -60.0);
  EXPECT_TRUE(script->log.empty());
  ProgramOptions.SteerLimitOption = {};
  ProgramOptions.SystemSteeringBox = false;
}

TEST(Steering, AMissingBoxRatioIsAskedForOrTakenAs16) {
  File file;
  auto& g = file.g;
  g.Points[8].X = 1;
  g.SteerInput = 2.0;
  {
    ScopedScriptedMessages script({Answer::No});
    file.unit.ProcessSteeringInput();
    // Rack travel of 2 gives 2 * 360 / 16 = 45 degrees. The 16 serves this calculation and is not
    // stored, so the ratio stays 0 and the file stays unchanged.
    EXPECT_DOUBLE_EQ(g.Steer_Angle, 45.0);  // ratio 16
    EXPECT_EQ(g.Steering_BoxRatio, 0.0);
    EXPECT_FALSE(g.GeometryChanged);
    EXPECT_EQ(script->Questions(),
              std::vector<std::string>{"Warning: The Steering Box Ratio is      0.000\n"
                                       "It should be greater than zero.  It can be set in Edit: Steering or here.\n"
                                       "Would you like to enter a Steering Box Ratio now?"});
    EXPECT_EQ(script->log[0].buttons, platform::Buttons::YesNoHelp);
  }
  {  // Yes without a dialog to answer it: cancelled, 16 again, and asked again next time.
    ScopedScriptedMessages script({Answer::Yes});
    file.unit.ProcessSteeringInput();
    EXPECT_DOUBLE_EQ(g.Steer_Angle, 45.0);
    EXPECT_EQ(script->Questions().size(), 1u);
  }
  g.RearAxle_Type = true;  // a rear axle is not asked
  ScopedScriptedMessages script;
  file.unit.ProcessSteeringInput();
  EXPECT_TRUE(script->log.empty());
}

TEST(Steering, DragLinkUsesItsSteeringArmAndLimitsExtremeAngles) {
  File file;
  auto& g = file.g;
  g.DragLink_Type = true;
  g.Steering_BoxRatio = 16;
  g.Points[151] = {0, 0, 0};
  g.Points[152] = {0, 0, 10};
  g.Points[154] = {4, 0, 5};  // 4 from the line P-Q
  ProgramOptions.SystemSteeringBox = true;
  g.SteerInput = 3600;  // an arm angle of 225 degrees
  {
    ScopedScriptedMessages script;
    // With a drag link the ratio divides the box angle: 3600 / 16 = 225 degrees at the arm. That
    // is limited to 60, so the travel is 4 * tan(60), about 6.93.
    file.unit.ProcessSteeringInput();
    EXPECT_DOUBLE_EQ(g.Steer_Arm, 4.0);
    EXPECT_NEAR(g.Steer_Posit, 4.0 * std::tan(std::numbers::pi / 3), 1e-9);
    EXPECT_EQ(script->Messages(),
              std::vector<std::string>{"Warning: The steering angle is extreme with an angle of    225.000 degrees.\n"
                                       "An angle of 60 degrees will be used."});
  }
  ProgramOptions.SystemSteeringBox = false;
  g.SteerInput = 4.0;  // rack travel equal to the arm: 45 degrees at the arm
  g.Points[154] = {0, 0, 5};  // no arm: 5.0 is used, with a warning
  ScopedScriptedMessages script;
  file.unit.ProcessSteeringInput();
  // With the substitute arm of 5.0 the arm angle is atan(4 / 5), about 38.66 degrees, and the
  // ratio turns that into about 618.56 at the box.
  EXPECT_NEAR(g.Steer_Angle, 16 * (180 / std::numbers::pi) * std::atan2(4.0, 5.0), 1e-9);
  ASSERT_EQ(script->Messages().size(), 1u);
  EXPECT_TRUE(script->Messages()[0].starts_with("Warning: The Steering Arm is      0.000\n"));
  EXPECT_TRUE(script->Messages()[0].ends_with("\nO_Geomty  ProcessSteeringInput with Steer_Input"));
}

TEST(Steering, OldDragLinkFilesAreOfferedTheRackPointUpdate) {
  File file;
  auto& g = file.g;
  g.DragLink_Type = true;
  g.Points[9] = {1, 2, 3};
  g.Points[55] = {1, 2, 3.0005};
  {
    ScopedScriptedMessages script;
    file.unit.UpdateDraglinkSteering();  // within 0.001: nothing asked
    EXPECT_TRUE(script->log.empty());
  }
  g.Points[155] = {1, 2.5, 3};
  ScopedScriptedMessages script({Answer::Yes});
  // Rack point 109 is still zero while 155 is (1, 2.5, 3), so the largest coordinate difference is
  // the 3.000 in the question. One Yes covers both sides.
  file.unit.UpdateDraglinkSteering();
  ASSERT_EQ(script->Texts().size(), 3u);
  EXPECT_TRUE(script->Texts()[0].find("\nDiffMax =     3.000\n") != std::string::npos);
  EXPECT_EQ(script->Texts()[1],
            "The right side rack point will be set equal to the draglink Z point\n"
            "Right Rack      1.000     2.000     3.000\nRight Zdrag     1.000     2.000     3.001");
  EXPECT_EQ(g.Points[109], g.Points[155]);
  // The right pair was within the tolerance by itself, but is made equal too once the left pair
  // has caused the update.
  EXPECT_EQ(g.Points[9], g.Points[55]);
  EXPECT_TRUE(g.GeometryChanged);
}
