/*
 * Writes map texts into a temporary folder, loads them into a TDrawMap and compares what the map
 * then holds with the fixture's values. The usual path is that MapText makes the text of one
 * version, a test may swap a piece of it, WriteWholeFile stores it, and Read loads it into a
 * freshly declared map. Loading asks questions, so a ScopedScriptedMessages with the answers in
 * asking order has to exist before the read. Done closes the map at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataanalysis/analysis_state.h"
#include "dataanalysis/track_map.h"
#include "platform/scripted_messages.h"
#include "tests/dataanalysis/track_map_fixture.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

using tChannels = std::array<double, map_channel::FullLast + 1>;

// Puts the fixture's fields in the order of the channel numbers, which differs from their order in
// tPointValues: Distance comes first here but sixth there. A new channel needs its value at the
// matching place in this list.
tChannels Expected(const map_fixture::tPointValues& p) {
  return {p.Distance, p.X,  p.Y,        p.Angle, p.Speed,   p.LatG, p.LongG,   p.RPM,    p.Steer, p.Throttle, p.LF,
          p.RF,       p.LR, p.RR,       p.RPMcalc, p.InGear, p.SumLong, p.Nsteer, p.TireSpin, p.Brakes, p.VertG, p.Banking};
}

// Reads a map answering the unit question with Standard.
bool Read(TDrawMap& map, const std::string& name) {
  // The answer itself comes from the script the calling test has set up; nothing here supplies
  // one.
  map.Init(1);
  return map.ReadMapFile(name);
}

}  // namespace

// The two answers serve the two reads, circuit.map and copy.map; again.map is only compared as
// text and needs none.
TEST(TrackMapFile, FullVersionFillsEveryChannelAndTheWrittenCopyReadsBackBitForBit) {
  ScopedScriptedMessages script({Answer::Yes, Answer::Yes});
  TempFolder folder;
  WriteWholeFile(folder.File("circuit.map"), map_fixture::MapText(7));
  TDrawMap map;
  ASSERT_TRUE(Read(map, folder.File("circuit.map")));
  // GetNumberPoints gives the number of the last point, not a count: seven points are numbered 0
  // to 6, which is why the loops run to 6 inclusive.
  ASSERT_EQ(map.GetNumberPoints(), 6);
  tChannels v;
  for (std::int32_t p = 0; p <= 6; ++p) {
    ASSERT_TRUE(map.PointChannels(p, v));
    // Exact comparison works because no fixture value has more than three decimals, so the six
    // that are written lose nothing.
    EXPECT_EQ(v, Expected(map_fixture::Points()[static_cast<std::size_t>(p)])) << "point " << p;
  }
  EXPECT_EQ(map.Description, "Test circuit");
  EXPECT_EQ(map.MapText, (std::vector<std::string>{"Setup_Description", "Car_Name Vrek", "END"}));
  EXPECT_EQ(map.MapData.GetVariableName(10), "LF_Trav");
  EXPECT_TRUE(map.HasMap());
  // Reading also sets the lap length in the shared analysis state, here the Distance of the last
  // point.
  EXPECT_EQ(AnalysisState.Laps.LapLength, 665.0);
  EXPECT_EQ(map.ThrottleMin, 0.0);
  EXPECT_EQ(map.ThrottleMax, 1.0);
  EXPECT_EQ(map.BrakesMax, 1.0);
  ASSERT_EQ(map.NumberTurns, 2);
  // The name is the rest of the turn's first line, so the blank inside it must survive.
  EXPECT_EQ(map.Turns[2].Name, "Hair pin");
  EXPECT_EQ(map.Turns[2].TurnCode1, -1);
  // Comes from the turn's second line, which the file has from version 4 on.
  EXPECT_EQ(map.Turns[2].LabelPlace, 7);

  // Saved under a name without extension: ".map" is added, the map takes the name.
  ASSERT_TRUE(map.SaveMapFile(folder.File("copy"), true));
  EXPECT_EQ(map.GetMapFileName(), folder.File("copy.map"));
  TDrawMap copy;
  ASSERT_TRUE(Read(copy, folder.File("copy.map")));
  ASSERT_EQ(copy.GetNumberPoints(), 6);
  tChannels w;
  for (std::int32_t p = 0; p <= 6; ++p) {
    ASSERT_TRUE(map.PointChannels(p, v));
    ASSERT_TRUE(copy.PointChannels(p, w));
    // Every channel of the full layout comes back, those from SumLong on too.
    EXPECT_EQ(w, v) << "point " << p;
  }
  EXPECT_EQ(copy.Description, map.Description);
  EXPECT_EQ(copy.SaveCoefs, map.SaveCoefs);
  // The last number on the count line: after the count come four zeros, the four limits and then
  // the six coefficients.
  EXPECT_EQ(copy.SaveCoefs[5], -3.125);
  EXPECT_EQ((std::array{copy.XvalueMin, copy.XvalueMax, copy.YvalueMin, copy.YvalueMax}),
            (std::array{-20.0, 220.0, -20.0, 220.0}));
  EXPECT_EQ(copy.MapData.GetTimeInterval(), 0.05);
  // The second number of the time line; the 7 checked next is the second number of the line that
  // opens the turns.
  EXPECT_EQ(copy.TimeValue2, 0.125);
  EXPECT_EQ(copy.TurnLineValue2, 7);
  EXPECT_EQ(copy.NumberTurns, 2);
  EXPECT_EQ(copy.Turns, map.Turns);
  // The thirteen keyed lines, with the text read under each key.
  ASSERT_EQ(copy.MapText.size(), 13u);
  EXPECT_EQ(copy.MapText[0], "Setup_Description");
  EXPECT_EQ(copy.MapText[1], "Car_Name Vrek");
  EXPECT_EQ(copy.MapText.back(), "END");
  EXPECT_TRUE(ReadWholeFile(folder.File("copy.map")).starts_with("VEMO_MAP_FILE_07 "));

  // The second saving is compared with the first, not with circuit.map, whose three text lines
  // have become thirteen keyed ones by then.
  ASSERT_TRUE(copy.SaveMapFile(folder.File("again.map"), true));
  EXPECT_EQ(ReadWholeFile(folder.File("again.map")), ReadWholeFile(folder.File("copy.map")));
  EXPECT_EQ(script->Messages().size(), 0u);
  map.Done();
  copy.Done();
}

TEST(TrackMapFile, OldestVersionHasNoTimeLineAndShortPointLines) {
  ScopedScriptedMessages script({Answer::No, Answer::Yes});  // do not save the old data; Standard units
  TempFolder folder;
  std::string text = map_fixture::MapText(0);
  // Only the count on its line: the limits stay, the coefficients become 0.
  text.replace(text.find("6 0.0"), text.find("\r\n", text.find("6 0.0")) - text.find("6 0.0"), "6");
  WriteWholeFile(folder.File("old.map"), text);
  TDrawMap map;
  // Set to non-zero values beforehand, so the zeros expected below cannot simply be what the map
  // held before.
  map.SaveCoefs = {1, 2, 3, 4, 5, 6};
  ASSERT_TRUE(Read(map, folder.File("old.map")));
  // Without a time line the interval is 0.1, although the time column of the point lines steps by
  // 0.05.
  EXPECT_EQ(map.MapData.GetTimeInterval(), 0.1);
  EXPECT_EQ(map.SaveCoefs, (std::array<double, 6>{}));
  EXPECT_EQ(map.XvalueMax, 0.0);
  // The rear travels start at 9 because version 0 has no columns for them: the zeros expected
  // below prove that the call wrote them.
  double lf = 0, lr = 9, rf = 0, rr = 9, steer = 0;
  ASSERT_TRUE(map.GetSuspensionTravel(2, lf, lr, rf, rr, steer));
  EXPECT_EQ((std::array{lf, lr, rf, rr, steer}), (std::array{1.0, 0.0, 0.25, 0.0, -3.0}));
  EXPECT_EQ(map.NumberTurns, 0);
  map.Done();
}

TEST(TrackMapFile, DamagedFileIsRefusedWholeWithOneMessageAndLeavesTheMapEmpty) {
  // Swaps the first occurrence of a piece of the fixture text. The piece must occur in it, or
  // replace throws std::out_of_range; a change to the fixture's number format or spacing therefore
  // has to be followed here.
  auto replaced = [](const std::string& from, const std::string& to, int version = 4) {
    std::string text = map_fixture::MapText(version);
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // The first three numbers of point 0's second line. Cutting them down to one leaves that line
  // two numbers short.
  const std::string firstPointB = " 0.100000 0.200000 80.000000";
  // Each row damages one place and names a part of the text that must be said. The count line
  // holds the last point's number, so 9 there asks for 10 points; that row uses version 2, where
  // no turns follow the seven points that exist.
  const struct {
    const char* what;
    std::string text;
    const char* said;
  } cases[] = {
      {"short point line", replaced(firstPointB, " 0.100000"), "Invalid numeric format"},
      {"header of another kind", replaced("VEMO_MAP_FILE_04", "VEMO_PTH_FILE_04"), "is expected to be \"MAP_FILE\""},
      {"header of a newer version", replaced("VEMO_MAP_FILE_04", "VEMO_MAP_FILE_09"), "newer than this program reads"},
      {"count beyond the points", replaced("6 0.0 0.0", "9 0.0 0.0", 2), "Expected 10 but points read 7 points."},
      {"count beyond a map", replaced("6 0.0 0.0", "8000 0.0 0.0"), "a map holds 0 to 7920 points"},
      {"letters in the limits", replaced("-20.0 220.0", "-20.0 x"), "Invalid numeric format"},
      {"too many turns", replaced("    2    7", "   21    7"), "It has 21 turns"},
      {"short turn line", replaced("    1    2 Turn1", ""), "Invalid numeric format"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedScriptedMessages script({Answer::No});
    TempFolder folder;
    WriteWholeFile(folder.File("bad.map"), c.text);
    TDrawMap map;
    map.Init(1);
    EXPECT_FALSE(map.ReadMapFile(folder.File("bad.map")));
    ASSERT_EQ(script->Texts().size(), 1u);  // one message or question, and no unit question after it
    EXPECT_NE(script->Texts()[0].find(c.said), std::string::npos) << script->Texts()[0];
    // The refused map counts as empty: its last point number is -1, so even point 0 is outside it.
    EXPECT_EQ(map.GetNumberPoints(), -1);
    EXPECT_FALSE(map.VectorAllocated);
    EXPECT_TRUE(map.MapText.empty());
    EXPECT_EQ(map.GetMapFileName(), "");
    double x = 7, y = 7;
    EXPECT_FALSE(map.GetMapXY(0, x, y));
    map.Done();
  }
}

TEST(TrackMapFile, AccessorsAnswerOnlyInsideTheMap) {
  ScopedScriptedMessages script({Answer::Yes});
  TempFolder folder;
  WriteWholeFile(folder.File("circuit.map"), map_fixture::MapText(7));
  TDrawMap map;
  ASSERT_TRUE(Read(map, folder.File("circuit.map")));
  // One before the first point and one past the last, 6. The outputs start at 5 and must still be
  // 5 after the refusal.
  for (std::int32_t p : {-1, 7}) {
    SCOPED_TRACE(p);
    double lf = 5, lr = 5, rf = 5, rr = 5, steer = 5, x = 5, y = 5;
    EXPECT_FALSE(map.GetSuspensionTravel(p, lf, lr, rf, rr, steer));
    EXPECT_FALSE(map.GetMapXY(p, x, y));
    EXPECT_EQ((std::array{lf, lr, rf, rr, steer, x, y}), (std::array{5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 5.0}));
  }
  // Averages over the points inside the map: 0 to 2 at the start, the last three at the end.
  double longG = 0, latG = 0, vertG = 0, speed = 0, steer = 0;
  // The second argument is how many points to take on either side. Around point 0 with 2 that
  // would be -2 to 2, but only 0 to 2 exist, so the sum is divided by 3, not 5: the speed is
  // 240.75 / 3 = 80.25.
  ASSERT_TRUE(map.GetVehicleState(0, 2, longG, latG, vertG, speed, steer));
  EXPECT_DOUBLE_EQ(speed, (80.0 + 90.5 + 70.25) / 3);
  EXPECT_DOUBLE_EQ(longG, (0.2 - 0.3 + 0.4) / 3);
  ASSERT_TRUE(map.GetVehicleState(6, 2, longG, latG, vertG, speed, steer));
  EXPECT_DOUBLE_EQ(latG, (0.9 - 0.7 + 0.0) / 3);
  // With 0 on either side, point 3 stands alone and its values come back exactly.
  ASSERT_TRUE(map.GetVehicleState(3, 0, longG, latG, vertG, speed, steer));
  EXPECT_EQ((std::array{longG, latG, vertG, speed, steer}), (std::array{-0.1, -0.2, 1.0, 95.0, 0.0}));
  std::string name;
  double start = 0, end = 0;
  // Turns are numbered from 1, so with two turns both 0 and 3 are refused.
  EXPECT_TRUE(map.GetTurn(1, start, end, name));
  EXPECT_EQ(name, "Turn1");
  EXPECT_FALSE(map.GetTurn(0, start, end, name));
  EXPECT_FALSE(map.GetTurn(3, start, end, name));
  map.Done();
}

TEST(TrackMapFile, MapAngleIsTheDirectionFromTheStartToTheSecondPoint) {
  // The quotient y / x alone could not tell these apart: 0 / -100 and 0 / 100 both give 0, yet the
  // angles must be 180 and 0, and the vertical cases have x = 0.
  const struct {
    const char* second;
    double angle;
  } cases[] = {{"100.000000 0.000000", 0.0},
               {"0.000000 50.000000", 90.0},
               {"100.000000 100.000000", 45.0},
               {"-100.000000 0.000000", 180.0},  // leftwards, not the reverse of rightwards
               {"0.000000 -50.000000", -90.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    ScopedScriptedMessages script({Answer::Yes});
    TempFolder folder;
    std::string text = map_fixture::MapText(4);
    const std::string second = " 100.000000 0.000000 0.000000 0.625000";
    // Replaces only X and Y of point 1. The searched text is 38 characters long; its last two
    // numbers take 9 each with their blanks, so 20 are replaced. Those two stay in the search to
    // single out this point.
    text.replace(text.find(second), second.size() - 18, std::string(" ") + c.second);
    WriteWholeFile(folder.File("angle.map"), text);
    TDrawMap map;
    ASSERT_TRUE(Read(map, folder.File("angle.map")));
    EXPECT_NEAR(map.MapAngle, c.angle, 1e-12);
    map.Done();
  }
}

TEST(TrackMapFile, UnitQuestionsNameTheChannels) {
  // A Yes to the first question settles the units, so that script needs one answer. A No brings a
  // second question, and a second No leaves both channels at unit -1.
  const struct {
    std::initializer_list<Answer> answers;
    std::int32_t distance, travel;
  } cases[] = {{{Answer::Yes}, 112, 111}, {{Answer::No, Answer::Yes}, 102, 101}, {{Answer::No, Answer::No}, -1, -1}};
  for (const auto& c : cases) {
    ScopedScriptedMessages script(c.answers);
    TempFolder folder;
    WriteWholeFile(folder.File("units.map"), map_fixture::MapText(4));
    TDrawMap map;
    ASSERT_TRUE(Read(map, folder.File("units.map")));
    std::int32_t unit = 0;
    std::string name;
    map.MapData.GetVariableNameAndUnits(map_channel::Distance, unit, name);
    EXPECT_EQ(unit, c.distance);
    map.MapData.GetVariableNameAndUnits(map_channel::RRTravel, unit, name);
    EXPECT_EQ(unit, c.travel);
    map.Done();
  }
}

TEST(TrackMapFile, SuspensionChannelAnalysisListsTheRangesAndAsksAboutTheAnimation) {
  // Yes answers the unit question of the read, No the question about the animation; that No makes
  // the analysis return false.
  ScopedScriptedMessages script({Answer::Yes, Answer::No});
  TempFolder folder;
  WriteWholeFile(folder.File("circuit.map"), map_fixture::MapText(7));
  TDrawMap map;
  ASSERT_TRUE(Read(map, folder.File("circuit.map")));
  EXPECT_FALSE(map.AnalyzeSuspensionChannels());
  const std::string question = script->Questions().back();
  EXPECT_TRUE(question.starts_with("Map File suspension channel analysis: Data exists\n")) << question;
  // The extremes over all points, with three decimals: left front is lowest at point 3 and highest
  // at point 2, steering lowest at point 2 and highest at point 4.
  EXPECT_NE(question.find("\nLeft front      -1.000 to      1.000\n"), std::string::npos) << question;
  EXPECT_NE(question.find("\nSteering        -3.000 to      4.500\n"), std::string::npos) << question;
  EXPECT_TRUE(question.ends_with("Do you want to prepare Map Animation?"));
  map.Done();

  // A map without points has no ranges to list, and no "no value" marks pass for them.
  script->answers = {Answer::Yes, Answer::No};
  // A count of 0 puts -1 on the count line while the seven points' lines still follow it, so the
  // count decides that the map is empty.
  WriteWholeFile(folder.File("empty.map"), map_fixture::MapText(2, 0));
  TDrawMap empty;
  ASSERT_TRUE(Read(empty, folder.File("empty.map")));
  ASSERT_EQ(empty.GetNumberPoints(), -1);
  EXPECT_FALSE(empty.AnalyzeSuspensionChannels());
  const std::string none = script->Questions().back();
  EXPECT_TRUE(none.starts_with("Map File suspension channel analysis: NO SUSPENSION TRAVEL\n")) << none;
  EXPECT_NE(none.find("\nLeft front  no points\n"), std::string::npos) << none;
  EXPECT_EQ(none.find("-99"), std::string::npos) << none;
  empty.Done();
}
