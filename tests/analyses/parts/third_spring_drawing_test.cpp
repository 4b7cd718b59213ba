// The anti-roll bar drawing of file 1 on a recording canvas: its scale, its letters, and
// what a car without a bar or without a track gets.

#include <algorithm>

#include "analyses/parts/third_spring_drawing.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/parts/parts_fixture.h"

using namespace parts_testing;

namespace {

std::vector<std::string> Calls(const platform::RecordingCanvas& box, const std::string& word) {
  std::vector<std::string> calls;
  for (const std::string& call : box.calls)
    if (call.starts_with(word)) calls.push_back(call);
  return calls;
}

bool IsLetter(const std::string& call) {
  for (const char* letter : {"'X'", "'Y'", "'Z'", "'R'", "'3'", "'3*'", "'3R'", "'3L'"})
    if (call.find(std::string(" ") + letter + " ") != std::string::npos) return true;
  return false;
}

platform::RecordingCanvas Draw(const TSuspensionGeometryRecord& g, const tThirdSpringDrawing& d, int W = 505,
                               int H = 400) {
  platform::RecordingCanvas box(W, H);
  DrawThirdSpring(g, d, box);
  return box;
}

}  // namespace

TEST(ThirdSpringDrawing, TheAxleSpansTheTrackAtTheScale) {
  EXPECT_DOUBLE_EQ(ThirdSpringScale(505, 100, 60), 4.2);
  tSolvedTestCar car("DemoUbar.GEM", Samples());
  SolveAt(car, 1.0);
  car.g().Track_Loaded = car.g().Track_Unload = 60;
  const auto box = Draw(car.g(), {});
  // In the rear view (the lower left, from W div 3 across, its ground at 5H div 6), the
  // axle runs 4.2 x 30 = 126 pixels each way.
  const auto lines = Calls(box, "LineTo ");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "LineTo 294,333-42,333 pen=0,0,0/3/Solid"), lines.end());
}

TEST(ThirdSpringDrawing, NamePointsWritesTheLettersOnly) {
  for (const char* file : {"DemoUbar.GEM", "DemoTbar.GEM"}) {
    SCOPED_TRACE(file);
    tSolvedTestCar car(file, Samples());
    SolveAt(car, 1.0);
    const auto named = Draw(car.g(), {100, true, {}}), plain = Draw(car.g(), {100, false, {}});
    EXPECT_EQ(Calls(named, "LineTo "), Calls(plain, "LineTo "));
    const auto namedTexts = Calls(named, "TextOut "), plainTexts = Calls(plain, "TextOut ");
    EXPECT_GT(std::count_if(namedTexts.begin(), namedTexts.end(), IsLetter), 0);
    EXPECT_EQ(std::count_if(plainTexts.begin(), plainTexts.end(), IsLetter), 0);
    EXPECT_EQ(namedTexts.size() - plainTexts.size(),
              static_cast<std::size_t>(std::count_if(namedTexts.begin(), namedTexts.end(), IsLetter)));
  }
}

TEST(ThirdSpringDrawing, WithoutABarOrATrack) {
  tSolvedTestCar car;
  SolveAt(car, 1.0);
  // The frame's two lines, then the axle and both wheels in three views.
  EXPECT_EQ(Calls(Draw(car.g(), {}), "LineTo ").size(), 2u + 3u * 3u);
  // No track, no scale: the frame, the title and the texts.
  TSuspensionGeometryRecord g = car.g();
  g.Track_Loaded = 0;
  g.Suspension_File_Name = "/cars/double_aarm_front.gem";
  const auto box = Draw(g, {});
  EXPECT_EQ(Calls(box, "LineTo ").size(), 2u);
  EXPECT_EQ(box.Texts(), (std::vector<std::string>{g.Suspension_File_Name, "Plan view: Front", "Rear view",
                                                   "Side view: Rear", "Front"}));
  // A path longer than the title's room gives way to the file's own name.
  g.Suspension_File_Name = "/" + std::string(200, 'f') + "/double_aarm_front.gem";
  EXPECT_EQ(Draw(g, {}).Texts().front(), "double_aarm_front.gem");
}
