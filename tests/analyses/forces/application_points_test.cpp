// The two application points of a corner: the worked front-view corner by hand, the side
// view's own rules, divisors of zero, the kinematic anti message and the diagram as a
// recording canvas receives it.

#include <cmath>
#include <gmock/gmock.h>
#include <QLabel>

#include "analyses/forces/application_points.h"
#include "analyses/forces/forms/application_points_form.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

namespace {

using ::testing::HasSubstr;

// The right side of a front view: IC (0, -50, 10), CP (0, 30, 0), CG (0, 0, 15), F 3.
tApplicationPointInput RightFrontCorner() {
  tApplicationPointInput in;
  in.IC = {0, -50, 10}, in.CP = {0, 30, 0}, in.CG = {0, 0, 15};
  in.ForceHeight = 3;
  // From CP to IC the line rises 10 while Y falls by 80, a slope of -0.125. The mirror turns the
  // sign, so the right side reads +0.125.
  in.Mirrored = true;
  return in;
}

std::string Trimmed(std::string text) {
  // For text of blanks alone the search returns npos, and erasing npos characters empties the
  // string.
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

TEST(ApplicationPoints, TheRightFrontCornerByHand) {
  const auto in = RightFrontCorner();
  const auto r = ComputeApplicationPoints(in);
  // The kinematic slope is the rise from CP to IC over their distance in Y: 10 / 80 = 0.125, whose
  // arc tangent is 7.125 degrees.
  EXPECT_NEAR(r.KSlope, 0.125, 1e-12);
  EXPECT_NEAR(r.KIncline, 7.125016, 1e-6);
  // The line's height at CG is the slope times the distance from CP to CG, 0.125 x 30 = 3.75. The
  // anti value is that height as a share of the CG height: 3.75 / 15 = 25 %.
  EXPECT_NEAR(r.KHeight, 3.75, 1e-12);
  EXPECT_NEAR(r.KAnti, 25.0, 1e-12);
  // The force-based method starts from the given height instead: 3 / 30 = 0.1 for the slope and 3
  // / 15 = 20 % for the anti value.
  EXPECT_NEAR(r.FSlope, 0.1, 1e-12);
  EXPECT_NEAR(r.FAnti, 20.0, 1e-12);
  const auto t = ApplicationPointTexts(in, r);
  // The leading blanks belong to the expected text, because the numbers are padded to a fixed
  // width.
  EXPECT_EQ(t.at("KslopeLabel"), " 0.12500   12.500 %");
  EXPECT_EQ(t.at("KinclineLabel"), "   7.125 degrees");
  EXPECT_EQ(t.at("KfapLabel"), "   3.750");
  EXPECT_EQ(t.at("KantiLabel"), "  25.000 %");
  EXPECT_EQ(t.at("FslopeLabel"), " 0.10000   10.000 %");
  EXPECT_EQ(t.at("FantiLabel"), "  20.000 %");
  EXPECT_EQ(t.at("ICyLabel"), " -50.000");
  EXPECT_EQ(t.at("MDyLabel"), "   0.000");
  // The front view works along Y, so the map has an entry for MDy and none for MDx. The side view
  // reverses this.
  EXPECT_FALSE(t.contains("MDxLabel"));
}

TEST(ApplicationPoints, TheMirrorTurnsTheSignsOfBothMethodsInTheFrontViewOnly) {
  auto in = RightFrontCorner();
  const auto right = ComputeApplicationPoints(in);
  in.Mirrored = false;
  const auto left = ComputeApplicationPoints(in);
  EXPECT_DOUBLE_EQ(left.KSlope, -right.KSlope);
  EXPECT_DOUBLE_EQ(left.KHeight, right.KHeight);  // both the slope and the height turn
  EXPECT_DOUBLE_EQ(left.FSlope, -right.FSlope);
  // The side view keeps the force-based slope whatever the mirror says.
  in.Longitudinal = true;
  // In the side view the distances run along X: the slope is 10 / 100 = 0.1, the height at CG 0.1
  // x 45 = 4.5 and the anti value 4.5 / 15 = 30 %.
  in.IC = {100, 0, 10}, in.CP = {0, 0, 0}, in.CG = {45, 0, 15};
  in.ForceHeight = 4.5, in.MidPoint = 50;
  in.Mirrored = false;
  const auto plain = ComputeApplicationPoints(in);
  in.Mirrored = true;
  const auto mirrored = ComputeApplicationPoints(in);
  EXPECT_DOUBLE_EQ(plain.FSlope, mirrored.FSlope);
  EXPECT_NEAR(plain.KHeight, 4.5, 1e-12);
  EXPECT_NEAR(plain.KAnti, 30.0, 1e-12);
  const auto t = ApplicationPointTexts(in, mirrored);
  EXPECT_EQ(t.at("MDxLabel"), "  50.000");
  EXPECT_FALSE(t.contains("MDyLabel"));
}

TEST(ApplicationPoints, ADivisorOfZeroGivesTheMarkNotANumber) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and work on the
    // input they are handed.
    void (*change)(tApplicationPointInput&);
    std::vector<std::string> missing;
  };
  // Each case zeroes one divisor and lists the labels that depend on it. With CG above CP the
  // force-based slope is lost, but FantiLabel stays a number, since 3 / 15 uses heights alone.
  // With CG on the ground both anti values lose their divisor while the slopes remain.
  const Case cases[] = {
      {"IC above CP", [](tApplicationPointInput& in) { in.IC.Y = in.CP.Y; },
       {"KslopeLabel", "KinclineLabel", "KfapLabel", "KantiLabel"}},
      {"CG above CP", [](tApplicationPointInput& in) { in.CG.Y = in.CP.Y; }, {"FslopeLabel", "FinclineLabel"}},
      {"CG on the ground", [](tApplicationPointInput& in) { in.CG.Z = 0; }, {"KantiLabel", "FantiLabel"}},
  };
  for (const Case& c : cases) {
    // A new corner for each case keeps one change from carrying over into the next.
    auto in = RightFrontCorner();
    c.change(in);
    const auto t = ApplicationPointTexts(in, ComputeApplicationPoints(in));
    for (const auto& [name, text] : t) {
      const bool missing = std::find(c.missing.begin(), c.missing.end(), name) != c.missing.end();
      // The check works both ways: a listed label must show the mark, and a label not listed must
      // not.
      EXPECT_EQ(text.find("N/A") != std::string::npos, missing) << c.name << ": " << name << " '" << text << "'";
      EXPECT_EQ(text.find("nan"), std::string::npos) << c.name << ": " << name;
      EXPECT_EQ(text.find("inf"), std::string::npos) << c.name << ": " << name;
    }
  }
}

TEST(ApplicationPoints, TheKinematicAntiWorksInTheSideViewInEitherMode) {
  tApplicationPointInput in;
  // The two views would give different slopes here, 10 / 80 in size along Y and 10 / 100 along X,
  // so the 0.10000 expected below can come from the side view alone.
  in.IC = {100, -50, 10}, in.CP = {0, 30, 0}, in.CG = {45, 0, 15};
  const std::string text = KinematicAntiText(in);
  const auto lines = [&text] {
    std::vector<std::string> out;
    // Splits at each CR LF pair. When no pair is left, next becomes the text's length, the rest is
    // stored and the step of 2 ends the loop. A pair at the very end would add an empty last line
    // and so change the count.
    for (std::size_t at = 0, next; at <= text.size(); at = next + 2) {
      next = text.find("\r\n", at);
      if (next == std::string::npos) next = text.size();
      out.push_back(text.substr(at, next - at));
    }
    return out;
  }();
  // An assertion, because the lines are indexed up to 6 below.
  ASSERT_EQ(lines.size(), 7u) << text;
  EXPECT_EQ(lines[0], "Kinematic Anti-computation");
  EXPECT_EQ(Trimmed(lines[4].substr(6)), "0.10000");
  EXPECT_EQ(Trimmed(lines[5].substr(4)), "4.50000");
  EXPECT_THAT(lines[6], ::testing::StartsWith("Anti"));
  // The message gives the anti value as a fraction, 4.5 / 15 = 0.3, not as a percentage.
  EXPECT_NEAR(std::stod(lines[6].substr(4)), 0.3, 1e-9);
  in.IC.X = in.CP.X;  // no side-view slope
  EXPECT_THAT(KinematicAntiText(in), HasSubstr("Slope        N/A"));
}

TEST(ApplicationPoints, TheDiagramDrawsTheLinesAndMarkersInsideTheBox) {
  const auto in = RightFrontCorner();
  const auto r = ComputeApplicationPoints(in);
  platform::RecordingCanvas canvas(400, 200);
  DrawApplicationDiagram(in, r, canvas);
  EXPECT_THAT(canvas.Texts()[0], HasSubstr("MinX,MaxX"));
  EXPECT_EQ(canvas.CallsOf("LineTo").size(), 3u);
  const auto markers = canvas.CallsOf("Rectangle");
  // The markers are drawn in the order CG, kinematic, force-based, and the comparisons below rely
  // on it.
  ASSERT_EQ(markers.size(), 3u);
  // The kinematic marker follows the unmirrored line: CP.Z + (CG.h - CP.h) slope = 3.75
  // above the ground, where the force-based one is at 3: it lies higher on the screen.
  const auto top = [](const std::string& call) {
    // The second number of a recorded rectangle is its top edge. Screen rows count downwards, so a
    // smaller top lies higher in the picture.
    int l, t;
    std::sscanf(call.c_str(), "Rectangle %d,%d", &l, &t);
    return t;
  };
  EXPECT_LT(top(markers[1]), top(markers[2]));
  EXPECT_LT(top(markers[0]), top(markers[1]));  // CG at 15 above both
}

TEST(ApplicationPoints, ADiagramWithoutAScaleDrawsNothingScaled) {
  auto in = RightFrontCorner();
  // With all three points in one place the picture has no extent to divide the canvas by, so
  // neither lines nor markers may appear.
  in.IC = in.CP = in.CG = {0, 0, 0};
  platform::RecordingCanvas canvas(400, 200);
  DrawApplicationDiagram(in, ComputeApplicationPoints(in), canvas);
  EXPECT_TRUE(canvas.CallsOf("LineTo").empty());
  EXPECT_TRUE(canvas.CallsOf("Rectangle").empty());
  // A huge spread still gives pixels that an int holds.
  in = RightFrontCorner();
  // A value this large overflows to infinity if it is squared, and infinities can combine to nan,
  // which would show up in the text of a recorded call.
  in.IC.Y = -1e300;
  platform::RecordingCanvas wide(400, 200);
  DrawApplicationDiagram(in, ComputeApplicationPoints(in), wide);
  for (const auto& call : wide.calls) EXPECT_EQ(call.find("nan"), std::string::npos) << call;
}

TEST(ApplicationPointsWindow, ShowsTheCornerAndDaxSaysItInOneBox) {
  platform::ScopedScriptedMessages messages;
  TGeoFAPanalysisForm form;
  // The input is set before the form is shown, because the script reads the labels as soon as the
  // dialog is up.
  form.Input = RightFrontCorner();
  testing_support::ScopedFormScript script([](QDialog& dialog) {
    auto& shown = dynamic_cast<TGeoFAPanalysisForm&>(dialog);
    using testing_support::Child;
    EXPECT_EQ(shown.windowTitle(), "GeoFAPanalysisForm");
    EXPECT_EQ(Child<QLabel>(shown, "KfapLabel").text(), "   3.750");
    EXPECT_EQ(Child<QLabel>(shown, "FantiLabel").text(), "  20.000 %");
    // isVisibleTo asks whether the label would show if the form did, so the answer does not depend
    // on the window being on screen.
    EXPECT_FALSE(Child<QLabel>(shown, "MDxLabel").isVisibleTo(&shown));
    EXPECT_TRUE(Child<QLabel>(shown, "MDyLabel").isVisibleTo(&shown));
    const QImage& picture = shown.PaintBox1->PaintPicture();
    EXPECT_FALSE(picture.isNull());
    const QRect box = shown.PaintBox1->geometry();
    EXPECT_TRUE(shown.rect().contains(box)) << "the diagram lies inside the dialog";
    testing_support::Click(shown, "DaxButton");
    // Done closes the dialog; without it ShowModal below would not return.
    testing_support::Click(shown, "DoneButton");
  });
  platform::ShowModal(form);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], ::testing::StartsWith("Kinematic Anti-computation"));
}

}  // namespace
